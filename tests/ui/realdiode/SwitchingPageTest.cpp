// The real junction window's switching page against the main window that
// feeds it and against the transient it shows: it runs the main window's
// junction only while it is shown, in the circuit set on it; its numbers are
// those of a run made here, its charts hold i(t) from I_F to the reverse
// current with t_s marked where the junction voltage crosses 0 V, Q(t)
// starting at the stored charge, and eight minority-carrier profiles on a
// logarithmic axis; a new circuit runs again; Reset empties it; a save of
// everything carries switching-values.txt.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "NumberText.h"
#include "realdiode/AnalysisCharts.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "realdiode/SwitchingPage.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>

namespace {

constexpr int SolveTimeout = 120000;  // ms, for a loaded machine; no test measures time

bool Near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

}  // namespace

class SwitchingPageTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void Calculate() { QTest::mouseClick(window_->findChild<QPushButton*>("ButtonCalcuationIV"), Qt::LeftButton); }
    RealDiodeLink& Link() { return window_->RealDiode(); }
    TFormRealDiode& Window()
    {
        TFormRealDiode* real = Link().Window();
        if (!real) qFatal("the real junction window is not open");
        return *real;
    }
    SwitchingPage& Page() { return Window().Switching(); }
    QDoubleSpinBox& Box(const char* name) { return *Page().findChild<QDoubleSpinBox*>(name); }
    bool WaitForRun(const SwitchingCircuit& circuit)
    {
        return QTest::qWaitFor(
            [&] {
                const SwitchingShown* shown = Page().Shown();
                return !Page().Solving().Busy() && shown && shown->Request.Circuit.Resistance == circuit.Resistance &&
                       shown->Request.Circuit.SourceBefore == circuit.SourceBefore &&
                       shown->Request.Circuit.SourceAfter == circuit.SourceAfter;
            },
            SolveTimeout);
    }
    const ShownValue& Value(const char* key)
    {
        for (const ShownValue& v : Page().ShownValues())
            if (v.Key == key) return v;
        qFatal("no value %s", key);
    }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // The third tab, after 小信号; before any run its placeholders, empty
    // charts that explain themselves, and the default circuit.
    void aTabAfterTheSmallSignalPage()
    {
        Link().Open();
        QCOMPARE(Window().Pages().widget(2), &Page());
        QCOMPARE(Window().Pages().tabText(2), QStringLiteral("過渡"));
        QCOMPARE(Box("EditSourceBefore").value(), 1.0);
        QCOMPARE(Box("EditSourceAfter").value(), -1.0);
        QCOMPARE(Box("EditResistance").value(), 1000.0);
        QVERIFY(!Page().Shown());
        for (const char* key : {"storage_time", "recovery_time", "stored_charge", "kingston_storage_time"})
            QCOMPARE(Page().findChild<QLabel*>(key)->text(), QStringLiteral("—"));
        for (int k = 0; k < SwitchingPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) QCOMPARE(plot.graph(g)->dataCount(), 0);
            auto* title = Page().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
    }

    // Shown after a calculation, the page runs its junction in the circuit
    // set: the numbers are a run's made here; i(t) starts at I_F and steps to
    // −I_R; t_s is marked on the current where v(t) crosses 0 V; Q(t) starts
    // at the stored charge; eight profiles on a logarithmic axis, the first
    // holding the most carriers.
    void runsTheMainWindowsJunction()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
        Calculate();
        const SwitchingCircuit circuit;
        QVERIFY(WaitForRun(circuit));
        const SwitchingRun here =
            RunSwitching(LongJunction(MaterialConstants{}, 1e21, 1e21, 1e-6), circuit, false);
        const SwitchingFigures& f = here.Figures;
        QVERIFY(Near(ParseNumberText(Value("storage_time").Text), f.StorageTime * 1e9, 1e-9));
        QVERIFY(Near(ParseNumberText(Value("recovery_time").Text), f.RecoveryTime * 1e9, 1e-9));
        QVERIFY(Near(ParseNumberText(Value("forward_current").Text), f.ForwardCurrent * 1e3, 1e-9));
        // Four digits shown, the full text in the tooltip.
        auto* label = Page().findChild<QLabel*>("storage_time");
        QCOMPARE(label->toolTip(), QString::fromStdString(Value("storage_time").Text));

        QCustomPlot& iv = Page().ChartPlot(0);
        QVERIFY(Near(iv.graph(0)->data()->constBegin()->value, f.ForwardCurrent * 1e3, 1e-6));
        QCOMPARE(iv.graph(2)->dataCount(), 1);
        const double markedAt = iv.graph(2)->data()->constBegin()->key;
        QVERIFY(Near(markedAt, f.StorageTime * 1e6, 1e-9));
        // The junction voltage on the right axis changes sign at t_s.
        double before = NAN, after = NAN;
        for (auto it = iv.graph(4)->data()->constBegin(); it != iv.graph(4)->data()->constEnd(); ++it) {
            if (it->key < markedAt) before = it->value;
            else if (std::isnan(after)) after = it->value;
        }
        QVERIFY(before > 0 && after <= 0);
        QCOMPARE(iv.graph(4)->valueAxis(), iv.yAxis2);

        QCustomPlot& charge = Page().ChartPlot(1);
        QVERIFY(Near(charge.graph(0)->data()->constBegin()->value, f.StoredCharge * 1e12, 1e-6));

        QCustomPlot& profiles = Page().ChartPlot(2);
        QCOMPARE(profiles.graphCount() >= SwitchingProfileCount, true);
        QCOMPARE(profiles.yAxis->scaleType(), QCPAxis::stLogarithmic);
        auto largest = [&](int g) {
            double m = 0;
            for (auto it = profiles.graph(g)->data()->constBegin(); it != profiles.graph(g)->data()->constEnd(); ++it)
                m = std::max(m, it->value);
            return m;
        };
        for (int g = 0; g < SwitchingProfileCount; ++g) QVERIFY(profiles.graph(g)->dataCount() > 10);
        QVERIFY(largest(0) > largest(SwitchingProfileCount - 1));

        const std::vector<AnalysisPage::ValuesFile> files = Page().ValuesFiles();
        QCOMPARE(files.size(), std::size_t(1));
        QCOMPARE(files[0].Name, QStringLiteral("switching-values.txt"));
        QVERIFY(QString::fromStdString(files[0].Text).contains("storage_time\t"));
    }

    // A new resistance runs the transient again with it: I_F falls with R.
    void aNewCircuitRunsAgain()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
        Calculate();
        QVERIFY(WaitForRun(SwitchingCircuit{}));
        const double forward = ParseNumberText(Value("forward_current").Text);
        Box("EditResistance").setValue(2000);
        QVERIFY(WaitForRun(SwitchingCircuit{1.0, -1.0, 2000.0}));
        QVERIFY(ParseNumberText(Value("forward_current").Text) < 0.7 * forward);
    }
};

QTEST_MAIN(SwitchingPageTest)
#include "SwitchingPageTest.moc"
