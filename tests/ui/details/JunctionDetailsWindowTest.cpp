// The junction details window against the main window: what it shows after
// Calculate, a failed run and Reset, its keys, and that it never keeps the
// program running.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "charts/ChartValueTracer.h"
#include "window/DepletionEdgeNote.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "charts/PinnedRun.h"
#include "WholeHundredthJunction.h"
#include "WorkedFormulas.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

namespace {

const char* const Keys[] = {"intrinsic_density", "thermal_voltage", "depletion_width_n", "depletion_width_p",
                            "depletion_width", "maximum_field", "junction_capacitance", "capacitance_per_area",
                            "saturation_current", "total_current", "electron_diffusion_length",
                            "hole_diffusion_length", "electron_diffusion_coefficient",
                            "hole_diffusion_coefficient"};

// Notes in `order` each time `watched` receives an event of one type.
class EventRecorder : public QObject {
public:
    EventRecorder(QObject& watched, QEvent::Type type, QStringList& order, QString note)
        : type_(type), order_(order), note_(std::move(note))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_) order_ << note_;
        return false;
    }

private:
    QEvent::Type type_;
    QStringList& order_;
    QString note_;
};

}  // namespace

class JunctionDetailsWindowTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void SetInput(const char* edit, const QString& text) { window_->findChild<QLineEdit*>(edit)->setText(text); }

    TFormJunctionDetails& Details()
    {
        TFormJunctionDetails* details = window_->JunctionDetails().Window();
        if (!details) qFatal("the details window is not open");
        return *details;
    }

    // The texts the window shows, in the order of the keys.
    // The panel's numbers in full: each label's tooltip where it shows four
    // digits, a placeholder as shown.
    QStringList ShownTexts()
    {
        QStringList texts;
        for (const char* key : Keys) {
            auto* label = Details().findChild<QLabel*>(key);
            texts << (!label                       ? QStringLiteral("<missing %1>").arg(key)
                      : label->toolTip().isEmpty() ? label->text()
                                                   : label->toolTip());
        }
        return texts;
    }

    static QStringList TextsOf(const std::vector<ShownValue>& values)
    {
        QStringList texts;
        for (const ShownValue& value : values) texts << QString::fromStdString(value.Text);
        return texts;
    }

    QList<int> PointCounts()
    {
        QList<int> counts;
        for (int k = 0; k < TFormJunctionDetails::ChartCount; ++k) {
            QCustomPlot& plot = Details().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) counts << plot.graph(g)->dataCount();
        }
        return counts;
    }

    void OpenWithShortcut()
    {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window_->JunctionDetails().Window());
        QVERIFY(QTest::qWaitForWindowExposed(window_->JunctionDetails().Window()));
    }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    void opensOnCtrlDAsItsOwnWindow()
    {
        QVERIFY(!window_->JunctionDetails().Window());  // not created at start-up
        QAction& action = window_->JunctionDetails().OpenAction();
        QCOMPARE(action.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(window_->actions().contains(&action));
        OpenWithShortcut();
        TFormJunctionDetails& details = Details();
        QVERIFY(details.isWindow());
        QVERIFY(!details.parentWidget());
        QVERIFY(!details.isModal());
        QCOMPARE(details.windowTitle(), QStringLiteral("接合の詳細"));
        QVERIFY(!details.testAttribute(Qt::WA_QuitOnClose));

        // Also with the keyboard focus in an input field.
        details.close();
        QLineEdit* bias = window_->findChild<QLineEdit*>("EditBias");
        bias->setFocus();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(bias, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(details.isVisible());
        QCOMPARE(bias->text(), QStringLiteral("-1"));

        // Closing hides it; opening again shows the same window.
        details.close();
        QVERIFY(!details.isVisible());
        action.trigger();
        QCOMPARE(window_->JunctionDetails().Window(), &details);
        QVERIFY(details.isVisible());
    }

    void showsTheLastCompletedRun()
    {
        OpenWithShortcut();
        const QStringList dashes(std::size(Keys), QStringLiteral("—"));
        QCOMPARE(ShownTexts(), dashes);
        QCOMPARE(PointCounts(), QList<int>({0, 0, 0, 0, 0, 0}));

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const QStringList defaults = TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞"));
        QTRY_COMPARE(ShownTexts(), defaults);
        // The 6001 grid points; all 1592 sweep voltages of the defaults lie below
        // Vbi ≈ 0.5915006 V (the last is 0.591 V), and so does the operating
        // point on the C–V chart; xn ≈ 1.023094 µm.
        QCOMPARE(PointCounts(), QList<int>({6001, 6001, 1592, 1, 1592, 1}));
        QVERIFY(ShownTexts().at(2).startsWith(QStringLiteral("1.02309")));

        // A run that stops at the bias after rewriting densities and Vbi.
        SetInput("EditDonorDensity", "1e17");
        SetInput("EditBias", "abc");
        bool failed = false;
        try {
            window_->ButtonCalcuationIVClick();
        } catch (const BandwellError&) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(window_->Model().Parameters.DonorDensity, 1e23);  // half rewritten
        QCOMPARE(ShownTexts(), defaults);
        QCOMPARE(PointCounts(), QList<int>({6001, 6001, 1592, 1, 1592, 1}));

        SetInput("EditBias", "0.3");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        QTRY_COMPARE(ShownTexts(), TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞")));
        QVERIFY(ShownTexts() != defaults);

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QCOMPARE(ShownTexts(), dashes);
        QCOMPARE(PointCounts(), QList<int>({0, 0, 0, 0, 0, 0}));
    }

    // The tab of worked formulas: the last completed run's formulas, numbers
    // and results, selectable and copied whole with the run's inputs.
    void workedFormulasOfTheLastCompletedRun()
    {
        OpenWithShortcut();
        auto* tabs = Details().findChild<QTabWidget*>("DetailsTabs");
        QVERIFY(tabs && tabs->count() == 2);
        QCOMPARE(tabs->currentIndex(), 0);  // the values and charts first, as before
        auto* text = Details().findChild<QTextBrowser*>("TextWorkedFormulas");
        auto* copy = Details().findChild<QPushButton*>("ButtonCopyFormulas");
        QVERIFY(text && copy);
        QVERIFY(!copy->isEnabled());
        QVERIFY(Details().WorkedFormulasText().isEmpty());
        QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

        const auto shownFor = [&](const CompletedRun& run) {
            const QString shown = text->toPlainText();
            for (const WorkedFormula& formula : WorkedFormulas(run))
                for (const std::string& line : {formula.Formula, formula.Substituted, formula.Result})
                    if (!shown.contains(QString::fromStdString(line))) return false;
            return true;
        };
        SetInput("EditBias", "0.3");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const CompletedRun run = SnapshotOf(window_->Model());
        QTRY_VERIFY(shownFor(run));
        QVERIFY(copy->isEnabled());
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, Details().WorkedFormulasText());
        QVERIFY(copied.startsWith(QStringLiteral("計算条件: ") + Details().RunInputsText() + '\n'));
        for (const WorkedFormula& formula : WorkedFormulas(run))
            QVERIFY(copied.contains(QString::fromStdString(
                WorkedFormulaText(formula, QCoreApplication::translate("ValueNames", formula.Name).toStdString()))));

        // A press that stops leaves the run the formulas were worked for.
        SetInput("EditDonorDensity", "1e17");
        SetInput("EditBias", "abc");
        QVERIFY_THROWS_EXCEPTION(BandwellError, window_->ButtonCalcuationIVClick());
        QTest::qWait(50);
        QVERIFY(shownFor(run));

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QVERIFY(!copy->isEnabled());
        QVERIFY(Details().WorkedFormulasText().isEmpty());
        QVERIFY(!shownFor(run));
    }

    // A press shows the main window's charts first: the details are drawn
    // once the main charts have been replotted and painted, never before.
    void followsTheMainChartsPaint()
    {
        OpenWithShortcut();
        QStringList order;
        auto* mainChart = window_->findChild<QCustomPlot*>("ChartVoltage");
        EventRecorder paints(*mainChart, QEvent::Paint, order, QStringLiteral("main painted"));
        const QObject scope;  // ends the connections with this test function
        connect(mainChart, &QCustomPlot::afterReplot, &scope, [&order] { order << QStringLiteral("main replotted"); });
        for (int k = 0; k < TFormJunctionDetails::ChartCount; ++k)
            connect(&Details().ChartPlot(k), &QCustomPlot::afterReplot, &scope,
                    [&order] { order << QStringLiteral("details replotted"); });
        // Presses in a row, the same inputs and others: every time alike.
        for (const char* bias : {"-1", "-1", "0.3", "0.3", "0.5", "-1"}) {
            SetInput("EditBias", QString::fromUtf8(bias));
            const QStringList before = ShownTexts();
            window_->findChild<QPushButton*>("ButtonCalcuationIV")->click();
            QCOMPARE(ShownTexts(), before);  // not drawn inside the press
            // The event loop as busy as it can be: nothing waits for a timer.
            QElapsedTimer waited;
            waited.start();
            while (order.count(QStringLiteral("details replotted")) < TFormJunctionDetails::ChartCount &&
                   waited.elapsed() < 5000)
                QCoreApplication::processEvents();
            const qsizetype replotted = order.indexOf(QStringLiteral("main replotted"));
            const qsizetype painted = order.indexOf(QStringLiteral("main painted"), replotted);
            QVERIFY2(replotted >= 0 && painted > replotted &&
                         order.indexOf(QStringLiteral("details replotted")) > painted,
                     qPrintable(order.join(", ")));
            QTest::qWait(20);
            order.clear();
        }
        QVERIFY(ShownTexts().first() != QStringLiteral("—"));
    }

    void openedAfterAFailedRunShowsTheRunBefore()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const QStringList defaults = TextsOf(JunctionDetailValues(SnapshotOf(window_->Model()), "∞"));
        SetInput("EditAcceptorDensity", "1e16");
        SetInput("EditBias", "-");
        QVERIFY_THROWS_EXCEPTION(BandwellError, window_->ButtonCalcuationIVClick());
        OpenWithShortcut();
        QCOMPARE(ShownTexts(), defaults);
    }

    void biasEqualToVbiShowsAnInfiniteCapacitance()
    {
        const std::optional<double> donor = DonorForWholeHundredthVbi();
        QVERIFY(donor);
        SetInput("EditDonorDensity", QString::number(*donor, 'g', 17));
        SetInput("EditBias", "1");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        QCOMPARE(window_->Model().Parameters.Bias, window_->Model().Parameters.DiffusionPotential);
        OpenWithShortcut();
        const QStringList texts = ShownTexts();
        for (int i = 0; i < texts.size(); ++i) {
            const bool capacitance = i == 6 || i == 7;
            if (capacitance) QCOMPARE(texts[i], QStringLiteral("∞"));
            else QVERIFY2(!texts[i].contains(QRegularExpression("[∞a-zA-DF-Z—]")), qPrintable(texts[i]));
        }
        QCOMPARE(texts[4], QStringLiteral("0"));
        // No depletion region: charge and field are zero everywhere; the C–V
        // curves hold every sweep voltage below Vbi, and no operating point
        // (its capacitance is infinite).
        const QList<int> counts = PointCounts();
        QCOMPARE(counts.mid(0, 2), QList<int>({6001, 6001}));
        QVERIFY(counts[2] > 1000);
        QCOMPARE(counts[3], 0);
        QCOMPARE(counts[4], counts[2]);
        QCOMPARE(counts[5], 1);
        for (int k = 0; k < 2; ++k) {
            const auto data = Details().ChartPlot(k).graph(0)->data();
            for (auto point = data->constBegin(); point != data->constEnd(); ++point) QCOMPARE(point->value, 0.0);
        }
    }

    void ctrlShiftCCopiesNameValueUnitLines()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        OpenWithShortcut();
        QApplication::clipboard()->clear();
        TFormJunctionDetails& details = Details();
        details.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&details));
        QTest::keyClick(&details, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        const std::vector<ShownValue> values = JunctionDetailValues(SnapshotOf(window_->Model()), "∞");
        QCOMPARE(lines.size(), static_cast<qsizetype>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QStringList fields = lines[static_cast<qsizetype>(i)].split('\t');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields[0], QString::fromStdString(values[i].Name));
            QCOMPARE(fields[1], QString::fromStdString(values[i].Text));
            QCOMPARE(fields[2], QString::fromStdString(values[i].Unit));
        }
        QCOMPARE(lines[4].section('\t', 2), QStringLiteral("µm"));
    }

    void valuesCanBeSelectedWithTheMouse()
    {
        OpenWithShortcut();
        for (const char* key : Keys) {
            auto* label = Details().findChild<QLabel*>(key);
            QVERIFY(label);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
    }

    // The details' charts answer the mouse and keys as the main ones do, and
    // the window names its run and closes on Esc.
    void chartsAnswerLikeTheMainOnesAndEscCloses()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        OpenWithShortcut();
        TFormJunctionDetails& details = Details();
        details.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&details));
        QVERIFY(details.findChild<QLabel*>("LabelRunInputs")->text().contains(
            QStringLiteral("ドナー密度 1E15 cm^-3、アクセプタ密度 1E15 cm^-3、接合面積 1 mm^2、印加電圧 -1 V")));
        for (int k = 0; k < TFormJunctionDetails::ChartCount; ++k) {
            QCustomPlot& plot = details.ChartPlot(k);
            plot.replot();
            const QPoint centre = plot.axisRect()->rect().center();

            // Hover: the nearest point marked and named.
            auto* tracer = plot.findChild<ChartValueTracer*>();
            QVERIFY(tracer);
            const std::optional<TracedValue> traced = tracer->Trace(centre);
            QVERIFY(traced);
            QVERIFY2(traced->Text.count('\n') >= 2, qPrintable(traced->Text));

            // A left drag zooms; a double-click brings the whole chart back.
            const QCPRange home = plot.xAxis->range();
            QTest::mousePress(&plot, Qt::LeftButton, Qt::NoModifier, centre - QPoint(40, 30));
            QTest::mouseMove(&plot, centre + QPoint(40, 30));
            QTest::mouseRelease(&plot, Qt::LeftButton, Qt::NoModifier, centre + QPoint(40, 30));
            QVERIFY(plot.xAxis->range().size() < home.size());
            QTest::mouseDClick(&plot, Qt::LeftButton, Qt::NoModifier, centre);
            QCOMPARE(plot.xAxis->range(), home);

            // The chart menu: its own entries, then Ctrl+S and the pinning.
            QMenu* menu = details.OpenChartMenu(k, plot.mapToGlobal(centre));
            QVERIFY(menu->findChild<QAction*>("SaveChartImage"));
            QStringList names;
            for (QAction* action : menu->actions()) names << action->objectName();
            QVERIFY(names.contains("SaveEverything"));
            QVERIFY(names.contains("ActionPin"));
            menu->findChild<QAction*>("CopyChartData")->trigger();
            QVERIFY(QApplication::clipboard()->text().count('\n') > 1);
            menu->close();
        }
        // Menu key with the mouse over a chart.
        QCursor::setPos(details.ChartPlot(1).mapToGlobal(details.ChartPlot(1).rect().center()));
        QTest::keyClick(&details, Qt::Key_Menu);
        QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup && popup->findChild<QAction*>("SaveChartCsv"));
        popup->close();
        // Ctrl+S is the main window's, reachable here.
        bool saveHere = false;
        for (QAction* action : details.actions()) saveHere = saveHere || action->objectName() == "SaveEverything";
        QVERIFY(saveHere);

        QTest::keyClick(&details, Qt::Key_Escape);
        QVERIFY(!details.isVisible());
    }

    // With acceptor 1E14 at -1 V the p-side edge lies beyond -3 µm.
    void depletionEdgesBeyondTheGridStayInView()
    {
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        QCustomPlot& band = *window_->findChild<QCustomPlot*>("ChartEnergyBand");
        QCOMPARE(DepletionEdgeNoteText(band), QString());

        SetInput("EditAcceptorDensity", "1E14");
        SetInput("EditBias", "-1");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const double xp = window_->Model().Results.DepletionWidthP * 1e6;
        const double xn = window_->Model().Results.DepletionWidthN * 1e6;
        QVERIFY(xp > 4.2 && xp < 4.4);
        // The main charts keep their range and say so.
        QCOMPARE(band.xAxis->range().lower, -3.0);
        QCOMPARE(DepletionEdgeNoteText(band), QStringLiteral("空乏層の端がグラフの範囲外です"));
        QCOMPARE(DepletionEdgeNoteText(*window_->findChild<QCustomPlot*>("ChartVoltage")),
                 QStringLiteral("空乏層の端がグラフの範囲外です"));

        OpenWithShortcut();
        QVERIFY(Details().findChild<QLabel*>("LabelRunInputs")->text().contains(QStringLiteral("アクセプタ密度 1E14 cm^-3")));
        for (int k = 0; k < 2; ++k) {
            QCustomPlot& plot = Details().ChartPlot(k);
            const QCPRange range = plot.xAxis->range();
            QVERIFY2(range.lower < -xp && range.upper > xn, qPrintable(QString::number(range.lower)));
            // Neutral on both sides: charge and field back to 0 at the ends.
            const auto data = plot.graph(0)->data();
            QCOMPARE(data->constBegin()->value, 0.0);
            QCOMPARE((data->constEnd() - 1)->value, 0.0);
            QVERIFY(data->constBegin()->key < -xp);
        }

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QCOMPARE(DepletionEdgeNoteText(band), QString());
    }

    // Pinned in the main window, a run's details curves lie grey under the
    // live ones of a later run, inside the chart's home ranges, in its data
    // and named in its readout; unpinning takes them away. A window opened
    // only after the pin learns of it when created.
    void pinnedRunShowsInEveryChart_data()
    {
        QTest::addColumn<int>("chart");
        QTest::addColumn<bool>("openFirst");
        QTest::newRow("space charge, opened after") << 0 << false;
        QTest::newRow("field, open before") << 1 << true;
        QTest::newRow("capacitance, opened after") << 2 << false;
        QTest::newRow("inverse capacitance squared and its intercept, open before") << 3 << true;
    }
    void pinnedRunShowsInEveryChart()
    {
        QFETCH(int, chart);
        QFETCH(bool, openFirst);
        if (openFirst) OpenWithShortcut();
        // The pinned run's p-side edge lies beyond the later run's range.
        SetInput("EditAcceptorDensity", "1E14");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        const ChartData pinned = JunctionDetailCharts(SnapshotOf(window_->Model())).at(static_cast<std::size_t>(chart));
        const double xp = window_->Model().Results.DepletionWidthP * 1e6;
        const double xn = window_->Model().Results.DepletionWidthN * 1e6;
        window_->PinAction()->trigger();
        SetInput("EditAcceptorDensity", "1E16");
        SetInput("EditBias", "0.3");
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton);
        OpenWithShortcut();
        // An open window may show a run only once the main charts are painted.
        QTRY_VERIFY(Details().findChild<QLabel*>("LabelRunInputs")->text().contains(QStringLiteral("アクセプタ密度 1E16")));
        QCustomPlot& plot = Details().ChartPlot(chart);

        const auto greyCurves = [&plot] {
            QList<QCPCurve*> curves;
            for (int i = 0; i < plot.plottableCount(); ++i)
                if (auto* curve = qobject_cast<QCPCurve*>(plot.plottable(i))) curves << curve;
            return curves;
        };
        const QList<QCPCurve*> curves = greyCurves();
        QCOMPARE(curves.size(), static_cast<qsizetype>(pinned.Curves.size()));
        const QCPRange x = plot.xAxis->range(), y = plot.yAxis->range();
        if (chart < 2) QVERIFY2(x.lower < -xp && x.upper > xn, qPrintable(QString::number(x.lower)));
        for (qsizetype c = 0; c < curves.size(); ++c) {
            QCPCurve& curve = *curves[c];
            const std::vector<PlotPoint>& points = pinned.Curves[static_cast<std::size_t>(c)].Points;
            QCOMPARE(curve.layer()->name(), QString::fromUtf8(PinnedRun::LayerName));
            const QColor colour = curve.lineStyle() == QCPCurve::lsNone ? curve.scatterStyle().pen().color()
                                                                        : curve.pen().color();
            QCOMPARE(colour, PinnedRun::Grey());
            QCOMPARE(curve.dataCount(), static_cast<int>(points.size()));
            for (std::size_t i = 0; i < points.size(); ++i) {
                const QCPCurveData& drawn = *(curve.data()->constBegin() + static_cast<int>(i));
                QCOMPARE(drawn.key, points[i].X);
                QCOMPARE(drawn.value, points[i].Y);
                // Positions run at the grid's step a little past the span.
                QVERIFY2((chart < 2 || x.contains(drawn.key)) && y.contains(drawn.value),
                         qPrintable(QStringLiteral("(%1, %2) outside").arg(drawn.key).arg(drawn.value)));
            }
        }
        // The live curve is the later run's, not the pinned one.
        QVERIFY(plot.graph(0)->dataCount() != static_cast<int>(pinned.Curves[0].Points.size()) ||
                plot.graph(0)->data()->constBegin()->value != pinned.Curves[0].Points.front().Y ||
                (plot.graph(0)->data()->constEnd() - 1)->value != pinned.Curves[0].Points.back().Y);

        ChartValueTracer& tracer = *plot.findChild<ChartValueTracer*>();
        tracer.MoveTo(plot.axisRect()->rect().center());
        QVERIFY2(tracer.ShownText().contains(QStringLiteral("灰色の曲線: ドナー密度 1E15 cm^-3、アクセプタ密度 1E14 cm^-3")),
                 qPrintable(tracer.ShownText()));
        QMenu* menu = Details().OpenChartMenu(chart, plot.mapToGlobal(plot.axisRect()->rect().center()));
        menu->findChild<QAction*>("CopyChartData")->trigger();
        menu->close();
        std::size_t pinnedPoints = 0;
        for (const NamedCurve& curve : pinned.Curves) pinnedPoints += curve.Points.size();
        QCOMPARE(static_cast<std::size_t>(QApplication::clipboard()->text().count(QStringLiteral("\npinned "))), pinnedPoints);

        window_->UnpinAction()->trigger();
        QVERIFY(greyCurves().isEmpty());
        tracer.MoveTo(plot.axisRect()->rect().center() + QPoint(1, 0));
        QVERIFY2(!tracer.ShownText().contains(QStringLiteral("灰色")), qPrintable(tracer.ShownText()));
    }

    void closingTheMainWindowEndsTheProgramWithTheDetailsOpen()
    {
        QPointer<TFormJunctionDetails> details;
        bool openAtClose = false;
        bool timedOut = false;
        QTimer::singleShot(0, [&] {
            window_->JunctionDetails().OpenAction().trigger();
            details = window_->JunctionDetails().Window();
            QTimer::singleShot(50, [&] {
                openAtClose = details && details->isVisible();
                window_->close();
            });
        });
        QTimer::singleShot(10000, [&timedOut] {
            timedOut = true;
            QApplication::exit(1);
        });
        const int result = QApplication::exec();
        QVERIFY(!timedOut);
        QCOMPARE(result, 0);
        QVERIFY(openAtClose);
        QVERIFY(details);  // destroyed with the main window, not before
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    JunctionDetailsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "JunctionDetailsWindowTest.moc"
