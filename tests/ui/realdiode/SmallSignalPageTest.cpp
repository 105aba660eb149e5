// The real junction window's small-signal page against the main window that
// feeds it and against the physics it shows: it analyses the main window's
// junction at its bias and the frequency set, only while it is shown; its
// numbers and the operating points of its charts are those of an analysis
// made here, its capacitance the depletion capacitance with the tails in
// reverse bias, its intercept Vbi − 2kT/q, its profile the doping; the
// frequency steps along 1, 2, 5; a newer request drops an older analysis, a
// failed one keeps the last good curves; Reset empties it and a save of
// everything carries its charts (their files naming the frequency) and
// small-signal-values.txt; Ctrl+K pins its curves.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "charts/ChartLegend.h"
#include "charts/ChartValueTracer.h"
#include "charts/PinnedRun.h"
#include "CurrentVoltage.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "DriftDiffusionSolver.h"
#include "NumberText.h"
#include "realdiode/AnalysisCharts.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "realdiode/SmallSignalPage.h"
#include "export/ChartPictures.h"
#include "export/ResultsOut.h"
#include "SmallSignalResponse.h"
#include "SmallSignalSweeps.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int SolveTimeout = 60000;  // ms, for a loaded machine; no test measures time

DriftDiffusionInputs InputsOf(double donorCm3, double acceptorCm3)
{
    return LongJunction(MaterialConstants{}, donorCm3 * 1e6, acceptorCm3 * 1e6, 1e-6);
}

bool Near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

std::vector<std::pair<double, double>> PointsOf(QCustomPlot& plot, int g)
{
    std::vector<std::pair<double, double>> points;
    for (auto it = plot.graph(g)->data()->constBegin(); it != plot.graph(g)->data()->constEnd(); ++it)
        points.emplace_back(it->key, it->value);
    return points;
}

// The admittance of the junction at the bias and frequency, analysed here.
Admittance AnalysedAt(const DriftDiffusionInputs& inputs, double bias, double frequency)
{
    DriftDiffusionSolver solver(inputs);
    solver.MoveTo(bias);
    return SmallSignalResponse(solver, inputs.JunctionArea).At(frequency);
}

}  // namespace

class SmallSignalPageTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void SetInput(const char* edit, const QString& text) { window_->findChild<QLineEdit*>(edit)->setText(text); }
    void Calculate() { QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton); }
    RealDiodeLink& Link() { return window_->RealDiode(); }
    TFormRealDiode& Window()
    {
        TFormRealDiode* real = Link().Window();
        if (!real) qFatal("the real junction window is not open");
        return *real;
    }
    SmallSignalPage& Page() { return Window().SmallSignal(); }
    QDoubleSpinBox& FrequencyBox() { return *Page().findChild<QDoubleSpinBox*>("EditFrequency"); }
    // Opens the window on the small-signal page.
    void OpenPage()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
    }

    // Waits until the page shows an analysis of this bias and frequency and none runs.
    bool WaitForAnalysis(double bias, double frequency = SmallSignalPage::DefaultFrequency)
    {
        return QTest::qWaitFor(
            [&] {
                const SmallSignalShown* shown = Page().Shown();
                return !Page().Solving().Busy() && shown && shown->Request.Parameters.Bias == bias &&
                       shown->Request.Frequency == frequency;
            },
            SolveTimeout);
    }

    // A number of a panel in full, as its tooltip gives it (the label shows
    // four digits); NaN where the label shows none.
    static double FullNumber(const QLabel& label)
    {
        return label.toolTip().isEmpty() ? NAN : ParseNumberText(label.toolTip().toStdString());
    }
    double ShownNumber(const char* key) { return FullNumber(*Page().findChild<QLabel*>(key)); }

    // The solver the page is given, counting its calls.
    void CountAnalyses(std::atomic<int>& calls)
    {
        Page().Solving().SetSolver([&calls](const SmallSignalRequest& request, const std::atomic<bool>& cancelled) {
            ++calls;
            return SolveSmallSignal(request, cancelled);
        });
    }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // The second tab, after 直流 (the circuit model follows); before any run its placeholders, empty
    // charts that explain themselves, and 1 kHz.
    void aTabBesideTheDcPage()
    {
        Link().Open();
        QCOMPARE(Window().Pages().widget(1), &Page());
        QCOMPARE(Window().Pages().tabText(1), QStringLiteral("小信号"));
        QVERIFY(Window().Pages().tabBar()->isVisible());
        QCOMPARE(Window().Pages().currentWidget(), &Window().DirectCurrent());
        QCOMPARE(FrequencyBox().value(), 1000.0);
        QVERIFY(!Page().Shown());
        for (const char* key : {"ac_capacitance", "ac_conductance", "ideal_depletion_capacitance", "cv_intercept"})
            QCOMPARE(Page().findChild<QLabel*>(key)->text(), QStringLiteral("—"));
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) QCOMPARE(plot.graph(g)->dataCount(), 0);
            auto* title = Page().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
    }

    // Runs met while the page is hidden (another page shown, or the window
    // closed) are analysed once, when it is shown; while shown, each run at once.
    void analysesOnlyWhileShown()
    {
        Link().Open();
        std::atomic<int> calls{0};
        CountAnalyses(calls);
        SetInput("EditBias", "0.3");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(Window().DirectCurrent().Shown() && !Window().DirectCurrent().Solving().Busy(),
                                 SolveTimeout);
        QTest::qWait(300);
        QCOMPARE(calls.load(), 0);

        Window().Pages().setCurrentWidget(&Page());
        QVERIFY(WaitForAnalysis(0.3));
        QCOMPARE(calls.load(), 1);
        SetInput("EditBias", "-1");
        Calculate();
        QVERIFY(WaitForAnalysis(-1));
        QCOMPARE(calls.load(), 2);

        Window().close();
        SetInput("EditBias", "-0.5");
        Calculate();
        FrequencyBox().setValue(2000);
        SetInput("EditBias", "-0.8");
        Calculate();
        QTest::qWait(600);  // longer than the wait for the main charts' paint
        QCOMPARE(calls.load(), 2);
        Link().Open();
        QVERIFY(WaitForAnalysis(-0.8, 2000));
        QCOMPARE(calls.load(), 3);

        Window().Pages().setCurrentWidget(&Window().DirectCurrent());
        SetInput("EditBias", "0.2");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(Window().DirectCurrent().Shown() &&
                                     Window().DirectCurrent().Shown()->Request.Parameters.Bias == 0.2,
                                 SolveTimeout);
        QCOMPARE(calls.load(), 3);
        Window().Pages().setCurrentWidget(&Page());
        QVERIFY(WaitForAnalysis(0.2, 2000));
        QCOMPARE(calls.load(), 4);
    }

    void valuesAtTheOperatingPoint_data()
    {
        QTest::addColumn<double>("donor");
        QTest::addColumn<double>("acceptor");
        QTest::addColumn<double>("bias");
        QTest::newRow("defaults at -1") << 1e15 << 1e15 << -1.0;
        QTest::newRow("defaults at 0") << 1e15 << 1e15 << 0.0;
        QTest::newRow("defaults at 0.3") << 1e15 << 1e15 << 0.3;
        QTest::newRow("p+n at -1") << 1e15 << 1e18 << -1.0;
        QTest::newRow("n+p at 0.45") << 1e18 << 1e15 << 0.45;
    }

    void valuesAtTheOperatingPoint()
    {
        QFETCH(double, donor);
        QFETCH(double, acceptor);
        QFETCH(double, bias);
        SetInput("EditDonorDensity", QString::number(donor));
        SetInput("EditAcceptorDensity", QString::number(acceptor));
        SetInput("EditBias", QString::number(bias));
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(bias));

        // The main window's junction at its bias and 1 kHz, in pF and S.
        const DriftDiffusionInputs inputs = InputsOf(donor, acceptor);
        const Admittance y = AnalysedAt(inputs, bias, 1000);
        const double picofarad = y.Capacitance * 1e12;
        QVERIFY2(Near(ShownNumber("ac_capacitance"), picofarad, 1e-9),
                 qPrintable(QStringLiteral("%1 pF against %2").arg(ShownNumber("ac_capacitance")).arg(picofarad)));
        QVERIFY(Near(ShownNumber("ac_conductance"), y.Conductance, 1e-9));

        // The depletion approximation's Cj as the junction details show it,
        // and Vbi as the main window does.
        window_->JunctionDetails().Open();
        const QLabel& detailsCj = *window_->JunctionDetails().Window()->findChild<QLabel*>("junction_capacitance");
        QCOMPARE(ShownNumber("ideal_depletion_capacitance"), FullNumber(detailsCj));
        const QString vbi = window_->findChild<QLabel*>("LabelDiffusionPotential")->text();
        QCOMPARE(ShownNumber("diffusion_potential"), ParseNumberText(vbi.toStdString()));

        const MaterialConstants& c = inputs.Constants;
        const double vt = physics::ThermalVoltage(c);
        const double eps = physics::Permittivity(c);
        const double reduced = donor * acceptor / (donor + acceptor);  // cm^-3
        if (bias <= 0) {
            // ε·A/W with the tails' 2kT/q: closely for equal dopings, within
            // 3 % for one-sided junctions, whose heavy side is no abrupt step.
            const double w = std::sqrt(2 * eps * (ShownNumber("diffusion_potential") - bias - 2 * vt) /
                                       (c.ElementaryCharge * reduced * 1e6));
            const double depletion = eps * inputs.JunctionArea / w * 1e12;
            QVERIFY2(Near(ShownNumber("ac_capacitance"), depletion, donor == acceptor ? 5e-3 : 0.03),
                     qPrintable(QStringLiteral("%1 pF against %2").arg(ShownNumber("ac_capacitance")).arg(depletion)));
        }
        if (donor == acceptor)
            QVERIFY(std::fabs(ShownNumber("cv_intercept") - (ShownNumber("diffusion_potential") - 2 * vt)) < 1e-4);

        // The operating points: at the bias on the C–V and 1/C² charts, at
        // 1 kHz on the frequency charts, each the numbers shown.
        const auto marked = [&](int chart, int graph) {
            const auto points = PointsOf(Page().ChartPlot(chart), graph);
            return points.size() == 1 ? points[0] : std::pair<double, double>{NAN, NAN};
        };
        QCOMPARE(marked(0, 4).first, bias);
        QVERIFY(Near(marked(0, 4).second, picofarad, 1e-9));
        QCOMPARE(marked(1, 4).first, bias);
        QVERIFY(Near(marked(1, 4).second, 1 / (picofarad * picofarad), 1e-9));
        QCOMPARE(marked(2, 2).first, 1000.0);
        QVERIFY(Near(marked(2, 2).second, y.Conductance, 1e-9));
        QCOMPARE(marked(3, 2).first, 1000.0);
        QVERIFY(Near(marked(3, 2).second, picofarad, 1e-9));
        // The intercept on the voltage axis, as the panel says.
        QCOMPARE(marked(1, 3).second, 0.0);
        QVERIFY(Near(marked(1, 3).first, ShownNumber("cv_intercept"), 1e-12));

        // The profile: the doping line at Na·Nd/(Na + Nd), and the reading
        // on it within 2 % deeper than the depletion width at −2 V.
        QCustomPlot& profile = Page().ChartPlot(4);
        for (const auto& [x, n] : PointsOf(profile, 1)) QVERIFY(Near(n, reduced, 1e-12));
        const double shallowest =
            std::sqrt(2 * eps * (ShownNumber("diffusion_potential") + 2 - 2 * vt) / (c.ElementaryCharge * reduced * 1e6)) * 1e6;
        int deep = 0;
        for (const auto& [x, n] : PointsOf(profile, 0)) {
            if (x <= shallowest) continue;
            ++deep;
            QVERIFY2(Near(n, reduced, 0.02), qPrintable(QStringLiteral("N(%1 µm) = %2").arg(x).arg(n)));
        }
        QVERIFY(deep >= 40);
    }

    // Up and Down step 1, 2, 5 × 10^n, a typed frequency stands and steps
    // from where it is; each is analysed, its operating point on the
    // frequency charts.
    void frequencyStepsAndIsAnalysed()
    {
        SetInput("EditBias", "0.4");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(0.4));
        QDoubleSpinBox& box = FrequencyBox();
        box.setFocus();
        for (const double expected : {2000.0, 5000.0, 10000.0}) {
            QTest::keyClick(&box, Qt::Key_Up);
            QCOMPARE(box.value(), expected);
        }
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.value(), 5000.0);
        QVERIFY(WaitForAnalysis(0.4, 5000));
        box.selectAll();
        QTest::keyClicks(&box, "123");
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 123.0);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.value(), 200.0);
        QVERIFY(WaitForAnalysis(0.4, 200));
        const Admittance y = AnalysedAt(InputsOf(1e15, 1e15), 0.4, 200);
        QVERIFY(Near(ShownNumber("ac_capacitance"), y.Capacitance * 1e12, 1e-9));
        const auto marked = PointsOf(Page().ChartPlot(2), 2);
        QCOMPARE(marked.size(), std::size_t(1));
        QCOMPARE(marked[0].first, 200.0);
    }

    // A newer request drops an older analysis that finishes anyway.
    void newerRequestLeavesOnlyTheNewerResult()
    {
        OpenPage();
        std::atomic<bool> release{false};
        std::atomic<int> calls{0};
        std::atomic<bool> firstCancelled{false};
        Page().Solving().SetSolver([&](const SmallSignalRequest& request, const std::atomic<bool>& cancelled) {
            if (++calls == 1) {
                while (!release && !cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                firstCancelled = cancelled.load();
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const std::atomic<bool> never{false};
            return SolveSmallSignal(request, never);
        });
        QList<double> shown;
        const QObject scope;  // ends the connection with this test function
        connect(&Page().Solving(), &SmallSignalSolving::Solved, &scope,
                [&shown](std::shared_ptr<const SmallSignalShown> s) { shown << s->Request.Frequency; });
        SetInput("EditBias", "0.3");
        Calculate();
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, SolveTimeout);
        FrequencyBox().setValue(5000);
        QTRY_VERIFY_WITH_TIMEOUT(firstCancelled.load(), SolveTimeout);
        release = true;
        QVERIFY(WaitForAnalysis(0.3, 5000));
        QCOMPARE(calls.load(), 2);
        QTest::qWait(100);
        QCOMPARE(shown, QList<double>({5000.0}));
    }

    void failedAnalysisKeepsTheLastGoodCurves()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(0.3));
        const auto curve = PointsOf(Page().ChartPlot(0), 0);
        const QString capacitance = Page().findChild<QLabel*>("ac_capacitance")->text();
        QVERIFY(Page().Message().isEmpty());

        Page().Solving().SetSolver([](const SmallSignalRequest& request, const std::atomic<bool>&)
                                       -> std::optional<SmallSignalRun> {
            throw ConvergenceError(request.Parameters.Bias, 3.5);
        });
        SetInput("EditBias", "0.55");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!Page().Message().isEmpty(), SolveTimeout);
        QVERIFY2(Page().Message().contains(QStringLiteral("印加電圧 0.55 V、周波数 1000 Hz")), qPrintable(Page().Message()));
        QVERIFY(Page().Message().contains(QStringLiteral("収束しません")));
        QVERIFY(Page().Message().contains(QStringLiteral("前の入力")));
        QVERIFY(Page().ShowsPreviousInputs());
        QVERIFY(PointsOf(Page().ChartPlot(0), 0) == curve);
        QCOMPARE(Page().findChild<QLabel*>("ac_capacitance")->text(), capacitance);

        Page().Solving().SetSolver(SolveSmallSignal);
        SetInput("EditBias", "0.2");
        Calculate();
        QVERIFY(WaitForAnalysis(0.2));
        QVERIFY(Page().Message().isEmpty());
        QVERIFY(!Page().ShowsPreviousInputs());
    }

    void resetEmptiesThePage()
    {
        SetInput("EditBias", "-1");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(-1));
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QVERIFY(!Page().Shown());
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k)
            for (int g = 0; g < Page().ChartPlot(k).graphCount(); ++g) QCOMPARE(Page().ChartPlot(k).graph(g)->dataCount(), 0);
        QCOMPARE(Page().findChild<QLabel*>("ac_capacitance")->text(), QStringLiteral("—"));
        QVERIFY(Page().ValuesFiles().empty());
    }

    void chartsAndValuesLeaveWithEverythingElse()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(0.3));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        window_->Results().SaveEverythingInto(folder.path());
        for (const char* stem : {"small-signal-capacitance-voltage", "small-signal-inverse-capacitance-squared",
                                 "small-signal-conductance", "small-signal-capacitance", "small-signal-doping-profile"}) {
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("%1.png").arg(stem))), stem);
            // Each chart's file records what the analysis was made with beyond the run's inputs.
            QFile csv(folder.filePath(QStringLiteral("%1.csv").arg(stem)));
            QVERIFY2(csv.open(QIODevice::ReadOnly), stem);
            const QString head = QString::fromUtf8(csv.readAll()).section(QStringLiteral("series,"), 0, 0);
            QVERIFY2(head.contains("# frequency [Hz]: 1000\r\n"), qPrintable(head));
            QVERIFY2(head.contains("# recombination: everywhere\r\n"), qPrintable(head));
        }
        // A picture of a chart names it, the run's inputs and the frequency.
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k) {
            const QStringList heading = PictureHeading(Page().ChartPlot(k));
            QCOMPARE(heading.value(0), Page().findChild<QLabel*>(Page().ChartPlot(k).objectName() + "Title")->text());
            QVERIFY2(heading.join('\n').contains("V = 0.3 V"), qPrintable(heading.join('\n')));
            QVERIFY2(heading.join('\n').contains("f = 1000 Hz"), qPrintable(heading.join('\n')));
        }
        QFile values(folder.filePath("small-signal-values.txt"));
        QVERIFY(values.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(values.readAll());
        // The values in full, as the panel's tooltips give them.
        QVERIFY2(text.contains("ac_capacitance\t" + Page().findChild<QLabel*>("ac_capacitance")->toolTip() + "\tpF\n"),
                 qPrintable(text));
        QVERIFY(text.contains("cv_intercept\t" + Page().findChild<QLabel*>("cv_intercept")->toolTip() + "\tV\n"));
        QVERIFY(text.contains("bias\t0.3\tV\n"));
        QVERIFY(text.contains("frequency\t1000\tHz\n"));
    }

    // Ctrl+K keeps the page's curves as shown, grey under the next run's, in
    // each chart's legend, readout note and file; unpinning removes them.
    void pinningKeepsTheCurvesShown()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnalysis(0.3));
        std::vector<ChartData> before;
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k) before.push_back(Page().Charts().DataOf(k));
        window_->PinCurves();
        SetInput("EditBias", "-1");
        Calculate();
        QVERIFY(WaitForAnalysis(-1));
        const auto pinnedCurves = [this](int k) {
            QList<const QCPCurve*> curves;
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int i = 0; i < plot.plottableCount(); ++i)
                if (plot.plottable(i)->layer()->name() == QLatin1String(PinnedRun::LayerName))
                    curves << qobject_cast<const QCPCurve*>(plot.plottable(i));
            return curves;
        };
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            const QList<const QCPCurve*> curves = pinnedCurves(k);
            qsizetype expected = 0;
            for (const NamedCurve& curve : before[static_cast<std::size_t>(k)].Curves) {
                if (curve.Points.empty()) continue;
                QVERIFY2(expected < curves.size(), qPrintable(plot.objectName()));
                const QCPCurve& drawn = *curves[expected++];
                QCOMPARE(drawn.name(), QString::fromStdString("pinned " + curve.Name));
                QCOMPARE(drawn.dataCount(), static_cast<int>(curve.Points.size()));
                QCOMPARE((drawn.data()->constEnd() - 1)->value, curve.Points.back().Y);
            }
            QVERIFY2(expected > 0, qPrintable(plot.objectName()));
            QCOMPARE(curves.size(), expected);
            const std::vector<ShownLegendEntry> legend = ChartLegendEntries(plot);
            QVERIFY2(std::any_of(legend.begin(), legend.end(), [&](const ShownLegendEntry& e) { return e.Curve == curves.front(); }),
                     qPrintable(plot.objectName()));
            const ChartData saved = Page().Charts().DataWithPinned(k);
            QCOMPARE(saved.Curves.size(), 2 * before[static_cast<std::size_t>(k)].Curves.size());
            QCOMPARE(saved.Curves.back().Name, "pinned " + before[static_cast<std::size_t>(k)].Curves.back().Name);
        }
        // The readout names the pinned run's inputs.
        QCustomPlot& cv = Page().ChartPlot(0);
        ChartValueTracer& tracer = *cv.findChild<ChartValueTracer*>();
        const auto point = cv.graph(0)->data()->at(cv.graph(0)->dataCount() / 2);
        tracer.MoveTo(QPointF(cv.xAxis->coordToPixel(point->key), cv.yAxis->coordToPixel(point->value)));
        QVERIFY2(tracer.ShownText().contains("V = 0.3 V"), qPrintable(tracer.ShownText()));
        tracer.Hide();

        window_->UnpinCurves();
        for (int k = 0; k < SmallSignalPage::ChartCount; ++k) {
            QVERIFY(pinnedCurves(k).isEmpty());
            QCOMPARE(Page().Charts().DataWithPinned(k).Curves.size(), before[static_cast<std::size_t>(k)].Curves.size());
        }
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    SmallSignalPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SmallSignalPageTest.moc"
