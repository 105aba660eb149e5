// The real junction window against the main window that feeds it: its DC
// page's charts hold the solver's curves, its switch changes the physics, a
// newer run replaces an older solve, a failed solve keeps the last good
// curves, Reset empties it, it solves only while shown, and its charts leave
// the program with everything else. The pages' contract itself against a
// stand-in page: the page shown solves, another when it is shown.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "charts/ChartLegend.h"
#include "charts/ChartNavigator.h"
#include "charts/PinnedRun.h"
#include "charts/ChartValueTracer.h"
#include "charts/ContactsAxis.h"
#include "conditions/ConditionsLink.h"
#include "CurrentVoltage.h"
#include "DriftDiffusionSolver.h"
#include "DriftDiffusionSweep.h"
#include "Material.h"
#include "details/JunctionDetailsLink.h"
#include "NumberText.h"
#include "PotentialProfile.h"
#include "realdiode/AnalysisCharts.h"
#include "realdiode/AnalysisPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/ModelsGroup.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "export/ResultsOut.h"
#include "WindowPaintEnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int SolveTimeout = 60000;  // ms, for a loaded machine; no test measures time

// The solver's inputs for the window's texts (cm^-3, 1 mm²).
DriftDiffusionInputs InputsOf(double donorCm3, double acceptorCm3)
{
    return LongJunction(MaterialConstants{}, donorCm3 * 1e6, acceptorCm3 * 1e6, 1e-6);
}

// The ideal diode of the solved sides: the long diode's current with each
// side's minority current times coth(W′/L), W′ the side's length less its
// depletion width at the bias (Shockley's short-base diode; within 1E-4 of
// the long diode's at the sides of 5 L, and that from W′ = 5 L on).
double IdealCurrentAt(const DriftDiffusionInputs& inputs, double bias)
{
    const MaterialConstants& c = inputs.Constants;
    JunctionParameters p;
    p.DonorDensity = inputs.DonorDensity;
    p.AcceptorDensity = inputs.AcceptorDensity;
    p.JunctionArea = inputs.JunctionArea;
    physics::ComputeDiffusionPotential(c, p);
    p.Bias = bias;
    JunctionResults r;
    physics::ComputeOperatingPoint(c, p, r);
    physics::ComputeDepletionWidths(c, p, r);
    // From Vbi on the depletion approximation leaves no depletion region.
    if (!(bias < p.DiffusionPotential)) r.DepletionWidthN = r.DepletionWidthP = 0.0;
    const auto factor = [](double neutral, double length) {
        return neutral >= 5 * length ? 1.0 : 1 / std::tanh(neutral / length);
    };
    const double holes = c.HoleDiffusionCoefficient / c.HoleDiffusionLength / p.DonorDensity;
    const double electrons = c.ElectronDiffusionCoefficient / c.ElectronDiffusionLength / p.AcceptorDensity;
    const double shortBase = (holes * factor(inputs.LengthN - r.DepletionWidthN, c.HoleDiffusionLength) +
                              electrons * factor(inputs.LengthP - r.DepletionWidthP, c.ElectronDiffusionLength)) /
                             (holes + electrons);
    return r.TotalCurrent * shortBase;
}

bool Near(double actual, double expected, double relative, double absolute)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected) + absolute;
}

// Graph g of a plot as (x, y) pairs.
std::vector<std::pair<double, double>> PointsOf(QCustomPlot& plot, int g)
{
    std::vector<std::pair<double, double>> points;
    for (auto it = plot.graph(g)->data()->constBegin(); it != plot.graph(g)->data()->constEnd(); ++it)
        points.emplace_back(it->key, it->value);
    return points;
}

// A page without charts that records what the window and the contract ask
// of it, in place of solving.
const std::vector<AnalysisChartRow> NoCharts;

class CountingPage : public AnalysisPage {
public:
    CountingPage() : AnalysisPage(NoCharts, {}, nullptr) { (new QHBoxLayout(this))->addWidget(&Charts()); }
    QString Title() const override { return QStringLiteral("counting"); }
    std::vector<ValuesFile> ValuesFiles() const override { return {}; }
    void ChangeSetting() { SettingsChanged(); }

    QList<double> solved;  // the biases of the runs it was asked to solve
    int cancelled = 0;
    int emptied = 0;

protected:
    void Solve(const CompletedRun& run) override { solved << run.Parameters.Bias; }
    void CancelSolve() override { ++cancelled; }
    void ShowNoRun() override { ++emptied; }
    bool ShowsSolution() const override { return !solved.isEmpty(); }
    RunRecord RunOfShown() const override { return {}; }
};

CompletedRun RunAt(double bias)
{
    CompletedRun run;
    run.Parameters.Bias = bias;
    return run;
}

}  // namespace

class RealDiodeWindowTest : public QObject, private MainWindowFixture {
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
    // The DC page, where the solution is shown.
    DirectCurrentPage& Real() { return Window().DirectCurrent(); }

    // Waits until the window shows a solution of this bias and no solve runs.
    bool WaitForSolution(double bias)
    {
        return QTest::qWaitFor(
            [&] {
                const RealDiodeResult* shown = Real().Shown();
                return !Real().Solving().Busy() && shown && shown->Request.Parameters.Bias == bias;
            },
            SolveTimeout);
    }

