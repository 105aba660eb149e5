#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "NumberText.h"
#include "DriftDiffusionSweep.h"
#include "NumericalRun.h"
#include "SolarCellTables.h"
#include "Units.h"
#include "SmallSignalRun.h"
#include "export/ResultsOut.h"

#include <QLineEdit>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <qcustomplot.h>

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

struct Outcome {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Outcome Run(const QStringList& arguments, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BANDWELL_PROGRAM), arguments);
    if (!process.waitForFinished(120000)) return {};
    Outcome outcome;
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The number texts of the test rows, written with the locale's separator.
QString WithSeparator(QString text) { return text.replace('.', QString::fromStdString(DecimalSeparator())); }

const char* const InputOptions[] = {"--donor", "--acceptor", "--area", "--bias"};
const char* const EditNames[] = {"EditDonorDensity", "EditAcceptorDensity", "EditJunctionArea", "EditBias"};

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;

    // The window after the same press: the inputs that are given replace the
    // default texts, then Calculate.
    static std::unique_ptr<TFormBandwell> PressedWindow(const QStringList& inputs)
    {
        auto window = std::make_unique<TFormBandwell>();
        for (int i = 0; i < 4; ++i)
            if (!inputs[i].isNull()) window->findChild<QLineEdit*>(EditNames[i])->setText(inputs[i]);
        window->ButtonCalcuationIVClick();
        return window;
    }
    static QStringList InputArguments(const QStringList& inputs)
    {
        QStringList arguments;
        for (int i = 0; i < 4; ++i)
            if (!inputs[i].isNull()) arguments << InputOptions[i] << inputs[i];
        return arguments;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        if (qEnvironmentVariableIsSet("BANDWELL_EXPECT_COMMA")) QCOMPARE(DecimalSeparator(), std::string(","));
    }

    void valuesEqualTheWindowAfterTheSamePress_data()
    {
        QTest::addColumn<QStringList>("inputs");  // a null text leaves the default
        QTest::addColumn<QStringList>("clamped");  // "option value used", one a note on standard error
        QTest::newRow("defaults") << QStringList{QString(), QString(), QString(), QString()} << QStringList{};
        QTest::newRow("clamped") << QStringList{"2E18", "99999999999999", "250", "5"}
                                 << QStringList{"donor 1E18", "acceptor 1E14", "area 100",
                                                "bias echo"};  // the bias stops below the diffusion potential
        QTest::newRow("below limits") << QStringList{"-5E15", WithSeparator("."), WithSeparator("0.05"), WithSeparator("-1.5")}
                                      << QStringList{"donor 1E14", "acceptor 1E14", "area " + WithSeparator("0.1"),
                                                     "bias -1"};
        QTest::newRow("fractions and blanks")
            << QStringList{WithSeparator("5.5E14"), "  2e15  ", WithSeparator("2.50"), WithSeparator("0.00001")}
            << QStringList{};
        QTest::newRow("more digits than shown")
            << QStringList{WithSeparator("1.0000000000000001E15"), QString(), QString(), QString()} << QStringList{};
        QTest::newRow("zero bias") << QStringList{"1E16", "1E15", "1", "-0"} << QStringList{};
        QTest::newRow("one-sided forward") << QStringList{"1E18", "1E14", "100", WithSeparator("0.3")} << QStringList{};

        // Texts beyond the double's range on each input alone: an overflow
        // is an infinity of its sign (up to the extended range), an underflow
        // a zero of its sign, each clamped as the window clamps it.
        const QString options[] = {"donor", "acceptor", "area", "bias"};
        const struct {
            const char* text;
            const char* used[4];  // per input; null where the value is kept
        } beyond[] = {
            {"1E400", {"1E18", "1E18", "100", "echo"}},
            {"1.8E308", {"1E18", "1E18", "100", "echo"}},
            {"1.18E4932", {"1E18", "1E18", "100", "echo"}},
            {"-1E400", {"1E14", "1E14", "0.1", "-1"}},
            {"-1.18E4932", {"1E14", "1E14", "0.1", "-1"}},
            {"1E-400", {"1E14", "1E14", "0.1", nullptr}},
            {"-1E-400", {"1E14", "1E14", "0.1", nullptr}},
        };
        for (const auto& row : beyond) {
            for (int i = 0; i < 4; ++i) {
                QStringList inputs{QString(), QString(), QString(), QString()};
                inputs[i] = WithSeparator(row.text);
                const QStringList clamped =
                    row.used[i] ? QStringList{options[i] + ' ' + WithSeparator(row.used[i])} : QStringList{};
                QTest::addRow("%s %s", qPrintable(options[i]), row.text) << inputs << clamped;
            }
        }
    }
    void valuesEqualTheWindowAfterTheSamePress()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, clamped);
        const auto window = PressedWindow(inputs);
        const Outcome outcome = Run(QStringList{"--values"} + InputArguments(inputs));
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        QCOMPARE(outcome.out.toStdString(), ValueLines(window->Results().ShownValues()));
        QCOMPARE(outcome.out.count('\n'), 25);
        // Key, text and unit on every line.
        for (const QByteArray& line : outcome.out.split('\n'))
            if (!line.isEmpty()) QVERIFY2(line.count('\t') == 2, line.constData());

        // A note for each input brought into range: the option, the text given, the value used.
        const QStringList notes = QString::fromLocal8Bit(outcome.err).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(notes.size(), clamped.size());
        for (int i = 0; i < clamped.size(); ++i) {
            const QString option = clamped[i].section(' ', 0, 0);
            QString used = clamped[i].section(' ', 1);
            if (used == "echo") used = QString::fromStdString(window->Field(TextId::LabelBias).Text());
            const QString given = inputs[QStringList{"donor", "acceptor", "area", "bias"}.indexOf(option)];
            QVERIFY2(notes[i].startsWith("--" + option + ":") && notes[i].contains("「" + given + "」") &&
                         notes[i].contains(' ' + used + ' '),
                     qPrintable(notes[i]));
        }
    }

    void valuesNeedNoDisplay()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");  // would abort a program that opened a display
        const Outcome outcome = Run({"--values"}, environment);
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        QVERIFY(outcome.out.startsWith("donor_density_input\t1E15\tcm^-3\n"));
        QVERIFY(outcome.out.contains("\ndepletion_width\t"));
        QVERIFY(outcome.out.contains("\tum\n"));

        // Every key once: the window's numbers, then the junction details'.
        QStringList keys;
        for (const QByteArray& line : outcome.out.split('\n'))
            if (!line.isEmpty()) keys << QString::fromUtf8(line.left(line.indexOf('\t')));
        const QStringList expected = {
            "donor_density_input", "acceptor_density_input", "junction_area_input", "bias_input", "donor_density",
            "acceptor_density", "junction_area", "bias", "diffusion_potential", "diffusion_current_n",
            "diffusion_current_p", "total_current", "intrinsic_density", "thermal_voltage", "depletion_width_n",
            "depletion_width_p", "depletion_width", "maximum_field", "junction_capacitance", "capacitance_per_area",
            "saturation_current", "electron_diffusion_length", "hole_diffusion_length",
            "electron_diffusion_coefficient", "hole_diffusion_coefficient"};
        QCOMPARE(keys, expected);
    }

    void exportWritesWhatCtrlSWrites_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("default png") << QString();
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
    }
    void exportWritesWhatCtrlSWrites()
    {
        QFETCH(QString, format);
        const QStringList inputs = {"1E17", "1E15", WithSeparator("2.5"), WithSeparator("0.4")};
        const QString folder = scratch_.filePath("export-" + (format.isEmpty() ? "png" : format) + "/new");
        QStringList arguments = QStringList{"--export", folder} + InputArguments(inputs);
        if (!format.isEmpty()) arguments << "--format" << format;
        const Outcome outcome = Run(arguments);
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        QCOMPARE(outcome.out, QByteArray());

        const auto window = PressedWindow(inputs);
        ResultsOut& results = window->Results();
        const std::vector<ExportChart> charts = results.ExportCharts();
        for (const ExportChart& chart : charts) {
            const QString stem = folder + '/' + QString::fromStdString(chart.Data.FileStem);
            QCOMPARE(ReadAll(stem + ".csv").toStdString(), CsvText(chart.Data, results.Run()));
            const QString imagePath = stem + '.' + (format.isEmpty() ? "png" : format);
            // The details' charts have no picture while their window was never opened.
            if (!chart.Plot) {
                QVERIFY(!QFile::exists(imagePath));
                continue;
            }
            const QByteArray image = ReadAll(imagePath);
            if (format == "svg") {
                QVERIFY(QSvgRenderer(image).isValid());
            } else if (format == "pdf") {
                QVERIFY(image.startsWith("%PDF"));
            } else {
                QImage png;
                QVERIFY(png.loadFromData(image, "PNG"));
                QCOMPARE(png.size(), chart.Plot->size() * 2);
            }
        }
        QCOMPARE(ReadAll(folder + "/values.txt").toStdString(), ValueLines(results.ShownValues()));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 13);
    }

    // The numbers of the drift–diffusion solution follow the window's, for
    // the junction and bias the window calculated with.
    void solveAddsTheNumericalValues()
    {
        const QStringList inputs = {QString(), QString(), QString(), WithSeparator("0.3")};
        const Outcome outcome =
            Run(QStringList{"--values", "--solve", "--length-p", "300", "--ideal-depletion"} + InputArguments(inputs));
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        QCOMPARE(outcome.err, QByteArray());

        const auto window = PressedWindow(inputs);
        const JunctionParameters& p = window->Model().Parameters;
        DriftDiffusionInputs solved = LongJunction(MaterialConstants{}, p.DonorDensity, p.AcceptorDensity, p.JunctionArea);
        solved.LengthP = 300 * 1e-6;
        solved.Recombination = RecombinationRegion::OutsideIdealDepletion;
        const NumericalRun numerical = RunNumerically(solved, p.Bias, false);
        QCOMPARE(outcome.out.toStdString(),
                 ValueLines(window->Results().ShownValues()) + ValueLines(NumericalValues(numerical)));
        QVERIFY(outcome.out.contains("\nideality_factor\t1"));  // a number near 1, not NAN
    }

    // The solution is not cut at the ideal diode's bias limit (0.59 V at the
    // defaults): it goes up to the solver's range, and says where it went.
    void solveGoesPastTheIdealBiasLimit_data()
    {
        QTest::addColumn<QString>("bias");
        QTest::addColumn<double>("solved");
        QTest::newRow("past Vbi") << WithSeparator("0.7") << 0.7;
        QTest::newRow("past the solver's range") << "5" << SolverMaximumBias;
    }
    void solveGoesPastTheIdealBiasLimit()
    {
        QFETCH(QString, bias);
        QFETCH(double, solved);
        const Outcome outcome = Run({"--values", "--solve", "--bias", bias});
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        const auto window = PressedWindow({QString(), QString(), QString(), bias});
        const JunctionParameters& p = window->Model().Parameters;
        QCOMPARE(p.Bias, 0.59);
        const NumericalRun numerical =
            RunNumerically(LongJunction(MaterialConstants{}, p.DonorDensity, p.AcceptorDensity, p.JunctionArea), solved,
                           false);
        QCOMPARE(outcome.out.toStdString(),
                 ValueLines(window->Results().ShownValues()) + ValueLines(NumericalValues(numerical)));
        QVERIFY(outcome.out.contains("\nnumerical_bias\t" + QByteArray::fromStdString(FormatNumberText(solved)) + "\tV\n"));
        QVERIFY2(outcome.err.contains("--solve: "), outcome.err.constData());
    }

    void solveWithExportWritesTheTwoTables()
    {
        const QStringList inputs = {"1E17", QString(), QString(), WithSeparator("0.4")};
        const QString folder = scratch_.filePath("solved");
        const Outcome outcome = Run(QStringList{"--export", folder, "--solve", "--values"} + InputArguments(inputs));
        QVERIFY2(outcome.status == 0, outcome.err.constData());

        const auto window = PressedWindow(inputs);
        const JunctionParameters& p = window->Model().Parameters;
        const NumericalRun numerical = RunNumerically(
            LongJunction(MaterialConstants{}, p.DonorDensity, p.AcceptorDensity, p.JunctionArea), p.Bias, true);
        const RunRecord run = window->Results().Run();
        QCOMPARE(ReadAll(folder + "/numerical-current-voltage.csv").toStdString(),
                 NumericalCurrentVoltageCsv(numerical, run));
        QCOMPARE(ReadAll(folder + "/numerical-profiles.csv").toStdString(), NumericalProfilesCsv(numerical, run));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 15);
        QVERIFY(outcome.out.endsWith(QByteArray::fromStdString(ValueLines(NumericalValues(numerical)))));
    }

    // --ac analyses the junction and bias the window calculated with, at the
    // frequency given: its two values and three tables; at −1 V the default
    // junction's capacitance lies within 3 % of the details' depletion
    // capacitance.
    void acAddsTheSmallSignalValuesAndTables()
    {
        const QStringList inputs = {QString(), QString(), WithSeparator("2.5"), WithSeparator("-1")};
        const QString folder = scratch_.filePath("smallsignal");
        const Outcome outcome =
            Run(QStringList{"--export", folder, "--ac", "--frequency", "1e4", "--values"} + InputArguments(inputs));
        QCOMPARE(outcome.status, 0);

        const auto window = PressedWindow(inputs);
        const JunctionParameters& p = window->Model().Parameters;
        const SmallSignalRun expected = RunSmallSignal(
            LongJunction(MaterialConstants{}, p.DonorDensity, p.AcceptorDensity, p.JunctionArea), p.Bias, 1e4, true);
        const RunRecord run = window->Results().Run();
        QCOMPARE(ReadAll(folder + "/capacitance-voltage-numerical.csv").toStdString(), CapacitanceVoltageCsv(expected, run));
        QCOMPARE(ReadAll(folder + "/admittance-frequency.csv").toStdString(), AdmittanceFrequencyCsv(expected, run));
        QCOMPARE(ReadAll(folder + "/doping-profile.csv").toStdString(), DopingProfileCsv(expected, run));
        QVERIFY(outcome.out.endsWith(QByteArray::fromStdString(ValueLines(SmallSignalValues(expected)))));

        double depletion = 0.0;
        double smallSignal = 0.0;
        for (const QByteArray& line : outcome.out.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() < 2) continue;
            const double value = ParseNumberText(fields[1].toStdString());
            if (fields[0] == "junction_capacitance") depletion = value;
            if (fields[0] == "ac_capacitance") smallSignal = value;
        }
        QVERIFY2(std::fabs(smallSignal / depletion - 1) < 0.03, outcome.out.constData());
    }

    // A solution the solver refuses: exit 1, its error on standard error,
    // no file written.
    void failedSolveExitsOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("zero") << QStringList{"--values", "--solve", "--length-p", "0"}
                              << QByteArray("長さが正の有限な値ではありません");
        QTest::newRow("negative") << QStringList{"--export", "DIR", "--solve", "--length-n", "-5"}
                                  << QByteArray("長さが正の有限な値ではありません");
        // µm meant as metres: sides of a picometre, far below five Debye lengths (0.65 µm).
        QTest::newRow("picometres") << QStringList{"--export", "DIR", "--solve", "--length-p", "1e-6", "--length-n", "1e-6"}
                                    << QByteArray("デバイ長の 5 倍以上にしてください: Wp ");
        QTest::newRow("picometres, small signal") << QStringList{"--values", "--ac", "--length-n", "1e-6"}
                                                  << QByteArray("デバイ長の 5 倍以上にしてください: Wn ");
    }
    void failedSolveExitsOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        const QString folder = scratch_.filePath("unsolved");
        arguments.replaceInStrings(QRegularExpression("^DIR$"), folder);
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.status, 1);
        QVERIFY2(outcome.err.contains(error), outcome.err.constData());
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // The solar cell of the textbook kind (lit n side 1E18, 0.5 µm; p base
    // 1E16, 200 µm) at 633 nm: its values after the others and the three
    // tables, as the model writes them for the same junction and light.
    void lightWithExportWritesTheThreeTables()
    {
        const QStringList inputs = {"1E18", "1E16", QString(), QString()};
        const QString folder = scratch_.filePath("lit");
        const Outcome outcome =
            Run(QStringList{"--export", folder, "--values", "--light", "633", "--power", "10", "--lit-side", "n",
                            "--length-p", "200", "--length-n", "0.5", "--surface-recombination-p", "1000"} +
                InputArguments(inputs));
        QCOMPARE(outcome.status, 0);

        const auto window = PressedWindow(inputs);
        const JunctionParameters& p = window->Model().Parameters;
        DriftDiffusionInputs dark = LongJunction(MaterialConstants{}, p.DonorDensity, p.AcceptorDensity, p.JunctionArea);
        // The lengths as the command line reads µm.
        dark.LengthP = units::FromMicrometre(200);
        dark.LengthN = units::FromMicrometre(0.5);
        dark.SurfaceRecombinationP = 10;  // m/s
        Illumination light;
        light.Spectrum = LightSpectrum::Monochromatic;
        light.Wavelength = 633e-9;
        light.Power = 10;
        light.Side = LitSide::N;
        const SolarCellRun cell = RunSolarCell(dark, Material::Silicon, light);
        const RunRecord run = window->Results().Run();
        QCOMPARE(ReadAll(folder + "/light-current-voltage.csv").toStdString(), LightCurrentVoltageCsv(cell, run));
        QCOMPARE(ReadAll(folder + "/quantum-efficiency.csv").toStdString(), QuantumEfficiencyCsv(cell, run));
        QCOMPARE(ReadAll(folder + "/generation.csv").toStdString(), GenerationCsv(cell, run));
        QVERIFY(outcome.out.endsWith(QByteArray::fromStdString(ValueLines(SolarCellValues(cell)))));
    }

    // Light that cannot be: exit 1, the reason on standard error, nothing written.
    void badLightExitsOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("negative suns") << QStringList{"--light", "am1.5g", "--suns", "-1"} << QByteArray("太陽の数は");
        QTest::newRow("negative power") << QStringList{"--light", "600", "--power", "-2"} << QByteArray("光の強さは");
        QTest::newRow("reflectance") << QStringList{"--light", "am1.5g", "--reflectance", "1.5"} << QByteArray("反射率は");
        QTest::newRow("past the table") << QStringList{"--light", "2000"} << QByteArray("吸収係数の表の範囲の外です: 2000 nm");
        QTest::newRow("below the table") << QStringList{"--light", "200"} << QByteArray("吸収係数の表の範囲の外です: 200 nm");
    }
    void badLightExitsOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        const QString folder = scratch_.filePath("unlit");
        const Outcome outcome = Run(QStringList{"--export", folder, "--values"} + arguments);
        QCOMPARE(outcome.status, 1);
        QVERIFY2(outcome.err.contains(error), outcome.err.constData());
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Sides of 1 µm at the defaults and −1 V: the depletion region (±1.02 µm)
    // reaches both contacts. The values end with the note, the table of
    // currents says so in its head and has no ideal current there.
    void reachThroughIsNoted()
    {
        const QString folder = scratch_.filePath("reached");
        const Outcome outcome =
            Run({"--values", "--export", folder, "--solve", "--length-p", "1", "--length-n", "1", "--bias", "-1"});
        QVERIFY2(outcome.status == 0, outcome.err.constData());
        const QList<QByteArray> lines = outcome.out.trimmed().split('\n');
        QVERIFY2(lines.back().startsWith("note_reach_through\t"), lines.back().constData());
        QVERIFY(lines.back().contains("リーチスルー"));
        const QByteArray table = ReadAll(folder + "/numerical-current-voltage.csv");
        QVERIFY(table.contains("\r\n# reach-through at the bias: both sides\r\n"));
        const qsizetype first = table.indexOf("\r\n-1,");
        QVERIFY(first >= 0);
        QVERIFY(table.mid(first + 2, table.indexOf("\r\n", first + 2) - first - 2).endsWith(",nan"));

        // At 0.3 V the depletion region (±0.44 µm) stays inside the sides.
        const Outcome forward =
            Run({"--values", "--solve", "--length-p", "1", "--length-n", "1", "--bias", WithSeparator("0.3")});
        QCOMPARE(forward.status, 0);
        QVERIFY(!forward.out.contains("note_reach_through"));
    }

    // The model's errors in the language chosen: under English no Japanese
    // is left, and the numbers and texts they quote are those of the
    // Japanese message, in the same order.
    void errorsFollowTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("solve: length") << QStringList{"--values", "--solve", "--length-p", "0"};
        QTest::newRow("solve: export") << QStringList{"--export", "DIR", "--solve", "--length-n", "-5"};
        QTest::newRow("solve: no convergence") << QStringList{"--values", "--solve", "--length-n", "1E300"};
        QTest::newRow("conditions: material") << QStringList{"--values", "--material", "sn%2"};
    }
    void errorsFollowTheLanguage()
    {
        QFETCH(QStringList, arguments);
        const QString folder = scratch_.filePath("never");
        arguments.replaceInStrings(QRegularExpression("^DIR$"), folder);
        const Outcome japanese = Run(QStringList{"--language", "ja"} + arguments);
        const Outcome english = Run(QStringList{"--language", "en"} + arguments);
        QCOMPARE(japanese.status, 1);
        QCOMPARE(english.status, 1);
        QVERIFY(!QFileInfo::exists(folder));
        const QString ja = QString::fromUtf8(japanese.err);
        const QString en = QString::fromUtf8(english.err);
        const QRegularExpression kana(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
        QVERIFY2(ja.contains(kana), qPrintable(ja));
        QVERIFY2(!en.contains(kana), qPrintable(en));
        // Numbers and quoted words, e.g. "1.83492508911629E16", "'sn%2'".
        const QRegularExpression quoted(QStringLiteral("'[^']*'|-?[0-9][0-9.,]*(E[-+]?[0-9]+|e[-+][0-9]+)?"));
        QStringList inJapanese, inEnglish;
        for (const QRegularExpressionMatch& match : quoted.globalMatch(ja)) inJapanese << match.captured();
        for (const QRegularExpressionMatch& match : quoted.globalMatch(en)) inEnglish << match.captured();
        QVERIFY2(!inJapanese.isEmpty() || arguments.contains("--length-p") || arguments.contains("--length-n"),
                 qPrintable(ja));
        QCOMPARE(inEnglish, inJapanese);
    }

    void badInputExitsOneWithTheErrorBoxText_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("bias") << QStringList{"--values", "--bias", "abc"} << "'abc' is not a valid floating point value.";
        QTest::newRow("empty donor") << QStringList{"--values", "--donor", ""} << "'' is not a valid floating point value.";
        QTest::newRow("blanks") << QStringList{"--acceptor", "  ", "--values"} << "'  ' is not a valid floating point value.";
        QTest::newRow("export") << QStringList{"--export", "DIR", "--area", "1..2"}
                                << "'1..2' is not a valid floating point value.";
    }
    void badInputExitsOneWithTheErrorBoxText()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        const QString folder = scratch_.filePath("never");
        arguments.replaceInStrings(QRegularExpression("^DIR$"), folder);
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.status, 1);
        QCOMPARE(QString::fromUtf8(outcome.err), text + '\n');
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY(!QFileInfo::exists(folder));
    }

    void usageErrorsExitTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"--values", "--bogus"};
        QTest::newRow("stray argument") << QStringList{"--values", "stray"};
        QTest::newRow("nothing to do") << QStringList{"--donor", "1E16"};
        QTest::newRow("missing value") << QStringList{"--values", "--donor"};
        QTest::newRow("format without export") << QStringList{"--values", "--format", "svg"};
        QTest::newRow("unknown format") << QStringList{"--export", "DIR", "--format", "gif"};
        QTest::newRow("length without solve") << QStringList{"--values", "--length-p", "100"};
        QTest::newRow("ideal depletion without solve") << QStringList{"--export", "DIR", "--ideal-depletion"};
        QTest::newRow("length not a number") << QStringList{"--values", "--solve", "--length-n", "long"};
        QTest::newRow("suns without light") << QStringList{"--values", "--suns", "2"};
        QTest::newRow("power with the spectrum") << QStringList{"--values", "--light", "am1.5g", "--power", "5"};
        QTest::newRow("suns with one wavelength") << QStringList{"--values", "--light", "600", "--suns", "5"};
        QTest::newRow("unknown lit side") << QStringList{"--values", "--light", "600", "--lit-side", "top"};
        QTest::newRow("light not a number") << QStringList{"--values", "--light", "red"};
        QTest::newRow("suns not a number") << QStringList{"--values", "--light", "am1.5g", "--suns", "many"};
        QTest::newRow("frequency without ac") << QStringList{"--values", "--frequency", "1e3"};
        QTest::newRow("frequency not a number") << QStringList{"--values", "--ac", "--frequency", "fast"};
        QTest::newRow("frequency not positive") << QStringList{"--export", "DIR", "--ac", "--frequency", "0"};
        // The window's scale is no option of this program's runs.
        QTest::newRow("scale with values") << QStringList{"--scale", "1.5", "--values"};
        QTest::newRow("scale with export") << QStringList{"--export", "DIR", "--scale=2"};
        QTest::newRow("scale out of range") << QStringList{"--scale", "3"};
        QTest::newRow("scale without value") << QStringList{"--language", "en", "--scale"};
        QTest::newRow("scale and unknown language") << QStringList{"--scale", "1.5", "--language", "fr"};
    }
    void usageErrorsExitTwo()
    {
        QFETCH(QStringList, arguments);
        const QString folder = scratch_.filePath("unused");
        arguments.replaceInStrings(QRegularExpression("^DIR$"), folder);
        const Outcome outcome = Run(arguments);
        QCOMPARE(outcome.status, 2);
        QVERIFY2(outcome.err.contains("--export <DIR>"), outcome.err.constData());
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY(!QFileInfo::exists(folder));
    }

    void writeFailureExitsThreeNamingPathAndReason()
    {
        // A file stands in the folder's path (root ignores permissions).
        const QString blocker = scratch_.filePath("blocker");
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        const QString folder = blocker + "/out";
        const Outcome outcome = Run({"--export", folder});
        QCOMPARE(outcome.status, 3);
        const QString err = QString::fromLocal8Bit(outcome.err);
        QVERIFY2(err.contains(folder), qPrintable(err));
        QVERIFY2(err.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))), qPrintable(err));
        QCOMPARE(ReadAll(blocker), QByteArray("kept"));
    }

    void helpAndVersion()
    {
        const Outcome help = Run({"--help"});
        QCOMPARE(help.status, 0);
        for (const char* option : {"--donor", "--acceptor", "--area", "--bias", "--values", "--export", "--format",
                                   "--solve", "--length-p", "--length-n", "--ideal-depletion", "--ac", "--frequency"})
            QVERIFY2(help.out.contains(option), option);
        const Outcome version = Run({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("ProjectBandwell " BANDWELL_EXPECTED_VERSION "\n"));
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CommandLineTest.moc"
