// The real junction window's light page against the main window that feeds
// it and against the solar cell solved here: it solves the main window's
// junction under the page's light only while it is shown; its numbers, the
// short-circuit point, the maximum power rectangle and point, the absorbed
// bound of the EQE and the shaded depletion region are those of the cell
// and the junction; the lit side, a contact without surface recombination
// and monochromatic light change what they must; a newer request drops an
// older solve, a failed one keeps the last good curves; Reset empties it; a
// save of everything carries its charts and light-values.txt; and its charts
// and panel say what they show (legend, picture heading, four digits) in
// English without a Japanese text.
#include "window/Bandwell.h"
#include "MainWindowFixture.h"
#include "application/BandwellApplication.h"
#include "charts/ChartLegend.h"
#include "charts/ChartValueTracer.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ChartPictures.h"
#include "export/ResultsOut.h"
#include "language/Translators.h"
#include "NumberText.h"
#include "realdiode/AnalysisCharts.h"
#include "realdiode/LightPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "SolarCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr int SolveTimeout = 60000;  // ms, for a loaded machine; no test measures time

bool Near(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

// The textbook cell of the main window's 1E18 and 1E16 with the page's
// lengths (µm) and contacts, solved here under its light.
SolarCellRun SolvedHere(double lengthPUm, double lengthNUm, const Illumination& light, double surfaceN = INFINITY)
{
    DriftDiffusionInputs dark = LongJunction(MaterialConstants{}, 1e24, 1e22, 1e-6);
    dark.LengthP = lengthPUm * 1e-6;
    dark.LengthN = lengthNUm * 1e-6;
    dark.SurfaceRecombinationN = surfaceN;
    return RunSolarCell(dark, Material::Silicon, light);
}

Illumination SunThrough(LitSide side)
{
    Illumination light;
    light.Side = side;
    return light;
}

// The numbers in a text, with the digits of each once leading and trailing
// zeros are gone.
QList<int> DigitCounts(const QString& text)
{
    QList<int> counts;
    static const QRegularExpression number(QStringLiteral("-?(\\d+(?:\\.\\d+)?)(?:E-?\\d+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
        QString digits = m.captured(1);
        digits.remove(QLatin1Char('.'));
        while (digits.startsWith(QLatin1Char('0'))) digits.remove(0, 1);
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        counts << static_cast<int>(digits.size());
    }
    return counts;
}

bool HasJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

}  // namespace

class LightPageTest : public QObject, private MainWindowFixture {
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
    LightPage& Page() { return Window().Light(); }
    template <typename T> T& Field(const char* name) { return *Page().findChild<T*>(name); }
    void OpenPage()
    {
        Link().Open();
        Window().Pages().setCurrentWidget(&Page());
    }
    // The textbook cell's junction in the main window at 0 V and its lengths on the page.
    void TextbookCell()
    {
        SetInput("EditDonorDensity", "1E18");
        SetInput("EditAcceptorDensity", "1E16");
        SetInput("EditBias", "0");
        Calculate();
        OpenPage();
        Field<QDoubleSpinBox>("EditLightLengthP").setValue(200);
        Field<QDoubleSpinBox>("EditLightLengthN").setValue(0.5);
        Field<QComboBox>("ChoiceLitSide").setCurrentIndex(1);
    }
    // Waits until the page shows a solve that `matches` and none runs.
    template <typename Match> bool WaitForSolve(Match matches)
    {
        return QTest::qWaitFor([&] { return !Page().Solving().Busy() && Page().Shown() && matches(*Page().Shown()); },
                               SolveTimeout);
    }
    bool WaitForAnySolve()
    {
        return WaitForSolve([](const LightShown&) { return true; });
    }
    // A number of the panel in full (its tooltip).
    double Full(const char* key) { return ParseNumberText(Page().findChild<QLabel*>(key)->toolTip().toStdString()); }
    const ChartData& Data(SolarCellChart chart) { return Page().Charts().DataOf(static_cast<int>(chart)); }

private slots:
    void init() { OpenMainWindow(); }
    void cleanup() { CloseMainWindow(); }

    // The third tab, after 小信号; before any run placeholders and empty
    // charts that explain themselves; AM1.5G through the p side, ohmic contacts.
    void aTabAfterTheSmallSignalPage()
    {
        Link().Open();
        QCOMPARE(Window().Pages().widget(4), &Page());
        QCOMPARE(Window().Pages().tabText(4), QStringLiteral("光"));
        QVERIFY(!Page().Shown());
        for (const char* key : {"short_circuit_current", "open_circuit_voltage", "fill_factor", "max_power", "efficiency",
                                "ideal_short_circuit_current", "ideal_efficiency"})
            QCOMPARE(Page().findChild<QLabel*>(key)->text(), QStringLiteral("—"));
        for (int k = 0; k < LightPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            for (int g = 0; g < plot.graphCount(); ++g) QCOMPARE(plot.graph(g)->dataCount(), 0);
            auto* title = Page().findChild<QLabel*>(plot.objectName() + "Title");
            QVERIFY(title);
            QVERIFY(title->toolTip().size() > 40);
        }
        QCOMPARE(Field<QComboBox>("ChoiceSpectrum").currentIndex(), 0);
        QCOMPARE(Field<QComboBox>("ChoiceLitSide").currentIndex(), 0);
        QVERIFY(Field<QCheckBox>("CheckOhmicP").isChecked() && Field<QCheckBox>("CheckOhmicN").isChecked());
        QVERIFY(!Field<QDoubleSpinBox>("EditWavelength").isEnabled());
    }

    // A run met while the page is hidden is solved once it is shown.
    void solvesOnlyWhileShown()
    {
        Link().Open();
        std::atomic<int> calls{0};
        Page().Solving().SetSolver([&calls](const SolarCellRequest& request, const std::atomic<bool>& cancelled) {
            ++calls;
            return SolveSolarCell(request, cancelled);
        });
        Calculate();
        QTest::qWait(300);
        QCOMPARE(calls.load(), 0);
        Window().Pages().setCurrentWidget(&Page());
        QVERIFY(WaitForAnySolve());
        QCOMPARE(calls.load(), 1);
        Window().Pages().setCurrentIndex(0);
        Field<QDoubleSpinBox>("EditReflectance").setValue(0.1);
        QTest::qWait(300);
        QCOMPARE(calls.load(), 1);
        Window().Pages().setCurrentWidget(&Page());
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Reflectance == 0.1; }));
        QCOMPARE(calls.load(), 2);
    }

    // The textbook cell under AM1.5G through its n side: the figures of the
    // cell solved here; on the charts the short circuit at −I_sc, the
    // rectangle from the origin to the maximum power point on the light
    // curve with the area P_max, P(V)'s peak P_max, EQE within the absorbed
    // fraction, and the shade from −xp to xn as the junction details give them.
    void figuresAndChartsOfTheTextbookCell()
    {
        TextbookCell();
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Side == LitSide::N && s.Request.LengthN > 0; }));
        const SolarCellRun cell = SolvedHere(200, 0.5, SunThrough(LitSide::N));
        const SolarFigures& n = cell.Numerical;
        QVERIFY(Near(Full("short_circuit_current"), n.ShortCircuitCurrent * 1e3, 1e-9));
        QVERIFY(Near(Full("open_circuit_voltage"), n.OpenCircuitVoltage, 1e-9));
        QVERIFY(Near(Full("fill_factor"), n.FillFactor, 1e-9));
        QVERIFY(Near(Full("efficiency"), n.Efficiency * 100, 1e-9));
        QVERIFY(Near(Full("ideal_short_circuit_current"), cell.Ideal.ShortCircuitCurrent * 1e3, 1e-9));
        QVERIFY(Near(Full("ideal_fill_factor"), cell.Ideal.FillFactor, 1e-9));
        // 1000.37 W/m² on 1 mm².
        QVERIFY(Near(Full("incident_power"), 1.00037, 1e-5));
        // The ohmic front contact takes part of the blue light's pairs: below the ideal.
        QVERIFY(Full("short_circuit_current") < Full("ideal_short_circuit_current"));

        const ChartData& iv = Data(SolarCellChart::CurrentVoltage);
        const auto atZero = std::find_if(iv.Curves[0].Points.begin(), iv.Curves[0].Points.end(),
                                         [](const PlotPoint& p) { return p.X == 0.0; });
        QVERIFY(atZero != iv.Curves[0].Points.end());
        QVERIFY(Near(-atZero->Y, Full("short_circuit_current"), 1e-12));
        const std::vector<PlotPoint>& rectangle = iv.Curves[4].Points;
        QCOMPARE(rectangle.size(), std::size_t(4));
        QCOMPARE(rectangle[0].X, 0.0);
        QCOMPARE(rectangle[0].Y, 0.0);
        const double vmp = rectangle[2].X;
        const double imp = rectangle[2].Y;
        QVERIFY(vmp > 0 && vmp < n.OpenCircuitVoltage);
        QVERIFY(Near(-vmp * imp, Full("max_power"), 1e-9));
        // The corner lies on the light curve, between its samples either side.
        for (std::size_t i = 0; i + 1 < iv.Curves[0].Points.size(); ++i) {
            const PlotPoint& a = iv.Curves[0].Points[i];
            const PlotPoint& b = iv.Curves[0].Points[i + 1];
            if (a.X <= vmp && vmp <= b.X) QVERIFY(Near(imp, a.Y + (b.Y - a.Y) * (vmp - a.X) / (b.X - a.X), 0.01));
        }
        const ChartData& power = Data(SolarCellChart::PowerVoltage);
        for (const PlotPoint& p : power.Curves[0].Points) QVERIFY(p.Y <= Full("max_power") * (1 + 1e-12));
        QVERIFY(Near(power.Curves[2].Points.at(0).Y, Full("max_power"), 1e-12));

        const ChartData& quantum = Data(SolarCellChart::QuantumEfficiency);
        QCOMPARE(quantum.Curves[0].Points.size(), std::size_t(100));
        for (std::size_t i = 0; i < quantum.Curves[0].Points.size(); ++i)
            QVERIFY(quantum.Curves[0].Points[i].Y <= quantum.Curves[2].Points[i].Y * (1 + 1e-9));

        window_->JunctionDetails().Open();
        const auto detail = [&](const char* key) {
            auto* label = window_->JunctionDetails().Window()->findChild<QLabel*>(key);
            return ParseNumberText((label->toolTip().isEmpty() ? label->text() : label->toolTip()).toStdString());
        };
        const std::vector<PlotPoint>& shade = Data(SolarCellChart::Generation).Curves[1].Points;
        QCOMPARE(shade.size(), std::size_t(2));
        QVERIFY(Near(-shade[0].X, detail("depletion_width_p"), 1e-3));
        QVERIFY(Near(shade[1].X, detail("depletion_width_n"), 1e-3));
    }

    // Lit through the p contact the generation peaks there, through the n
    // contact at the other end; a front contact without surface
    // recombination keeps the pairs it took; monochromatic light brings in
    // its power on the junction's area.
    void settingsChangeWhatTheyMust()
    {
        TextbookCell();
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Side == LitSide::N && s.Request.LengthN > 0; }));
        const double ohmic = Full("short_circuit_current");
        const std::vector<PlotPoint> throughN = Data(SolarCellChart::Generation).Curves[0].Points;
        QVERIFY(throughN.back().Y > 100 * throughN.front().Y);

        Field<QComboBox>("ChoiceLitSide").setCurrentIndex(0);
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Side == LitSide::P; }));
        const std::vector<PlotPoint> throughP = Data(SolarCellChart::Generation).Curves[0].Points;
        QVERIFY(throughP.front().Y > 100 * throughP.back().Y);

        Field<QComboBox>("ChoiceLitSide").setCurrentIndex(1);
        Field<QDoubleSpinBox>("EditSurfaceRecombinationN").setValue(0);
        Field<QCheckBox>("CheckOhmicN").setChecked(false);
        QVERIFY(Field<QDoubleSpinBox>("EditSurfaceRecombinationN").isEnabled());
        QVERIFY(WaitForSolve([](const LightShown& s) {
            return s.Request.Light.Side == LitSide::N && s.Request.SurfaceRecombinationN == 0;
        }));
        const SolarCellRun closed = SolvedHere(200, 0.5, SunThrough(LitSide::N), 0.0);
        QVERIFY(Near(Full("short_circuit_current"), closed.Numerical.ShortCircuitCurrent * 1e3, 1e-9));
        QVERIFY(Full("short_circuit_current") > ohmic);

        Field<QComboBox>("ChoiceSpectrum").setCurrentIndex(1);
        QVERIFY(Field<QDoubleSpinBox>("EditWavelength").isEnabled() && !Field<QDoubleSpinBox>("EditSuns").isEnabled());
        Field<QDoubleSpinBox>("EditWavelength").setValue(800);
        Field<QDoubleSpinBox>("EditPower").setValue(50);
        QVERIFY(WaitForSolve([](const LightShown& s) {
            return s.Request.Light.Spectrum == LightSpectrum::Monochromatic && Near(s.Request.Light.Wavelength, 800e-9, 1e-12) &&
                   s.Request.Light.Power == 50;
        }));
        QVERIFY(Near(Full("incident_power"), 0.05, 1e-12));  // 50 W/m² on 1 mm², mW
        // Every photon of 800 nm at most one electron: I_sc ≤ q·Φ·A.
        const double photons = 50 * 800e-9 / (6.62607015e-34 * 299792458.0) * 1e-6;
        QVERIFY(Full("short_circuit_current") < 1.602176634e-19 * photons * 1e3);
    }

    // A newer request drops an older solve that finishes anyway.
    void newerRequestLeavesOnlyTheNewerResult()
    {
        OpenPage();
        std::atomic<bool> release{false};
        std::atomic<int> calls{0};
        std::atomic<bool> firstCancelled{false};
        Page().Solving().SetSolver([&](const SolarCellRequest& request, const std::atomic<bool>& cancelled) {
            if (++calls == 1) {
                while (!release && !cancelled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                firstCancelled = cancelled.load();
                while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const std::atomic<bool> never{false};
            return SolveSolarCell(request, never);
        });
        QList<double> shown;
        const QObject scope;  // ends the connection with this test function
        connect(&Page().Solving(), &LightSolving::Solved, &scope,
                [&shown](std::shared_ptr<const LightShown> s) { shown << s->Request.Light.Suns; });
        Calculate();
        QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, SolveTimeout);
        Field<QDoubleSpinBox>("EditSuns").setValue(2);
        QTRY_VERIFY_WITH_TIMEOUT(firstCancelled.load(), SolveTimeout);
        release = true;
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Suns == 2; }));
        QCOMPARE(calls.load(), 2);
        QTest::qWait(100);
        QCOMPARE(shown, QList<double>({2.0}));
    }

    // The solve stops at a bias once cancelled: none comes back.
    void cancelledSolveStops()
    {
        Illumination light;
        SolarCellRequest request;
        request.Parameters.DonorDensity = request.Parameters.AcceptorDensity = 1e21;
        request.Parameters.JunctionArea = 1e-6;
        request.Light = light;
        const std::atomic<bool> cancelled{true};
        QVERIFY(!SolveSolarCell(request, cancelled));
        const std::atomic<bool> never{false};
        QVERIFY(SolveSolarCell(request, never));
    }

    // A wavelength past the absorption table: the reason, and the last good
    // curves kept as those of the previous inputs.
    void failedSolveKeepsTheLastGoodCurves()
    {
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnySolve());
        const std::vector<PlotPoint> curve = Data(SolarCellChart::CurrentVoltage).Curves[0].Points;
        const QString current = Page().findChild<QLabel*>("short_circuit_current")->text();
        QVERIFY(Page().Message().isEmpty());
        Field<QDoubleSpinBox>("EditWavelength").setValue(1800);
        Field<QComboBox>("ChoiceSpectrum").setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(!Page().Message().isEmpty(), SolveTimeout);
        QVERIFY2(Page().Message().contains(QStringLiteral("吸収係数の表の範囲の外です: 1800 nm")), qPrintable(Page().Message()));
        QVERIFY(Page().Message().contains(QStringLiteral("前の入力")));
        QVERIFY(Page().ShowsPreviousInputs());
        QCOMPARE(Data(SolarCellChart::CurrentVoltage).Curves[0].Points.size(), curve.size());
        QCOMPARE(Page().findChild<QLabel*>("short_circuit_current")->text(), current);
        Field<QDoubleSpinBox>("EditWavelength").setValue(700);
        QVERIFY(WaitForSolve([](const LightShown& s) { return Near(s.Request.Light.Wavelength, 700e-9, 1e-12); }));
        QVERIFY(Page().Message().isEmpty());
    }

    void resetEmptiesThePage()
    {
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnySolve());
        QTest::mouseClick(window_->findChild<QPushButton*>("ButtonReset"), Qt::LeftButton);
        QVERIFY(!Page().Shown());
        for (int k = 0; k < LightPage::ChartCount; ++k)
            for (int g = 0; g < Page().ChartPlot(k).graphCount(); ++g) QCOMPARE(Page().ChartPlot(k).graph(g)->dataCount(), 0);
        QCOMPARE(Page().findChild<QLabel*>("short_circuit_current")->text(), QStringLiteral("—"));
        QVERIFY(Page().ValuesFiles().empty());
    }

    void chartsAndValuesLeaveWithEverythingElse()
    {
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnySolve());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        window_->Results().SaveEverythingInto(folder.path());
        for (const char* stem : {"solar-cell-current-voltage", "solar-cell-power-voltage", "solar-cell-quantum-efficiency",
                                 "solar-cell-generation"}) {
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("%1.csv").arg(stem))), stem);
            QVERIFY2(QFile::exists(folder.filePath(QStringLiteral("%1.png").arg(stem))), stem);
        }
        QFile values(folder.filePath("light-values.txt"));
        QVERIFY(values.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(values.readAll());
        QVERIFY2(text.contains("short_circuit_current\t" + Page().findChild<QLabel*>("short_circuit_current")->toolTip() +
                               "\tmA\n"),
                 qPrintable(text));
        QVERIFY(text.contains("spectrum\tam1.5g\t\n"));
        QVERIFY(text.contains("lit_side\tp\t\n"));
        QVERIFY(text.contains("surface_recombination_n\tinf\tcm/s\n"));
    }

    // In English, after a run and with a pinned one: every curve drawn named
    // once in its legend, the heading of a picture with the run's inputs,
    // the panel's numbers and the readouts in four digits, and no Japanese
    // text on the page.
    void explainedInEnglishAndFourDigits()
    {
        InstallLanguage(Language::English);
        SetInput("EditDonorDensity", "2E15");
        Calculate();
        OpenPage();
        QVERIFY(WaitForAnySolve());
        window_->PinCurves();
        Field<QDoubleSpinBox>("EditSuns").setValue(0.5);
        QVERIFY(WaitForSolve([](const LightShown& s) { return s.Request.Light.Suns == 0.5; }));
        QCoreApplication::processEvents();

        QStringList japanese;
        const auto look = [&japanese](const QString& where, const QString& text) {
            if (HasJapanese(text)) japanese << where + ": " + text;
        };
        QCOMPARE(Window().Pages().tabText(4), QStringLiteral("Light"));
        for (QWidget* w : Page().findChildren<QWidget*>()) {
            look(w->objectName(), w->toolTip());
            look(w->objectName(), w->accessibleName());
            if (auto* label = qobject_cast<QLabel*>(w)) look(w->objectName(), label->text());
            if (auto* box = qobject_cast<QAbstractButton*>(w)) look(w->objectName(), box->text());
            if (auto* box = qobject_cast<QGroupBox*>(w)) look(w->objectName(), box->title());
            if (auto* box = qobject_cast<QDoubleSpinBox*>(w)) look(w->objectName(), box->specialValueText());
            if (auto* combo = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i) look(w->objectName(), combo->itemText(i));
        }
        for (const char* key : {"short_circuit_current", "open_circuit_voltage", "fill_factor", "max_power", "efficiency",
                                "ideal_short_circuit_current", "ideal_open_circuit_voltage", "ideal_fill_factor",
                                "ideal_max_power", "ideal_efficiency", "incident_power"}) {
            const QLabel* label = Page().findChild<QLabel*>(key);
            QVERIFY2(!label->toolTip().isEmpty(), key);
            const double full = ParseNumberText(label->toolTip().toStdString());
            QVERIFY2(Near(ParseNumberText(label->text().toStdString()), full, 5e-4), qPrintable(label->text()));
            QVERIFY2(DigitCounts(label->text()).value(0) <= 4, qPrintable(label->text()));
        }
        for (int k = 0; k < LightPage::ChartCount; ++k) {
            QCustomPlot& plot = Page().ChartPlot(k);
            plot.replot();
            const std::vector<ShownLegendEntry> legend = ChartLegendEntries(plot);
            for (int i = 0; i < plot.graphCount(); ++i) {
                if (plot.graph(i)->data()->isEmpty()) continue;
                const auto named = std::count_if(legend.begin(), legend.end(),
                                                 [&](const ShownLegendEntry& e) { return e.Curve == plot.graph(i); });
                QVERIFY2(named == 1, qPrintable(plot.objectName() + ": " + plot.graph(i)->name()));
            }
            for (const ShownLegendEntry& entry : legend) look(plot.objectName() + " legend", entry.Text);
            const QStringList heading = PictureHeading(plot);
            QVERIFY2(heading.size() >= 2 && heading.join('\n').contains("2E15"), qPrintable(heading.join('\n')));
            for (const QString& line : heading) look(plot.objectName() + " heading", line);
            for (QCPAxis* axis : plot.axisRect()->axes()) look(plot.objectName() + " axis", axis->label());
            auto* tracer = plot.findChild<ChartValueTracer*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(tracer);
            const QRect area = plot.axisRect()->rect();
            int traced = 0;
            for (int i = 0; i <= 16; ++i)
                for (int j = 0; j <= 16; ++j) {
                    const QPointF at(area.left() + area.width() * i / 16.0, area.top() + area.height() * j / 16.0);
                    const std::optional<TracedValue> value = tracer->Trace(at);
                    if (!value) continue;
                    ++traced;
                    look(plot.objectName() + " readout", value->Text);
                    for (const QString& line : value->Text.split(QLatin1Char('\n')).mid(1))
                        for (int count : DigitCounts(line.section(QLatin1Char('='), 1)))
                            QVERIFY2(count <= 4, qPrintable(plot.objectName() + ": " + line));
                }
            QVERIFY2(traced > 0, qPrintable(plot.objectName()));
        }
        InstallLanguage(Language::Japanese);
        QVERIFY2(japanese.isEmpty(), qPrintable(japanese.join('\n')));
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
    LightPageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LightPageTest.moc"