    // A number of the panel in full: its tooltip, where the label shows four
    // digits; a placeholder as shown.
    QString FullText(const char* key)
    {
        const QLabel& label = *Real().findChild<QLabel*>(key);
        return label.toolTip().isEmpty() ? label.text() : label.toolTip();
    }
    double ShownNumber(const char* key) { return ParseNumberText(FullText(key).toStdString()); }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // The models group belongs to the calculation: its choice goes to the
    // main window, which calculates again and takes densities up to 1E20
    // with it; the solution uses the models and names them, as does
    // numerical-values.txt; beyond 1E18 the ideal curve's constants are
    // noted; a new material brings its own physical set.
    void modelsGroupSetsTheCalculationsModels()
    {
        Link().Open();
        Calculate();
        QVERIFY(WaitForSolution(-1.0));
        QVERIFY(IsTextbook(Real().Shown()->Inputs.Models));
        QVERIFY(Real().findChild<QLabel*>("LabelRealDiodeInputs")->text().contains("教科書モデル"));

        Real().Models().findChild<QRadioButton*>("RadioPhysicalModels")->setChecked(true);
        QVERIFY(window_->Model().Models == PhysicalModels(Material::Silicon));
        QVERIFY(QTest::qWaitFor([&] { return Real().Shown() && !IsTextbook(Real().Shown()->Inputs.Models); },
                                SolveTimeout));
        QVERIFY(WaitForSolution(-1.0));
        QVERIFY(Real().Shown()->Inputs.Models == PhysicalModels(Material::Silicon));
        const QString inputs = Real().findChild<QLabel*>("LabelRealDiodeInputs")->text();
        QVERIFY2(inputs.contains("物理モデル") && inputs.contains("オージェ再結合") && inputs.contains("τn ="),
                 qPrintable(inputs));

        SetInput("EditDonorDensity", "1E19");
        Calculate();
        QCOMPARE(window_->findChild<QLineEdit*>("EditDonorDensity")->text(), QStringLiteral("1E19"));
        QVERIFY(QTest::qWaitFor(
            [&] { return Real().Shown() && Real().Shown()->Request.Parameters.DonorDensity == 1e25; }, SolveTimeout));
        QVERIFY(WaitForSolution(-1.0));
        const QString notes = Real().findChild<QLabel*>("LabelRealDiodeNote")->text();
        QVERIFY2(notes.contains("1E18 cm^-3 を超える"), qPrintable(notes));
        QTemporaryDir folder;
        Link().SaveValuesInto(folder.path());
        QFile saved(folder.filePath("numerical-values.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray file = saved.readAll();
        QVERIFY(file.contains("models\tmobility=doping lifetime=doping auger"));
        QVERIFY(file.contains("ionised_donor_fraction\t"));
        QVERIFY(file.contains("note_ideal_beyond_its_constants\t"));

        // Back to the textbook: 1E19 is brought to 1E18 at the calculation that follows.
        Real().Models().findChild<QRadioButton*>("RadioTextbookModels")->setChecked(true);
        QVERIFY(IsTextbook(window_->Model().Models));
        QCOMPARE(window_->findChild<QLineEdit*>("EditDonorDensity")->text(), QStringLiteral("1E18"));

        Real().Models().findChild<QRadioButton*>("RadioPhysicalModels")->setChecked(true);
        window_->Conditions().Apply({Material::Germanium, 300});
        QVERIFY(window_->Model().Models == PhysicalModels(Material::Germanium));
        QVERIFY(!window_->Model().Models.FieldMobility);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return Real().Shown() && !Real().Solving().Busy() &&
                       Real().Shown()->Inputs.Substance == Material::Germanium;
            },
            SolveTimeout));
        QVERIFY(Real().Message().isEmpty());
    }

    void opensOnCtrlRAndFromEveryChartMenu()
    {
        QVERIFY(!Link().Window());  // not created at start-up
        QAction& action = Link().OpenAction();
        QCOMPARE(action.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY(window_->Results().ChartMenuActions().contains(&action));
        // Beside the details' entry.
        const QList<QAction*>& entries = window_->Results().ChartMenuActions();
        QCOMPARE(entries.indexOf(&action), entries.indexOf(&window_->JunctionDetails().OpenAction()) + 1);

        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(Link().Window());
        QVERIFY(Window().isWindow());
        QVERIFY(!Window().parentWidget());
        QCOMPARE(Window().windowTitle(), QStringLiteral("実際の接合（数値解）"));
        QVERIFY(!Window().testAttribute(Qt::WA_QuitOnClose));
        // DC first and shown, small signal, switching, breakdown, light and the circuit
        // model beside it (their own suites).
        QCOMPARE(Window().Pages().count(), 6);
        QCOMPARE(Window().Pages().widget(0), &Real());
        QCOMPARE(Window().Pages().tabText(0), QStringLiteral("直流"));
        QCOMPARE(Window().Pages().tabText(1), QStringLiteral("小信号"));
        QCOMPARE(Window().Pages().tabText(2), QStringLiteral("過渡"));
        QCOMPARE(Window().Pages().tabText(3), QStringLiteral("降伏"));
        QCOMPARE(Window().Pages().tabText(4), QStringLiteral("光"));
        QCOMPARE(Window().Pages().tabText(5), QStringLiteral("回路モデル"));
        QVERIFY(Real().isVisible());
        QVERIFY(Window().Pages().tabBar()->isVisible());
        // Before any run: placeholders and empty charts, nothing solving.
        QVERIFY(!Real().Shown());
        QVERIFY(!Real().Solving().Busy());
        QCOMPARE(Real().findChild<QLabel*>("numerical_current")->text(), QStringLiteral("—"));
        // Every chart explains itself in its title's tooltip.
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k) {
            QCustomPlot& plot = Real().ChartPlot(k);
            auto* title = Real().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
    }

    // The tabs add nothing around the pages but their bar: each page fills
    // the window's inside below it, the window as large as its largest page
    // asks and the bar.
    void pagesFillTheWindowBelowTheirTabs()
    {
        TFormRealDiode window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect inside = window.rect().marginsRemoved(window.layout()->contentsMargins());
        const QTabBar& bar = *window.Pages().tabBar();
        QVERIFY(bar.isVisible());
        QSize largest;
        for (int i = 0; i < window.Pages().count(); ++i) {
            window.Pages().setCurrentIndex(i);
            QWidget& page = *window.Pages().widget(i);
            // The wrapped labels make the height depend on the width.
            QVERIFY(page.hasHeightForWidth());
            largest = largest.expandedTo(page.sizeHint());
            const QRect placed(page.mapTo(&window, QPoint(0, 0)), page.size());
            QCOMPARE(placed.left(), inside.left());
            QCOMPARE(placed.right(), inside.right());
            QCOMPARE(placed.bottom(), inside.bottom());
            QVERIFY(placed.top() >= bar.mapTo(&window, QPoint(0, bar.height())).y());
        }
        QVERIFY(window.sizeHint().width() >= largest.width());
        QVERIFY(window.sizeHint().height() >= largest.height() + bar.sizeHint().height());
    }

    void chartsHoldTheSolversCurves_data()
    {
        QTest::addColumn<double>("donor");
        QTest::addColumn<double>("acceptor");
        QTest::addColumn<double>("bias");
        for (double bias : {-1.0, 0.3, 0.55}) {
            const QByteArray at = QByteArray::number(bias);
            QTest::newRow("defaults at " + at) << 1e15 << 1e15 << bias;
            QTest::newRow("p+n at " + at) << 1e15 << 1e18 << bias;
            QTest::newRow("n+p at " + at) << 1e18 << 1e15 << bias;
        }
    }

    void chartsHoldTheSolversCurves()
    {
        QFETCH(double, donor);
        QFETCH(double, acceptor);
        QFETCH(double, bias);
        SetInput("EditDonorDensity", QString::number(donor));
        SetInput("EditAcceptorDensity", QString::number(acceptor));
        SetInput("EditBias", QString::number(bias));
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(bias));

        const DriftDiffusionInputs inputs = InputsOf(donor, acceptor);
        const std::vector<double> biases = SweepBiases(SweepForwardEnd);
        const std::vector<double> currents = SweepCurrents(inputs, biases);
        const DriftDiffusionSolution direct = SolveDriftDiffusion(inputs, bias);
        const double is = -IdealCurrentAt(inputs, -1.0);

        // I–V: every sweep point away from 0 V, numerical and ideal magnitudes.
        QCustomPlot& iv = Real().ChartPlot(0);
        const auto numerical = PointsOf(iv, 0);
        const auto ideal = PointsOf(iv, 1);
        QCOMPARE(numerical.size(), biases.size() - 1);
        QCOMPARE(ideal.size(), biases.size() - 1);
        for (std::size_t i = 0, k = 0; i < biases.size(); ++i) {
            if (std::fabs(biases[i]) < 1e-3) continue;
            QCOMPARE(numerical[k].first, biases[i]);
            QVERIFY2(Near(numerical[k].second, std::fabs(currents[i]), 1e-6, 1e-6 * is),
                     qPrintable(QStringLiteral("I at %1 V").arg(biases[i])));
            QVERIFY2(Near(ideal[k].second, std::fabs(IdealCurrentAt(inputs, biases[i])), 1e-12, 0),
                     qPrintable(QStringLiteral("ideal I at %1 V: %2 against %3")
                                    .arg(biases[i])
                                    .arg(ideal[k].second, 0, 'g', 17)
                                    .arg(std::fabs(IdealCurrentAt(inputs, biases[i])), 0, 'g', 17)));
            ++k;
        }
        // The operating point on both curves.
        QCOMPARE(iv.graph(2)->dataCount(), 1);
        QVERIFY(Near(iv.graph(2)->data()->at(0)->value, std::fabs(direct.Current), 1e-6, 1e-6 * is));
        QVERIFY(Near(iv.graph(3)->data()->at(0)->value, std::fabs(IdealCurrentAt(inputs, bias)), 1e-12, 0));
        QVERIFY(Near(ShownNumber("numerical_current"), direct.Current, 1e-6, 1e-6 * is));

        // The local ideality factor at the bias, n = (V₊ − V₋)/((kT/q)·ln(F₊/F₋))
        // with F = I/(1 − e^(−V/Vt)), the current less its reverse part, of the
        // sweep's currents 10 mV either side: on the panel, and on the
        // n(V) chart where its curve passes the bias and the operating point
        // marks it; no value and no point without forward current.
        QCustomPlot& ideality = Real().ChartPlot(1);
        const QString idealityText = FullText("ideality_factor");
        if (bias > 0) {
            std::size_t k = 0;
            while (k < biases.size() && std::fabs(biases[k] - bias) > 1e-9) ++k;
            QVERIFY(k > 0 && k + 1 < biases.size());
            const MaterialConstants& c = inputs.Constants;
            const double vt = c.BoltzmannConstant * c.Temperature / c.ElementaryCharge;
            const auto forwardPart = [&](std::size_t i) { return currents[i] / (1 - std::exp(-biases[i] / vt)); };
            const double n = (biases[k + 1] - biases[k - 1]) / (vt * std::log(forwardPart(k + 1) / forwardPart(k - 1)));
            QVERIFY2(Near(ParseNumberText(idealityText.toStdString()), n, 1e-6, 0),
                     qPrintable(idealityText + QStringLiteral(" against %1").arg(n)));
            int onCurve = 0;
            for (const auto& [x, y] : PointsOf(ideality, 2))
                if (std::fabs(x - bias) < 1e-9) {
                    ++onCurve;
                    QVERIFY2(Near(y, n, 1e-6, 0), qPrintable(QStringLiteral("n(V) %1 against %2").arg(y).arg(n)));
                }
            QCOMPARE(onCurve, 1);
            const auto marked = PointsOf(ideality, 3);
            QCOMPARE(marked.size(), std::size_t(1));
            QCOMPARE(marked[0].first, bias);
            QVERIFY(Near(marked[0].second, n, 1e-6, 0));
        } else {
            QCOMPARE(idealityText, QStringLiteral("—"));
            QCOMPARE(ideality.graph(3)->dataCount(), 0);
        }
        if (donor == acceptor && bias < 0.5) {
            // The width read from the majority-carrier deficit: the ideal W less
            // the Boltzmann tails, W·√(1 − 2·Vt/(Vbi − V)).
            JunctionParameters ideal;
            ideal.DonorDensity = inputs.DonorDensity;
            ideal.AcceptorDensity = inputs.AcceptorDensity;
            physics::ComputeDiffusionPotential(inputs.Constants, ideal);
            ideal.Bias = bias;
            JunctionResults widths;
            physics::ComputeDepletionWidths(inputs.Constants, ideal, widths);
            const double vt = physics::ThermalVoltage(inputs.Constants);
            const double expected = (widths.DepletionWidthN + widths.DepletionWidthP) * 1e6 *
                                    std::sqrt(1 - 2 * vt / (ideal.DiffusionPotential - bias));
            QVERIFY(Near(ShownNumber("numerical_depletion_width"), expected, 0.01, 0));
        }

        // Profiles at the bias, node by node.
        const auto n = PointsOf(Real().ChartPlot(2), 2);
        const auto p = PointsOf(Real().ChartPlot(2), 3);
        const auto ec = PointsOf(Real().ChartPlot(3), 4);
        const auto efn = PointsOf(Real().ChartPlot(3), 6);
        const auto efp = PointsOf(Real().ChartPlot(3), 7);
        const auto field = PointsOf(Real().ChartPlot(4), 2);
        const auto total = PointsOf(Real().ChartPlot(5), 2);
        QCOMPARE(n.size(), direct.Position.size());
        double largestJ = 0;
        for (std::size_t i = 0; i < direct.Position.size(); ++i)
            largestJ = std::max(largestJ, std::fabs(direct.ElectronCurrent[i] + direct.HoleCurrent[i]) / 1e4);
        double largestE = 0;
        for (double e : direct.ElectricField) largestE = std::max(largestE, std::fabs(e) / 100);
        for (std::size_t i = 0; i < direct.Position.size(); ++i) {
            QCOMPARE(n[i].first, direct.Position[i] * 1e6);
            QVERIFY(Near(n[i].second, direct.ElectronDensity[i] / 1e6, 1e-6, 0));
            QVERIFY(Near(p[i].second, direct.HoleDensity[i] / 1e6, 1e-6, 0));
            QVERIFY(Near(ec[i].second, direct.ConductionBandEdge[i], 0, 1e-9));
            QVERIFY(Near(efn[i].second, direct.ElectronQuasiFermi[i], 0, 1e-9));
            QVERIFY(Near(efp[i].second, direct.HoleQuasiFermi[i], 0, 1e-9));
            QVERIFY(Near(field[i].second, direct.ElectricField[i] / 100, 1e-6, 1e-9 * largestE));
            QVERIFY(Near(total[i].second, (direct.ElectronCurrent[i] + direct.HoleCurrent[i]) / 1e4, 1e-6,
                         1e-6 * largestJ));
        }

        // The peak field on the panel is the largest |E| of the solution, in
        // V/cm. Where both sides are depleted over many Debye lengths it is the
        // depletion approximation's Emax = √(2q(Vbi − V − 2kT/q)/ε · NaNd/(Na + Nd))
        // with the tails' 2kT/q (Sze, Physics of Semiconductor Devices, eq.
        // 2.1.30), to within the mesh step over W at the kink of E (2 %).
        QVERIFY(Near(ShownNumber("peak_field"), largestE, 1e-6, 0));
        if (donor == acceptor && bias < 0.5) {
            const MaterialConstants& c = inputs.Constants;
            const double vt = c.BoltzmannConstant * c.Temperature / c.ElementaryCharge;
            const double vbi = vt * std::log(inputs.AcceptorDensity * inputs.DonorDensity /
                                             (c.IntrinsicDensity * c.IntrinsicDensity));
            const double epsilon = c.RelativePermittivity * c.VacuumPermittivity;
            const double reduced = inputs.AcceptorDensity * inputs.DonorDensity / (inputs.AcceptorDensity + inputs.DonorDensity);
            const double emax = std::sqrt(2 * c.ElementaryCharge * (vbi - bias - 2 * vt) / epsilon * reduced) / 100;
            QVERIFY2(Near(ShownNumber("peak_field"), emax, 0.02, 0),
                     qPrintable(QStringLiteral("%1 V/cm against %2").arg(ShownNumber("peak_field")).arg(emax)));
        }
    }

    void depletionRecombinationSwitch()
    {
        SetInput("EditBias", "0.1");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.1));
        const double everywhere01 = Real().Shown()->AtBias.Current;

        auto* recombination = Real().findChild<QCheckBox*>("CheckDepletionRecombination");
        recombination->setChecked(false);  // applied at once
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !Real().Solving().Busy() &&
                       Real().Shown()->Inputs.Recombination == RecombinationRegion::OutsideIdealDepletion;
            },
            SolveTimeout));
        const double outside01 = Real().Shown()->AtBias.Current;
        QCOMPARE(ShownNumber("numerical_current"), ParseNumberText(FormatNumberText(outside01)));
        // Recombination in the depletion region carries about half the current at 0.1 V.
        QVERIFY2(outside01 < everywhere01 * 2 / 3, qPrintable(QStringLiteral("%1 vs %2").arg(outside01).arg(everywhere01)));

        // A later run keeps the switch.
        SetInput("EditBias", "0.4");
        Calculate();
        QVERIFY(WaitForSolution(0.4));
        QCOMPARE(Real().Shown()->Inputs.Recombination, RecombinationRegion::OutsideIdealDepletion);
        const double outside04 = Real().Shown()->AtBias.Current;
        recombination->setChecked(true);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return !Real().Solving().Busy() && Real().Shown()->Inputs.Recombination == RecombinationRegion::Everywhere;
            },
            SolveTimeout));
        const double everywhere04 = Real().Shown()->AtBias.Current;
        // At 0.4 V diffusion in the neutral regions carries nearly all of it.
        QVERIFY2(std::fabs(outside04 / everywhere04 - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 vs %2").arg(outside04).arg(everywhere04)));
    }

    // A press shows the main charts first: the solve starts after the main
    // window has painted them, press after press, with the event loop as
    // busy as it can be.
    void solveStartsAfterTheMainChartsArePainted()
    {
        Link().Open();
        int replotted = 0;
        const QObject scope;  // ends the connections with this test function
        for (const char* name : {"ChartIV", "ChartLnIV", "ChartEnergyBand", "ChartVoltage"})
            connect(window_->findChild<QCustomPlot*>(name), &QCustomPlot::afterReplot, &scope, [&replotted] { ++replotted; });
        QList<bool> solvingAtPaintEnd;
        WindowPaintEnd watch(*window_, [&] {
            if (replotted == 4) solvingAtPaintEnd << Real().Solving().Busy();
        });
        for (const char* bias : {"0.3", "0.3", "0.5", "-1", "-1", "0.2", "0.2", "0.4"}) {
            SetInput("EditBias", QString::fromUtf8(bias));
            replotted = 0;
            solvingAtPaintEnd.clear();
            window_->findChild<QPushButton*>("ButtonCalcuationIV")->click();
            QElapsedTimer waited;
            waited.start();
            while (solvingAtPaintEnd.isEmpty() && waited.elapsed() < SolveTimeout) QCoreApplication::processEvents();
            QCOMPARE(solvingAtPaintEnd, QList<bool>({false}));
            QVERIFY(WaitForSolution(QString::fromUtf8(bias).toDouble()));
        }
    }

    void newerRunLeavesOnlyTheNewerResult()
    {
        std::atomic<bool> release{false};
        std::atomic<int> calls{0};
        std::atomic<bool> firstCancelled{false};
        std::atomic<const std::atomic<bool>*> firstFlag{nullptr};
        Link().Open();
        // The first solve blocks until released and then finishes anyway,
        // as a solver that looks at its flag too late would.
        Real().Solving().SetSolver([&](const RealDiodeRequest& request, const std::atomic<bool>& cancelled,
                                       const SolveProgress& progress) {
            if (++calls == 1) {
                firstFlag = &cancelled;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                firstCancelled = cancelled.load();
            }
            const std::atomic<bool> never{false};
            return SolveRealDiode(request, never, progress);
        });
        QList<double> solved;
        const QObject scope;  // ends the connection with this test function
        connect(&Real().Solving(), &RealDiodeSolving::Solved, &scope,
                [&solved](std::shared_ptr<const RealDiodeShown> shown) { solved << shown->Result.Request.Parameters.Bias; });

        SetInput("EditBias", "0.3");
        Calculate();
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, SolveTimeout);
        // A slow solve shows its progress.
        QTRY_VERIFY_WITH_TIMEOUT(Real().ProgressShown(), SolveTimeout);

        SetInput("EditBias", "0.5");
        Calculate();  // the solve starts once the main charts are redrawn
        // The newer request cancels the older solve, which is still blocked.
        QTRY_VERIFY_WITH_TIMEOUT(firstFlag.load() && firstFlag.load()->load(), SolveTimeout);
        QCOMPARE(calls.load(), 1);
        release = true;
        QVERIFY(WaitForSolution(0.5));
        QVERIFY(firstCancelled);
        QCOMPARE(calls.load(), 2);
        QCOMPARE(solved, QList<double>({0.5}));
        QVERIFY(!Real().ProgressShown());
        QCOMPARE(Real().Shown()->Request.Parameters.Bias, 0.5);
    }

    void failedSolveKeepsTheLastGoodCurves()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.3));
        const auto densities = PointsOf(Real().ChartPlot(2), 2);
        const QString current = Real().findChild<QLabel*>("numerical_current")->text();
        QVERIFY(Real().Message().isEmpty());
        QVERIFY(!Real().ShowsPreviousInputs());

        Real().Solving().SetSolver(
            [](const RealDiodeRequest& request, const std::atomic<bool>&, const SolveProgress&)
                -> std::optional<RealDiodeResult> { throw ConvergenceError(request.Parameters.Bias, 3.5); });
        SetInput("EditBias", "0.55");
        Calculate();
        QTRY_VERIFY_WITH_TIMEOUT(!Real().Message().isEmpty(), SolveTimeout);
        QVERIFY(!Real().Solving().Busy());
        // In Japanese, naming the bias, and saying what is shown.
        QVERIFY2(Real().Message().contains(QStringLiteral("印加電圧 0.55 V")), qPrintable(Real().Message()));
        QVERIFY(Real().Message().contains(QStringLiteral("収束しません")));
        QVERIFY(Real().Message().contains(QStringLiteral("前の入力")));
        QVERIFY(Real().ShowsPreviousInputs());
        QCOMPARE(Real().Shown()->Request.Parameters.Bias, 0.3);
        QVERIFY(PointsOf(Real().ChartPlot(2), 2) == densities);
        QCOMPARE(Real().findChild<QLabel*>("numerical_current")->text(), current);

        // The next good solve clears the mark.
        Real().Solving().SetSolver(SolveRealDiode);
        SetInput("EditBias", "0.2");
        Calculate();
        QVERIFY(WaitForSolution(0.2));
        QVERIFY(Real().Message().isEmpty());
        QVERIFY(!Real().ShowsPreviousInputs());
    }

    // Gallium arsenide at the defaults has Vbi ≈ 1.035 V: the window's bias
    // reaches 1.03 V, and at 0.9 V the operating point lies on the voltage
    // charts, past the 0.8 V where the sweep of silicon ends.
    void voltageChartsReachTheBiasLimit()
    {
        window_->Conditions().Set({Material::GalliumArsenide, 300});
        SetInput("EditBias", "0.9");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.9));
        for (int k : {0, 1}) {
            QCustomPlot& plot = Real().ChartPlot(k);
            const QCPRange home = ChartNavigator::Of(plot).BottomHomeRange();
            QVERIFY2(home.upper >= 1.03 - 1e-9, qPrintable(QString::number(home.upper)));
            QVERIFY(plot.xAxis->range().contains(0.9));
        }
        // The solid I–V curve passes through the operating point.
        bool onCurve = false;
        for (const auto& [v, i] : PointsOf(Real().ChartPlot(0), 0))
            onCurve = onCurve || (std::fabs(v - 0.9) < 1e-9 && Near(i, std::fabs(Real().Shown()->AtBias.Current), 1e-12, 0));
        QVERIFY(onCurve);
    }

    // Sides of 1 µm at the defaults: the depletion region of about ±1 µm at
    // −1 V reaches both contacts, that of ±0.44 µm at 0.3 V does not; a side
    // of 0.5 µm is under five Debye lengths (0.65 µm) and is refused.
    void shortSidesAreNotedOrRefused()
    {
        SetInput("EditBias", "-1");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(-1));
        auto* lengthP = Real().findChild<QDoubleSpinBox*>("EditLengthP");
        auto* lengthN = Real().findChild<QDoubleSpinBox*>("EditLengthN");
        lengthP->setValue(1);
        lengthN->setValue(1);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const RealDiodeResult* shown = Real().Shown();
                return !Real().Solving().Busy() && shown && shown->Inputs.LengthP == 1e-6 && shown->Inputs.LengthN == 1e-6;
            },
            SolveTimeout));
        auto* note = Real().findChild<QLabel*>("LabelRealDiodeNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->text().contains(QStringLiteral("リーチスルー")), qPrintable(note->text()));
        // The saved numbers carry the note too.
        QTemporaryDir folder;
        Link().SaveValuesInto(folder.path());
        QFile saved(folder.filePath("numerical-values.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\nnote_reach_through\t"));

        SetInput("EditBias", "0.3");
        Calculate();
        QVERIFY(WaitForSolution(0.3));
        QVERIFY(!note->isVisible());
        QVERIFY(Real().ShownNotes().empty());

        lengthP->setValue(0.5);
        QTRY_VERIFY_WITH_TIMEOUT(!Real().Message().isEmpty(), SolveTimeout);
        QVERIFY2(Real().Message().contains(QStringLiteral("デバイ長")), qPrintable(Real().Message()));
        QVERIFY(Real().Message().contains(QStringLiteral("Wp 0.5 µm")));
        QVERIFY(Real().ShowsPreviousInputs());
    }

    void resetEmptiesTheWindowAndDropsTheSolve()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.3));

        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QVERIFY(!Real().Shown());
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k)
            for (int g = 0; g < Real().ChartPlot(k).graphCount(); ++g) QCOMPARE(Real().ChartPlot(k).graph(g)->dataCount(), 0);
        for (const char* key : {"numerical_current", "ideal_current", "current_ratio", "ideality_factor",
                                "numerical_depletion_width", "peak_field"})
            QCOMPARE(Real().findChild<QLabel*>(key)->text(), QStringLiteral("—"));

        // A solve under way at Reset is dropped when it ends.
        std::atomic<bool> release{false};
        std::atomic<int> calls{0};
        Real().Solving().SetSolver(
            [&](const RealDiodeRequest& request, const std::atomic<bool>& cancelled, const SolveProgress& progress) {
                ++calls;
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return SolveRealDiode(request, cancelled, progress);
            });
        Calculate();
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, SolveTimeout);
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        release = true;
        QTRY_VERIFY_WITH_TIMEOUT(!Real().Solving().Busy(), SolveTimeout);
        QTest::qWait(100);
        QVERIFY(!Real().Shown());
        QVERIFY(Real().Message().isEmpty());
    }

    // A closed window solves nothing: the runs and switches met while it is
    // hidden are solved once, when it is shown again.
    void solvesOnlyWhileShown()
    {
        Link().Open();
        std::atomic<int> calls{0};
        Real().Solving().SetSolver(
            [&](const RealDiodeRequest& request, const std::atomic<bool>& cancelled, const SolveProgress& progress) {
                ++calls;
                return SolveRealDiode(request, cancelled, progress);
            });
        SetInput("EditBias", "0.3");
        Calculate();
        QVERIFY(WaitForSolution(0.3));
        QCOMPARE(calls.load(), 1);

        Window().close();
        QVERIFY(!Real().isVisible());
        SetInput("EditBias", "0.4");
        Calculate();
        Real().findChild<QCheckBox*>("CheckDepletionRecombination")->setChecked(false);
        SetInput("EditBias", "0.45");
        Calculate();
        // Longer than the wait for the main charts' paint.
        QTest::qWait(600);
        QCOMPARE(calls.load(), 1);
        QVERIFY(!Real().Solving().Busy());
        QCOMPARE(Real().Shown()->Request.Parameters.Bias, 0.3);

        Link().Open();
        QVERIFY(WaitForSolution(0.45));
        QCOMPARE(calls.load(), 2);
        QCOMPARE(Real().Shown()->Inputs.Recombination, RecombinationRegion::OutsideIdealDepletion);
    }

    // The contract of the pages: of two, only the one shown solves a run; the
    // other solves it when it is shown, once; a hidden page drops a solve
    // under way; no page solves while the window is hidden; Reset empties
    // every page and solves nothing.
    void onlyThePageShownSolves()
    {
        QTabWidget tabs;
        auto* first = new CountingPage;
        auto* second = new CountingPage;
        tabs.addTab(first, first->Title());
        tabs.addTab(second, second->Title());
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        const std::vector<AnalysisPage*> pages{first, second};
        const auto runAll = [&pages](const std::optional<CompletedRun>& run) {
            for (AnalysisPage* page : pages) page->SetRun(run);
        };

        runAll(RunAt(0.1));
        QCOMPARE(first->solved, QList<double>({0.1}));
        QCOMPARE(second->solved, QList<double>());
        tabs.setCurrentIndex(1);
        QCOMPARE(second->solved, QList<double>({0.1}));
        tabs.setCurrentIndex(0);
        tabs.setCurrentIndex(1);
        QCOMPARE(first->solved, QList<double>({0.1}));
        QCOMPARE(second->solved, QList<double>({0.1}));

        const int cancelledBefore = first->cancelled;
        runAll(RunAt(0.2));
        QCOMPARE(second->solved, QList<double>({0.1, 0.2}));
        QCOMPARE(first->solved, QList<double>({0.1}));
        QCOMPARE(first->cancelled, cancelledBefore + 1);
        // A setting of the page not shown waits for it too.
        first->ChangeSetting();
        QCOMPARE(first->solved, QList<double>({0.1}));
        tabs.setCurrentIndex(0);
        QCOMPARE(first->solved, QList<double>({0.1, 0.2}));

        tabs.hide();
        runAll(RunAt(0.3));
        QCOMPARE(first->solved, QList<double>({0.1, 0.2}));
        tabs.show();
        QCOMPARE(first->solved, QList<double>({0.1, 0.2, 0.3}));
        QCOMPARE(second->solved, QList<double>({0.1, 0.2}));

        runAll(std::nullopt);
        QCOMPARE(first->emptied, 1);
        QCOMPARE(second->emptied, 1);
        tabs.setCurrentIndex(1);
        QCOMPARE(second->solved, QList<double>({0.1, 0.2}));
    }

    // Ctrl+K keeps the DC page's curves as they are shown, grey under the
    // next run's, in each chart's legend, readout note and CSV; unpinning
    // removes them.
    void pinningKeepsTheCurvesShown()
    {
        SetInput("EditBias", "0.3");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.3));
        std::vector<ChartData> before;
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k) before.push_back(Real().ChartDataOf(k));
        window_->PinCurves();
        SetInput("EditBias", "0.5");
        Calculate();
        QVERIFY(WaitForSolution(0.5));
        const auto pinnedCurves = [this](int k) {
            QList<QCPCurve*> curves;
            QCustomPlot& plot = Real().ChartPlot(k);
            for (int i = 0; i < plot.plottableCount(); ++i)
                if (plot.plottable(i)->layer()->name() == QLatin1String(PinnedRun::LayerName))
                    curves << qobject_cast<QCPCurve*>(plot.plottable(i));
            return curves;
        };
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k) {
            QCustomPlot& plot = Real().ChartPlot(k);
            // One grey curve for each curve of the pinned run that had points, with its points.
            QList<QCPCurve*> curves = pinnedCurves(k);
            int expected = 0;
            for (const NamedCurve& curve : before[static_cast<std::size_t>(k)].Curves) {
                if (curve.Points.empty()) continue;
                QVERIFY2(expected < curves.size(), plot.objectName().toUtf8());
                QCPCurve& drawn = *curves[expected++];
                QCOMPARE(drawn.name(), QString::fromStdString("pinned " + curve.Name));
                QCOMPARE(drawn.dataCount(), static_cast<int>(curve.Points.size()));
                QCOMPARE((drawn.data()->constEnd() - 1)->value, curve.Points.back().Y);
                QCOMPARE(drawn.pen().color() == PinnedRun::Grey() || !drawn.scatterStyle().isNone(), true);
            }
            QCOMPARE(curves.size(), expected);
            const std::vector<ShownLegendEntry> legend = ChartLegendEntries(plot);
            QVERIFY(std::any_of(legend.begin(), legend.end(), [&](const ShownLegendEntry& e) { return e.Curve == curves.front(); }));
            // The file of the chart carries the pinned curves after its own.
            ChartData saved = Real().Charts().DataWithPinned(k);
            QCOMPARE(saved.Curves.size(), 2 * before[static_cast<std::size_t>(k)].Curves.size());
            QCOMPARE(saved.Curves.back().Name, "pinned " + before[static_cast<std::size_t>(k)].Curves.back().Name);
        }
        // The readout names the pinned run's inputs.
        QCustomPlot& iv = Real().ChartPlot(0);
        ChartValueTracer& tracer = *iv.findChild<ChartValueTracer*>();
        const QPointF at(iv.xAxis->coordToPixel(0.4), iv.yAxis->coordToPixel(iv.graph(0)->data()->at(140)->value));
        tracer.MoveTo(at);
        QVERIFY2(tracer.ShownText().contains("V = 0.3 V"), qPrintable(tracer.ShownText()));
        tracer.Hide();

        window_->UnpinCurves();
        for (int k = 0; k < DirectCurrentPage::ChartCount; ++k) {
            QVERIFY(pinnedCurves(k).isEmpty());
            QCOMPARE(Real().Charts().DataWithPinned(k).Curves.size(), before[static_cast<std::size_t>(k)].Curves.size());
        }
    }

    // The chart files of the window record the solver's switches as the
    // command line's do: the side lengths and the recombination.
    void chartFilesRecordTheSolversSwitches()
    {
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(-1));
        Real().findChild<QDoubleSpinBox*>("EditLengthP")->setValue(300.0);
        Real().findChild<QCheckBox*>("CheckDepletionRecombination")->setChecked(false);
        QVERIFY(QTest::qWaitFor([&] { return !Real().Solving().Busy() && Real().Shown() &&
                                             Real().Shown()->Inputs.Recombination ==
                                                 RecombinationRegion::OutsideIdealDepletion; },
                                SolveTimeout));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        window_->Results().SaveEverythingInto(folder.path());
        for (const char* stem : {"numerical-current-voltage-log", "carrier-densities", "currents"}) {
            QFile file(folder.filePath(QStringLiteral("%1.csv").arg(stem)));
            QVERIFY2(file.open(QIODevice::ReadOnly), stem);
            const QString text = QString::fromUtf8(file.readAll());
            QVERIFY2(text.contains("# p side length [um]: 300\r\n"), qPrintable(text.left(600)));
            QVERIFY2(text.contains("# n side length [um]: 1500\r\n"), stem);
            QVERIFY2(text.contains("# recombination: outside the ideal depletion region\r\n"), stem);
        }
    }

    // Out to the contacts, each position chart shows both contacts and
    // gives the depletion region a fair part of its width; its labels read
    // the positions of their ticks and the readout names positions in µm.
    void contactsViewShowsBothContactsAndTheJunction()
    {
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(-1));
        const RealDiodeResult& shown = *Real().Shown();
        const double xp = shown.Ideal.Results.DepletionWidthP * 1e6;
        const double xn = shown.Ideal.Results.DepletionWidthN * 1e6;
        const double lengthP = shown.Inputs.LengthP * 1e6;
        const double lengthN = shown.Inputs.LengthN * 1e6;
        Real().findChild<QCheckBox*>("CheckWholeDevice")->setChecked(true);
        for (int k : {2, 3, 4, 5}) {
            QCustomPlot& plot = Real().ChartPlot(k);
            plot.replot();
            QCPAxis& x = *plot.xAxis;
            const double left = x.coordToPixel(x.range().lower);
            const double right = x.coordToPixel(x.range().upper);
            // The axis from contact to contact.
            QCOMPARE(contacts_axis::Micrometres(x.range().lower), -lengthP);
            QCOMPARE(contacts_axis::Micrometres(x.range().upper), lengthN);
            const auto pixelOf = [&](double micrometres) { return x.coordToPixel(contacts_axis::Coordinate(micrometres)); };
            const double junctionShare = (pixelOf(xn) - pixelOf(-xp)) / (right - left);
            QVERIFY2(junctionShare > 0.15, qPrintable(QString::number(junctionShare)));
            // Ticks at both contacts, each label its tick's position in µm.
            const QVector<double> ticks = x.tickVector();
            const QVector<QString> labels = x.tickVectorLabels();
            QCOMPARE(labels.size(), ticks.size());
            QVERIFY(labels.size() >= 5);
            QVERIFY2(ParseNumberText(labels.front().toStdString()) == -lengthP, qPrintable(QStringList(labels.begin(), labels.end()).join(" ")));
            QCOMPARE(ParseNumberText(labels.back().toStdString()), lengthN);
            for (qsizetype i = 0; i < ticks.size(); ++i)
                QVERIFY2(std::fabs(contacts_axis::Micrometres(ticks[i]) - ParseNumberText(labels[i].toStdString())) <=
                             1e-9 * std::max(1.0, std::fabs(contacts_axis::Micrometres(ticks[i]))),
                         qPrintable(labels[i]));
        }
        // The readout near the n contact names the point's position in µm.
        QCustomPlot& currents = Real().ChartPlot(5);
        const QPointF contact(currents.xAxis->coordToPixel(currents.xAxis->range().upper) - 0.5,
                              currents.yAxis->coordToPixel(currents.graph(2)->data()->constBegin()->value));
        ChartValueTracer& tracer = *currents.findChild<ChartValueTracer*>();
        const std::optional<TracedValue> traced = tracer.Trace(contact);
        QVERIFY(traced);
        const double at = contacts_axis::Micrometres(traced->X);
        QVERIFY2(at > 0.9 * lengthN, qPrintable(QString::number(at)));
        QVERIFY2(traced->Text.contains(QStringLiteral("x = %1 \u03BCm").arg(QString::fromStdString(FormatShortNumberText(at)))),
                 qPrintable(traced->Text));
        tracer.Hide();
        // Back near the junction, the linear axis again.
        Real().findChild<QCheckBox*>("CheckWholeDevice")->setChecked(false);
        QCOMPARE(currents.xAxis->range().upper,
                 NearJunctionRange(shown.Ideal.Results.DepletionWidthP, shown.Ideal.Results.DepletionWidthN,
                                   shown.Inputs.LengthP, shown.Inputs.LengthN)
                     .Upper);
    }

    void chartsLeaveWithEverythingElse()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Before the window exists a save holds nothing of it.
        window_->Results().SaveEverythingInto(folder.filePath("before"));
        QVERIFY(!QFile::exists(folder.filePath("before/numerical-values.txt")));

        SetInput("EditBias", "0.3");
        Calculate();
        Link().Open();
        QVERIFY(WaitForSolution(0.3));
        window_->Results().SaveEverythingInto(folder.filePath("after"));
        for (const char* stem : {"numerical-current-voltage-log", "local-ideality-factor", "carrier-densities",
                                 "band-diagram-under-bias", "charge-and-field", "currents"}) {
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("after/%1.csv").arg(stem))), stem);
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("after/%1.png").arg(stem))), stem);
        }
        QFile values(folder.filePath("after/numerical-values.txt"));
        QVERIFY(values.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(values.readAll());
        QVERIFY(text.contains("numerical_current\t" + FullText("numerical_current") + "\tA\n"));
        QVERIFY(text.contains("bias\t0.3\tV\n"));
        QVERIFY(text.contains("depletion_recombination\ton\t\n"));

        // Each chart's menu: the entries of the main charts' menus.
        QCustomPlot& plot = Real().ChartPlot(3);
        emit ChartNavigator::Of(plot).ContextMenuRequested(plot.mapToGlobal(QPoint(100, 100)));
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList names;
        for (QAction* action : menu->actions()) names << action->objectName();
        QVERIFY(names.contains("SaveChartImage") && names.contains("SaveChartCsv") && names.contains("PrintChart"));
        menu->close();
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    RealDiodeWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RealDiodeWindowTest.moc"
