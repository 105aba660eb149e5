// The real junction window's breakdown page against the main window that
// feeds it and the sweep it shows: it sweeps the main window's junction with
// the models of its solutions, its numbers and marks are those of the sweep
// made here, BV against doping holds the nine dopings with this junction on
// them; a newer run cancels the sweep under way and only the newest is
// shown; a failed one keeps the last good curves; a save carries its tables.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "BreakdownCharts.h"
#include "NumberText.h"
#include "realdiode/BreakdownPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int SolveTimeout = 120000;  // ms, for a loaded machine; no test measures time

bool Near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

}  // namespace

class BreakdownPageTest : public QObject, private MainWindowFixture {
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
    BreakdownPage& Page() { return Window().Breakdown(); }
    void OpenPage()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
    }
    bool WaitForSweep(double donorCm3)
    {
        return QTest::qWaitFor(
            [&] {
                const BreakdownShown* shown = Page().Shown();
                return !Page().Solving().Busy() && shown &&
                       Near(shown->Request.Parameters.DonorDensity, donorCm3 * 1e6, 1e-9);
            },
            SolveTimeout);
    }
    double ShownNumber(const char* key)
    {
        return ParseNumberText(Page().findChild<QLabel*>(key)->toolTip().toStdString());
    }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // The third tab; before any run its placeholders and empty charts that
    // explain themselves.
    void aTabAfterTheSmallSignalPage()
    {
        Link().Open();
        QCOMPARE(Window().Pages().widget(3), &Page());
        QCOMPARE(Window().Pages().tabText(3), QStringLiteral("降伏"));
        QVERIFY(!Page().Shown());
        for (const char* key : {"breakdown_voltage", "breakdown_temperature_coefficient", "peak_field_at_breakdown"})
            QCOMPARE(Page().findChild<QLabel*>(key)->text(), QStringLiteral("—"));
        for (int k = 0; k < BreakdownPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) QCOMPARE(plot.graph(g)->dataCount(), 0);
            auto* title = Page().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
    }

    // A one-sided 1E16 junction: the numbers and marks of the sweep made
    // here, the field's peak near the critical field, nine dopings.
    void showsTheSweepOfTheMainWindowsJunction()
    {
        SetInput("EditDonorDensity", "1e16");
        SetInput("EditAcceptorDensity", "1e18");
        OpenPage();
        Calculate();
        QVERIFY(WaitForSweep(1e16));
        BreakdownRequest request;
        request.Parameters.DonorDensity = 1e22;
        request.Parameters.AcceptorDensity = 1e24;
        request.Parameters.JunctionArea = Page().Shown()->Request.Parameters.JunctionArea;
        request.Conditions = Page().Shown()->Request.Conditions;
        const BreakdownAnalysis here = AnalyseBreakdown(BreakdownInputsOf(request));
        QVERIFY(Near(ShownNumber("breakdown_voltage"), here.Result.BreakdownVoltage, 1e-6));
        QVERIFY(Near(ShownNumber("breakdown_temperature_coefficient"), here.TemperatureCoefficient * 1e3, 1e-6));
        QVERIFY(here.TemperatureCoefficient > 0);
        QCOMPARE(Page().findChild<QLabel*>("breakdown_mechanism")->text(), QStringLiteral("なだれ降伏"));
        // The BV mark on the current chart and on the doping chart.
        QCustomPlot& iv = Page().ChartPlot(static_cast<int>(BreakdownChart::CurrentVoltage));
        QCOMPARE(iv.graph(2)->dataCount(), 1);
        QVERIFY(Near(iv.graph(2)->data()->constBegin()->key, here.Result.BreakdownVoltage, 1e-9));
        QCustomPlot& doping = Page().ChartPlot(static_cast<int>(BreakdownChart::AgainstDoping));
        QCOMPARE(doping.graph(0)->dataCount(), 9);
        QVERIFY(Near(doping.graph(3)->data()->constBegin()->key, 1e16, 1e-9));
        QCustomPlot& field = Page().ChartPlot(static_cast<int>(BreakdownChart::FieldProfile));
        double peak = 0;
        for (auto it = field.graph(0)->data()->constBegin(); it != field.graph(0)->data()->constEnd(); ++it)
            peak = std::max(peak, it->value);
        QVERIFY(Near(peak, field.graph(1)->data()->constBegin()->value, 0.25));
        const std::vector<AnalysisPage::ValuesFile> files = Page().ValuesFiles();
        QCOMPARE(files.size(), std::size_t{2});
        QCOMPARE(files[0].Name, QStringLiteral("breakdown.csv"));
        QCOMPARE(files[1].Name, QStringLiteral("breakdown-voltage-doping.csv"));
    }

    // The first sweep runs until it is cancelled: the second run cancels it
    // and only the second is shown; a failure then keeps its curves.
    void aNewerRunCancelsAndAFailureKeepsTheCurves()
    {
        std::atomic<int> calls{0};
        std::atomic<bool> firstCancelled{false};
        std::atomic<bool> fail{false};
        OpenPage();
        Page().Solving().SetSolver([&](const BreakdownRequest& request, const std::atomic<bool>& cancelled)
                                       -> std::optional<BreakdownPageRun> {
            if (++calls == 1) {
                while (!cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                firstCancelled = true;
                return std::nullopt;
            }
            if (fail) throw BandwellError("失敗", {});
            BreakdownPageRun run;
            run.Request = request;
            run.Analysis.Result.BreakdownVoltage = 42.0;
            return run;
        });
        SetInput("EditDonorDensity", "1e15");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(calls.load() == 1, SolveTimeout);
        SetInput("EditDonorDensity", "2e15");
        Calculate();
        QVERIFY(WaitForSweep(2e15));
        QVERIFY(firstCancelled);
        QCOMPARE(calls.load(), 2);
        QCOMPARE(ShownNumber("breakdown_voltage"), 42.0);
        fail = true;
        SetInput("EditDonorDensity", "3e15");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!Page().Message().isEmpty(), SolveTimeout);
        QVERIFY(Page().ShowsPreviousInputs());
        QCOMPARE(ShownNumber("breakdown_voltage"), 42.0);
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    BreakdownPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BreakdownPageTest.moc"
