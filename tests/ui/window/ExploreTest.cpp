// Exploring by hand in the main window: inputs stepped by the arrow keys and
// the wheel, Calculate from anywhere with Ctrl+Enter, a pinned run.

#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "window/InputStepper.h"
#include "MemoryWindow.h"
#include "charts/PinnedRun.h"
#include "export/ResultsOut.h"
#include "WindowMirror.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

namespace {

// A chart's place in AllCharts, which is also the order of the exported charts.
int AllChartIndex(Chart chart)
{
    for (int i = 0; i < 4; ++i)
        if (AllCharts[i] == chart) return i;
    return -1;
}
const char* const EditNames[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};

// Counts the error boxes an action opens, answering each with OK.
int CountBoxes(const std::function<void()>& action)
{
    int count = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&count] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++count;
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    action();
    timer.stop();
    return count;
}

MemoryWindow ModelRun(const QStringList& inputs)
{
    MemoryWindow run;
    run.SetInputs(inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(), inputs[3].toStdString());
    JunctionModel model;
    RunCalculation(run, model);
    return run;
}

}  // namespace

class ExploreTest : public QObject, private MainWindowFixture {
    Q_OBJECT

    QLineEdit* Edit(const QString& name) { return window_->findChild<QLineEdit*>(name); }
    QString Text(const char* name) { return WindowText(*window_, name); }
    void SetInputs(const QStringList& texts)
    {
        for (int i = 0; i < 4; ++i) Edit(EditNames[i])->setText(texts[i]);
    }
    void Focus(QWidget* widget)
    {
        widget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }
    InputStepper& Stepper() { return *window_->findChild<InputStepper*>(); }
    void CompareWithModel(const MemoryWindow& expected)
    {
        const QString difference = DifferenceFromModel(*window_, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // Up or Down writes the next value of the field's scale, then Calculate
    // reads it: the window ends as after typing that text and pressing
    // Calculate, clamps at the ends of the ranges included.
    void arrowKeysStepAndCalculate_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("stepped");
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        QTest::newRow("donor 1E15 up") << 0 << "1E15" << up << false << "2E15";
        QTest::newRow("donor 5E15 up") << 0 << "5E15" << up << false << "1E16";
        QTest::newRow("donor 1E15 down") << 0 << "1E15" << down << false << "5E14";
        QTest::newRow("donor below the range") << 0 << "1E14" << down << false << "5E13";
        QTest::newRow("acceptor above the range") << 1 << "1E18" << up << false << "2E18";
        QTest::newRow("acceptor decade down") << 1 << "2E15" << down << true << "2E14";
        QTest::newRow("acceptor 3E16 up") << 1 << "3E16" << up << false << "5E16";
        QTest::newRow("area 1 down") << 2 << "1" << down << false << "0.5";
        QTest::newRow("area below the range") << 2 << "0.1" << down << false << "0.05";
        QTest::newRow("area above the range") << 2 << "100" << up << false << "200";
        QTest::newRow("area decade up") << 2 << "2" << up << true << "20";
        QTest::newRow("bias -1 up") << 3 << "-1" << up << false << "-0.99";
        QTest::newRow("bias -0.99 up") << 3 << "-0.99" << up << false << "-0.98";
        QTest::newRow("bias below the range") << 3 << "-1" << down << false << "-1.01";
        QTest::newRow("bias above the limit") << 3 << "0.59" << up << false << "0.6";
        QTest::newRow("bias tenth down") << 3 << "0.3" << down << true << "0.2";
        QTest::newRow("bias between hundredths") << 3 << "0.123" << up << false << "0.13";
    }
    void arrowKeysStepAndCalculate()
    {
        QFETCH(int, field);
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QString, stepped);
        QStringList inputs{"1E15", "1E15", "1", "-1"};
        inputs[field] = start;
        SetInputs(inputs);
        QLineEdit* edit = Edit(EditNames[field]);
        Focus(edit);
        QStringList written;
        const QObject scope;  // ends the connection with this test function
        connect(edit, &QLineEdit::textChanged, &scope, [&written](const QString& text) { written << text; });

        QTest::keyClick(edit, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!written.isEmpty());
        QCOMPARE(written.front(), stepped);
        inputs[field] = stepped;
        CompareWithModel(ModelRun(inputs));
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // A text that is not a number stays; nothing runs and no box opens.
    void badTextStaysAndNothingRuns_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("donor letters") << 0 << "abc";
        QTest::newRow("acceptor empty") << 1 << "";
        QTest::newRow("area with comma") << 2 << "2,5";
        QTest::newRow("bias with unit") << 3 << "0.5 V";
    }
    void badTextStaysAndNothingRuns()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QLineEdit* edit = Edit(EditNames[field]);
        edit->setText(text);
        Focus(edit);
        const int boxes = CountBoxes([edit] {
            QTest::keyClick(edit, Qt::Key_Up);
            QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        });
        QCOMPARE(boxes, 0);
        QCOMPARE(edit->text(), text);
        QCOMPARE(Text("LabelDiffusionPotential"), QStringLiteral("0"));
        QStringList inputs{"1E15", "1E15", "1", "-1"};
        inputs[field] = text;
        MemoryWindow untouched;  // the start texts, no run
        untouched.SetInputs(inputs[0].toStdString(), inputs[1].toStdString(), inputs[2].toStdString(),
                            inputs[3].toStdString());
        CompareWithModel(untouched);
    }

    // A step of a good field with a bad text in another one is a press of
    // Calculate: the same error box, the same partial writes.
    void stepWithABadOtherFieldFailsAsCalculate()
    {
        const QStringList inputs{"1E15", "1E15", "x", "-1"};
        SetInputs(inputs);
        QLineEdit* donor = Edit("EditDonorDensity");
        Focus(donor);
        QCOMPARE(CountBoxes([donor] { QTest::keyClick(donor, Qt::Key_Up); }), 1);
        QCOMPARE(donor->text(), QStringLiteral("2E15"));
        QCOMPARE(Text("LabelDonorDensity"), QStringLiteral("2E15"));
        QCOMPARE(Text("EditJunctionArea"), QStringLiteral("x"));
        QCOMPARE(Text("LabelDiffusionPotential"), QStringLiteral("0"));
    }

    // Each notch of the wheel over a field is a step; a fine wheel's
    // fractions add up to whole notches.
    void wheelStepsTheFieldUnderIt()
    {
        QLineEdit* bias = Edit("EditBias");
        const QPointF at = bias->rect().center();
        const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(at, bias->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(bias, &event);
            QTRY_VERIFY(!Stepper().Waiting());
        };
        wheel(120, Qt::NoModifier);
        QCOMPARE(bias->text(), QStringLiteral("-0.99"));
        QCOMPARE(Text("LabelBias"), QStringLiteral("-0.99"));
        wheel(60, Qt::NoModifier);
        QCOMPARE(bias->text(), QStringLiteral("-0.99"));
        wheel(60, Qt::NoModifier);
        QCOMPARE(bias->text(), QStringLiteral("-0.98"));
        wheel(-120, Qt::ShiftModifier);
        QCOMPARE(bias->text(), QStringLiteral("-1"));
        CompareWithModel(ModelRun({"1E15", "1E15", "1", "-1"}));
    }

    // Key repeats that come before the charts of the last step are redrawn
    // are taken together in one more step once they are: no queue of
    // calculations builds up behind a held key. Each step writes the field
    // once and then calculates, so the writes count the calculations.
    void heldKeyStepsOncePerRedraw()
    {
        QLineEdit* bias = Edit("EditBias");
        Focus(bias);
        int steps = 0;
        const QObject scope;  // ends the connection with this test function
        connect(bias, &QLineEdit::textChanged, &scope, [&steps] { ++steps; });
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(bias, &repeat);
        }
        QCOMPARE(bias->text(), QStringLiteral("-0.99"));
        QCOMPARE(steps, 1);
        QVERIFY(Stepper().Waiting());
        QTRY_VERIFY(!Stepper().Waiting());
        QCOMPARE(bias->text(), QStringLiteral("-0.95"));
        QCOMPARE(steps, 2);
        CompareWithModel(ModelRun({"1E15", "1E15", "1", "-0.95"}));
    }

    void ctrlEnterCalculatesFromAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        for (const char* name : EditNames) {
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+Return in %1").arg(name))) << name << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QStringLiteral("Ctrl+Enter in %1").arg(name))) << name << int(Qt::Key_Enter);
        }
        QTest::newRow("Ctrl+Return on Reset") << "ButtonReset" << int(Qt::Key_Return);
        QTest::newRow("Ctrl+Return on the laboratory button") << "ButtonHTML" << int(Qt::Key_Return);
    }
    void ctrlEnterCalculatesFromAnywhere()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        const QStringList inputs{"2E16", "3E15", "4", "0.25"};
        SetInputs(inputs);
        auto* target = window_->findChild<QWidget*>(focus);
        Focus(target);
        QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::ControlModifier);
        CompareWithModel(ModelRun(inputs));
    }

    // Pinned curves stay, grey and dashed under the live ones, through later
    // presses of Calculate; pinning again replaces them; unpin and Reset
    // remove them.
    void pinnedRunStaysUntilUnpinnedOrReset()
    {
        const QStringList first{"1E15", "1E15", "1", "0.3"};
        const QStringList second{"1E17", "1E15", "2", "-0.5"};
        const MemoryWindow firstRun = ModelRun(first);
        const MemoryWindow secondRun = ModelRun(second);
        const auto pinnedCount = [this](Chart chart) {
            QCustomPlot& plot = window_->ChartPanel(chart);
            int count = 0;
            for (int i = 0; i < plot.plottableCount(); ++i)
                if (plot.plottable(i)->layer()->name() == QLatin1String(PinnedRun::LayerName)) ++count;
            return count;
        };
        const auto expectPinned = [&](const MemoryWindow* run) {
            QCOMPARE(window_->HasPinnedCurves(), run != nullptr);
            QCOMPARE(window_->UnpinAction()->isEnabled(), run != nullptr);
            for (Chart chart : AllCharts) {
                const std::vector<NamedCurve> curves = window_->PinnedCurves(chart);
                const int count = ChartSeriesSet::SeriesCount(chart);
                QCOMPARE(pinnedCount(chart), run ? count : 0);
                QCOMPARE(int(curves.size()), run ? count : 0);
                // Saved data holds the live curves, then the pinned ones.
                const ChartData exported = window_->Results().ExportCharts().at(std::size_t(AllChartIndex(chart))).Data;
                QCOMPARE(int(exported.Curves.size()), count + (run ? count : 0));
                for (int k = 0; k < int(curves.size()); ++k) {
                    QCOMPARE(exported.Curves[std::size_t(count + k)].Name, curves[std::size_t(k)].Name);
                    QCOMPARE(exported.Curves[std::size_t(count + k)].Points.size(), curves[std::size_t(k)].Points.size());
                }
                for (int k = 0; k < int(curves.size()); ++k) {
                    QCOMPARE(curves[k].Name, "pinned " + CurveName(chart, k));
                    const ChartSeries& series = run->series.At(chart, k);
                    QCOMPARE(curves[k].Points.size(), series.Count());
                    for (std::size_t i = 0; i < series.Count(); ++i) {
                        QCOMPARE(curves[k].Points[i].X, series.At(i).X);
                        QCOMPARE(curves[k].Points[i].Y, series.At(i).Y);
                    }
                }
            }
        };

        SetInputs(first);
        window_->findChild<QPushButton*>("ButtonCalcuationIV")->click();
        QTest::keyClick(window_.get(), Qt::Key_K, Qt::ControlModifier);
        expectPinned(&firstRun);
        QCustomPlot& band = window_->ChartPanel(Chart::EnergyBand);
        QVERIFY(band.layer(PinnedRun::LayerName)->index() < band.layer("main")->index());
        for (int i = 0; i < band.plottableCount(); ++i) {
            if (band.plottable(i)->layer()->name() != QLatin1String(PinnedRun::LayerName)) continue;
            // Dashed; the Fermi segments dash-dotted like the live ones, unlike the dotted grid.
            const bool fermi = band.plottable(i)->name().contains(QLatin1String("Fermi"));
            QCOMPARE(band.plottable(i)->pen().style(), fermi ? Qt::DashDotLine : Qt::DashLine);
            QCOMPARE(band.plottable(i)->pen().color().red(), band.plottable(i)->pen().color().blue());  // grey
        }

        SetInputs(second);
        window_->findChild<QPushButton*>("ButtonCalcuationIV")->click();
        CompareWithModel(secondRun);
        expectPinned(&firstRun);

        window_->PinAction()->trigger();
        expectPinned(&secondRun);
        CompareWithModel(secondRun);

        window_->UnpinAction()->trigger();
        expectPinned(nullptr);
        CompareWithModel(secondRun);

        window_->PinAction()->trigger();
        window_->findChild<QPushButton*>("ButtonReset")->click();
        expectPinned(nullptr);
        CompareWithModel(MemoryWindow());
    }

    void actionsBelongToTheWindow()
    {
        QCOMPARE(window_->PinAction()->text(), QStringLiteral("ピン留め"));
        QCOMPARE(window_->PinAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QCOMPARE(window_->UnpinAction()->text(), QStringLiteral("ピン留めを外す"));
        QVERIFY(window_->actions().contains(window_->PinAction()));
        QVERIFY(window_->actions().contains(window_->UnpinAction()));
        // The window at rest offers no menu of its own.
        QCOMPARE(window_->contextMenuPolicy(), Qt::DefaultContextMenu);
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    ExploreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExploreTest.moc"
