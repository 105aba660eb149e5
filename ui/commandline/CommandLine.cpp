#include "commandline/CommandLine.h"

#include "application/BandwellApplication.h"
#include "BandwellError.h"
#include "BreakdownValues.h"
#include "CircuitModelValues.h"
#include "commandline/BreakdownOptions.h"
#include "commandline/CommandLineExport.h"
#include "commandline/LightOptions.h"
#include "commandline/ModelOptions.h"
#include "commandline/SmallSignalOptions.h"
#include "commandline/SpiceOptions.h"
#include "commandline/SwitchingOptions.h"
#include "ConditionValues.h"
#include "application/ErrorBox.h"
#include "InputRanges.h"
#include "language/LanguageChoice.h"
#include "language/ModelTexts.h"
#include "language/Translators.h"
#include "JunctionDetails.h"
#include "DriftDiffusionSweep.h"
#include "NumericalRun.h"
#include "SolarCellTables.h"
#include "NumberText.h"
#include "export/ResultFiles.h"
#include "export/SaveFile.h"
#include "scaling/ScaleSetting.h"
#include "scaling/ScreenFit.h"
#include "Units.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

struct InputOption {
    const char* Name;
    std::string InputTexts::*Text;
    const char* Description;  // before the unit
    const char* Unit;
    double Default;
    const char* EchoKey;  // the value line of the value used
};

const InputOption InputOptions[] = {
    {"donor", &InputTexts::Donor, QT_TRANSLATE_NOOP("CommandLine", "ドナー密度"), "cm^-3", inputs::Density.Default, "donor_density"},
    {"acceptor", &InputTexts::Acceptor, QT_TRANSLATE_NOOP("CommandLine", "アクセプタ密度"), "cm^-3", inputs::Density.Default, "acceptor_density"},
    {"area", &InputTexts::Area, QT_TRANSLATE_NOOP("CommandLine", "接合面積"), "mm^2", inputs::Area.Default, "junction_area"},
    {"bias", &InputTexts::Bias, QT_TRANSLATE_NOOP("CommandLine", "印加電圧"), "V", inputs::Bias.Default, "bias"},
};

QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

// "ドナー密度 [cm^-3] の入力 (既定 1E15)".
QString HelpOf(const InputOption& input)
{
    return QCoreApplication::translate("CommandLine", "%1 [%2] の入力 (既定 %3)")
        .arg(Tr(input.Description), QString::fromUtf8(input.Unit),
             QString::fromStdString(FormatNumberText(input.Default)));
}

void Print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void Print(std::FILE* stream, const QString& text) { Print(stream, text.toLocal8Bit().toStdString()); }

class Options {
public:
    Options()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("CommandLine",
                                        "pn 接合ダイオードを一度計算し、数値を表示するか、グラフとデータをフォルダに保存します。\n"
                                        "引数なしで、または --scale と --language だけで起動するとウィンドウが開きます。"));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const InputOption& input : InputOptions) {
            inputs.emplace_back(QString::fromLatin1(input.Name), HelpOf(input), QStringLiteral("TEXT"));
            parser.addOption(inputs.back());
        }
        parser.addOption(material);
        parser.addOption(temperature);
        parser.addOption(values);
        parser.addOption(exportTo);
        parser.addOption(format);
        parser.addOption(solve);
        parser.addOption(lengthP);
        parser.addOption(lengthN);
        parser.addOption(idealDepletion);
        light.AddTo(parser);
        models.AddTo(parser);
        smallSignal.AddTo(parser);
        breakdown.AddTo(parser);
        switching.AddTo(parser);
        spice.AddTo(parser);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        parser.addOption(scale);
    }

    // Empty when the arguments are valid, else what is wrong with them.
    QString Parse(const QStringList& arguments)
    {
        if (!parser.parse(arguments)) return parser.errorText();
        if (parser.isSet(help) || parser.isSet(version)) return {};
        if (!parser.positionalArguments().isEmpty())
            return QCoreApplication::translate("CommandLine", "余分な引数です: %1")
                .arg(parser.positionalArguments().join(' '));
        if (parser.isSet(language) && !LanguageFromCode(parser.value(language)))
            return QCoreApplication::translate("CommandLine", "--language は en か ja です: %1")
                .arg(parser.value(language));
        // The window's scale: with a valid one and nothing but --language the
        // window opened instead of this program.
        if (parser.isSet(scale) && !ScaleFromText(parser.value(scale))) return ScaleTextError(parser.value(scale));
        if (parser.isSet(scale))
            return QCoreApplication::translate("CommandLine", "--scale はウィンドウの表示倍率です。--values や --export とは使えません");
        if (!parser.isSet(values) && !parser.isSet(exportTo) && !spice.Requested(parser))
            return QCoreApplication::translate("CommandLine", "--values か --export DIR を指定してください");
        if (parser.isSet(format) && !parser.isSet(exportTo))
            return QCoreApplication::translate("CommandLine", "--format は --export と共に指定してください");
        if (parser.isSet(exportTo) && parser.value(exportTo).isEmpty())
            return QCoreApplication::translate("CommandLine", "--export のフォルダが空です");
        if (const QString error = light.Check(parser); !error.isEmpty()) return error;
        if (const QString error = smallSignal.Check(parser); !error.isEmpty()) return error;
        if (const QString error = breakdown.Check(parser); !error.isEmpty()) return error;
        if (const QString error = switching.Check(parser); !error.isEmpty()) return error;
        if (const QString error = spice.Check(parser); !error.isEmpty()) return error;
        if (!parser.isSet(solve) && !light.Requested(parser) && !smallSignal.Requested(parser) &&
            !switching.Requested(parser) && !spice.Requested(parser) &&
            (parser.isSet(lengthP) || parser.isSet(lengthN) || parser.isSet(idealDepletion)))
            return QCoreApplication::translate("CommandLine", "--length-p, --length-n, --ideal-depletion は --solve と共に指定してください");
        for (const QCommandLineOption* length : {&lengthP, &lengthN}) {
            bool number = false;
            if (parser.isSet(*length)) parser.value(*length).toDouble(&number);
            if (parser.isSet(*length) && !number)
                return QCoreApplication::translate("CommandLine", "--%1 は数 [µm] です: %2").arg(length->names().first(), parser.value(*length));
        }
        const QString type = parser.value(format).toLower();
        if (type != "png" && type != "svg" && type != "pdf")
            return QCoreApplication::translate("CommandLine", "--format は png, svg, pdf のいずれかです: %1")
                .arg(parser.value(format));
        return {};
    }

    QCommandLineParser parser;
    std::vector<QCommandLineOption> inputs;
    QCommandLineOption material{QStringLiteral("material"), QCoreApplication::translate("CommandLine", "材料: si (既定)、ge、gaas"),
                                QStringLiteral("si|ge|gaas")};
    QCommandLineOption temperature{QStringLiteral("temperature"), QCoreApplication::translate("CommandLine", "温度 [K] (77 〜 500、既定 300)"),
                                   QStringLiteral("K")};
    QCommandLineOption values{QStringLiteral("values"), QCoreApplication::translate("CommandLine", "表示される数値をすべて「キー<TAB>テキスト<TAB>単位」で出力する")};
    QCommandLineOption exportTo{QStringLiteral("export"),
                                QCoreApplication::translate("CommandLine", "Ctrl+S と同じもの (CSV、画像、values.txt) を DIR に保存する"),
                                QStringLiteral("DIR")};
    QCommandLineOption format{QStringLiteral("format"), QCoreApplication::translate("CommandLine", "画像の形式: png (既定)、svg、pdf"),
                              QStringLiteral("png|svg|pdf"), QStringLiteral("png")};
    QCommandLineOption solve{QStringLiteral("solve"),
                             QCoreApplication::translate("CommandLine", "ドリフト拡散方程式も解く (印加電圧は理想ダイオードの上限を超えて %1 V まで): --values に numerical_current、ideality_factor、numerical_bias、"
                                            "--export に numerical-current-voltage.csv と numerical-profiles.csv")
                                 .arg(QString::fromStdString(FormatNumberText(SolverMaximumBias)))};
    QCommandLineOption lengthP{QStringLiteral("length-p"), QCoreApplication::translate("CommandLine", "--solve の p 領域の長さ [µm] (既定 5 Ln)"),
                               QStringLiteral("UM")};
    QCommandLineOption lengthN{QStringLiteral("length-n"), QCoreApplication::translate("CommandLine", "--solve の n 領域の長さ [µm] (既定 5 Lp)"),
                               QStringLiteral("UM")};
    QCommandLineOption idealDepletion{QStringLiteral("ideal-depletion"),
                                      QCoreApplication::translate("CommandLine", "--solve で空乏層 (-xp … xn) 内の再結合を止める")};
    LightOptions light;
    ModelOptions models;
    SmallSignalOptions smallSignal;
    BreakdownOptions breakdown;
    SwitchingOptions switching;
    SpiceOptions spice;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("CommandLine", "この説明を表示する")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "バージョンを表示する")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine", "表示の言語: en (英語) または ja (日本語)"),
        QStringLiteral("en|ja")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QCoreApplication::translate("CommandLine", "ウィンドウの表示倍率 (%1〜%2)。単独で、または --language と共に指定するとウィンドウが開きます")
            .arg(SmallestScaleArgument)
            .arg(LargestScale),
        QStringLiteral("S")};
};

// The typed texts as given, as the window would hold them before Calculate;
// the others as a fresh window holds them.
InputTexts TypedInputs(const Options& options)
{
    InputTexts typed = DefaultInputTexts();
    for (std::size_t i = 0; i < std::size(InputOptions); ++i)
        if (options.parser.isSet(options.inputs[i]))
            typed.*InputOptions[i].Text = options.parser.value(options.inputs[i]).toStdString();
    return typed;
}

// The conditions asked for, read as the dialog reads them; throws
// BandwellError for a material word or a temperature text it would refuse.
CalculationConditions ConditionsOf(const Options& options)
{
    CalculationConditions conditions;
    if (options.parser.isSet(options.material)) {
        const std::string word = options.parser.value(options.material).toStdString();
        if (!MaterialOfKey(word, conditions.Substance))
            throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "材料は si, ge, gaas のいずれかです: '%1'"), word);
    }
    if (options.parser.isSet(options.temperature))
        conditions.Temperature = ReadTemperatureText(options.parser.value(options.temperature).toStdString()).Kelvin;
    return conditions;
}

// material, temperature and band_gap first when the conditions were given,
// also as the defaults; the window's values hold them already otherwise.
void PutConditionsFirst(const Options& options, const CalculationConditions& conditions,
                        std::vector<ShownValue>& values)
{
    if (!options.parser.isSet(options.material) && !options.parser.isSet(options.temperature)) return;
    if (!values.empty() && values.front().Key == "material") return;
    std::vector<ShownValue> first = ConditionValues(conditions);
    values.insert(values.begin(), first.begin(), first.end());
}

int BadInput(std::FILE* err, const BandwellError& error)
{
    Print(err, ErrorBoxText(TranslatedMessage(error)) + '\n');
    return CommandLineStatus::BadInput;
}

// A line on standard error for each input the intake brought into its range:
// the option, the text given and the value used (the echo's text).
void NoteClampedInputs(std::FILE* err, const Options& options, const std::vector<ShownValue>& values,
                       const DeviceModels& models)
{
    for (std::size_t i = 0; i < std::size(InputOptions); ++i) {
        if (!options.parser.isSet(options.inputs[i])) continue;
        const QString given = options.parser.value(options.inputs[i]);
        for (const ShownValue& value : values) {
            if (value.Key != InputOptions[i].EchoKey) continue;
            // The echo is the value used, written with fifteen digits in one
            // of the two forms of the number texts: a typed value that reads
            // the same was kept (a text with more digits is no clamp). The
            // text is the one the intake parsed; a value beyond the double
            // range is infinite, written INF, which no echo is.
            const double typed = ParseNumberText(given.toStdString());
            if (value.Text == FormatNumberText(typed) || value.Text == FormatNumberTextExponent(typed)) continue;
            QString note = QCoreApplication::translate("CommandLine", "--%1: 「%2」は範囲外のため %3 を使いました\n")
                               .arg(QString::fromLatin1(InputOptions[i].Name), given,
                                    QString::fromStdString(value.Text));
            // A density's note names the range in force, before its line end.
            if (std::string(InputOptions[i].Unit) == "cm^-3") note.insert(note.size() - 1, ModelOptions::DensityRangeNote(models));
            Print(err, note);
        }
    }
}

ImageFormat FormatOf(const QString& text)
{
    const QString type = text.toLower();
    return type == "svg" ? ImageFormat::Svg : type == "pdf" ? ImageFormat::Pdf : ImageFormat::Png;
}

// The calculation on plain texts: what --values prints, and the check of the
// inputs before --export draws anything.
std::vector<ShownValue> Calculate(const Options& options, const CalculationConditions& conditions, JunctionModel& model)
{
    model.Conditions = conditions;
    model.Models = options.models.Read(options.parser, conditions.Substance);
    const RunTexts texts = CalculateTexts(TypedInputs(options), model);
    std::vector<ShownValue> values = MainWindowValues(texts, model.Results.TotalCurrent, conditions.Substance);
    AppendNewValues(values, JunctionDetailValues(model, "inf"));
    InsertConditionNotes(values, conditions, model.Parameters);
    return WithTranslatedNotes(std::move(values));
}

// The bias the drift–diffusion solution is asked for: the typed one within
// −1 V and the solver's range, not cut at the ideal diode's bias limit, which
// the calculation's bias (the text the intake has already read) is.
double SolveBias(const Options& options)
{
    const double typed = ParseNumberText(TypedInputs(options).Bias);
    if (!(typed >= inputs::Bias.Minimum)) return inputs::Bias.Minimum;
    return std::min(typed, SolverMaximumBias);
}

// The drift–diffusion solution of the junction the calculation used, at the
// bias asked for; with the sweep when the tables are to be written.
// The drift–diffusion solver's inputs for the junction the calculation used.
DriftDiffusionInputs SolverInputs(const Options& options, const JunctionModel& model)
{
    const JunctionParameters& p = model.Parameters;
    DriftDiffusionInputs inputs = LongJunction(model.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea,
                                               model.Conditions.Substance, model.Models);
    if (options.parser.isSet(options.lengthP)) inputs.LengthP = units::FromMicrometre(options.parser.value(options.lengthP).toDouble());
    if (options.parser.isSet(options.lengthN)) inputs.LengthN = units::FromMicrometre(options.parser.value(options.lengthN).toDouble());
    if (options.parser.isSet(options.idealDepletion)) inputs.Recombination = RecombinationRegion::OutsideIdealDepletion;
    return inputs;
}


NumericalRun Solve(const Options& options, const JunctionModel& model, bool withSweep)
{
    return RunNumerically(SolverInputs(options, model), SolveBias(options), withSweep);
}

void SaveNumericalTables(const QString& folder, const NumericalRun& numerical, const JunctionModel& model)
{
    const RunRecord run = RunRecordOf(model.Parameters, ProgramVersion());
    SaveBytes(folder + "/numerical-current-voltage.csv",
              QByteArray::fromStdString(NumericalCurrentVoltageCsv(numerical, run)));
    SaveBytes(folder + "/numerical-profiles.csv", QByteArray::fromStdString(NumericalProfilesCsv(numerical, run)));
}

// Installs the language's catalogues in the application object there is now;
// a missing one is told on standard error, and the texts stay in Japanese.
void InstallOrTell(std::FILE* err, Language language)
{
    try {
        InstallLanguage(language);
    } catch (const BandwellError& error) {
        Print(err, TranslatedMessage(error) + '\n');
    }
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Only translations need an application object before the calculation:
    // Japanese, the source language, runs without one, as it always has. An
    // application object there is already (a test's) speaks the language of
    // this run, whichever language the run before it spoke.
    const Language language = StartLanguage(FindLanguageArgument(arguments));
    std::optional<QCoreApplication> core;
    const bool given = QCoreApplication::instance() != nullptr;
    if (given || language == Language::English) {
        if (!given) core.emplace(argc, argv);
        InstallOrTell(err, language);
    }
    Options options;
    const QString usageError = options.Parse(arguments);
    if (!usageError.isEmpty() || options.parser.isSet(options.help) || options.parser.isSet(options.version)) {
        if (!QCoreApplication::instance()) core.emplace(argc, argv);
        QCoreApplication::setApplicationVersion(QString::fromStdString(ProgramVersion()));
        if (!usageError.isEmpty()) {
            Print(err, usageError + "\n\n" + options.parser.helpText());
            return CommandLineStatus::Usage;
        }
        if (options.parser.isSet(options.help))
            Print(out, options.parser.helpText());
        else
            Print(out, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n');
        return CommandLineStatus::Done;
    }

    // The calculation needs no application object: --values starts nothing
    // of the toolkit, and a bad input is reported before anything is drawn.
    ApplySystemDecimalSeparator();
    std::vector<ShownValue> values;
    JunctionModel model;
    CalculationConditions conditions;
    try {
        conditions = ConditionsOf(options);
        values = Calculate(options, conditions, model);
    } catch (const BandwellError& error) {
        return BadInput(err, error);
    }
    NoteClampedInputs(err, options, values, model.Models);
    // The solution comes before anything is written: a failed one leaves no file.
    std::optional<NumericalRun> numerical;
    if (options.parser.isSet(options.solve)) {
        try {
            numerical = Solve(options, model, options.parser.isSet(options.exportTo));
        } catch (const BandwellError& error) {
            Print(err, TranslatedMessage(error) + '\n');
            return CommandLineStatus::BadInput;
        }
        AppendNewValues(values, WithTranslatedNotes(NumericalValues(*numerical)));
        if (numerical->AtBias.Bias != model.Parameters.Bias)
            Print(err, QCoreApplication::translate("CommandLine", "--solve: 数値解は %1 V で解きました（理想ダイオードは %2 V まで）\n")
                              .arg(QString::fromStdString(FormatNumberText(numerical->AtBias.Bias)),
                                   QString::fromStdString(FormatNumberText(model.Parameters.Bias))));
    }
    std::optional<SolarCellRun> cell;
    if (options.light.Requested(options.parser)) {
        try {
            cell = RunLightOptions(options.light, options.parser, SolverInputs(options, model), model);
        } catch (const BandwellError& error) {
            return BadInput(err, error);
        }
        AppendNewValues(values, SolarCellValues(*cell));
    }
    std::optional<SmallSignalRun> smallSignal;
    if (options.smallSignal.Requested(options.parser)) {
        try {
            smallSignal = RunSmallSignal(SolverInputs(options, model), model.Parameters.Bias,
                                         options.smallSignal.Frequency(options.parser), options.parser.isSet(options.exportTo));
        } catch (const BandwellError& error) {
            return BadInput(err, error);
        }
        AppendNewValues(values, SmallSignalValues(*smallSignal));
    }
    std::optional<BreakdownRun> breakdown;
    if (options.breakdown.Requested(options.parser)) {
        try {
            breakdown = RunBreakdownOptions(options.breakdown, options.parser, model, options.parser.isSet(options.exportTo));
        } catch (const BandwellError& error) {
            return BadInput(err, error);
        }
        Print(err, BreakdownCoefficientNote(*breakdown));
        AppendNewValues(values, WithTranslatedNotes(BreakdownValues(breakdown->Analysis)));
    }
    std::optional<SwitchingRun> switching;
    if (options.switching.Requested(options.parser)) {
        try {
            switching = RunSwitching(SolverInputs(options, model), options.switching.CircuitOf(options.parser), false);
        } catch (const BandwellError& error) {
            return BadInput(err, error);
        }
        AppendNewValues(values, SwitchingValues(switching->Figures));
    }
    std::optional<SpiceRun> spice;
    if (options.spice.Requested(options.parser)) {
        try {
            spice = RunSpiceOptions(options.spice, options.parser, SolverInputs(options, model), model);
        } catch (const BandwellError& error) {
            return BadInput(err, error);
        }
        Print(err, spice->Note);
        if (options.spice.Values(options.parser))
            AppendNewValues(values, CircuitModelValues(spice->Extraction, spice->Check ? &*spice->Check : nullptr));
    }
    // The card is written before the window's files: an unwritable one
    // leaves those unwritten.
    if (spice && options.spice.CardFile(options.parser) != QString()) {
        try {
            SaveSpiceModel(options.spice.CardFile(options.parser), *spice);
        } catch (const WriteError& error) {
            Print(err, TranslatedMessage(error) + '\n');
            return CommandLineStatus::WriteFailed;
        }
    }
    if (!options.parser.isSet(options.exportTo)) {
        PutConditionsFirst(options, conditions, values);
        if (options.parser.isSet(options.values)) Print(out, ValueLines(values));
        return CommandLineStatus::Done;
    }

    // --export draws offscreen, so no display is needed; it draws with the
    // widgets of an application object of its own unless one is given.
    std::optional<BandwellApplication> application;
    if (!given) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        core.reset();
        application.emplace(argc, argv);
        if (language == Language::English) InstallOrTell(err, language);
    }
    try {
        std::vector<FolderWriter> tables;
        if (numerical) tables.push_back([&](const QString& folder) { SaveNumericalTables(folder, *numerical, model); });
        if (cell) tables.push_back([&](const QString& folder) { SaveSolarCellTables(folder, *cell, model); });
        if (smallSignal)
            tables.push_back([&](const QString& folder) { SaveSmallSignalTables(folder, *smallSignal, model); });
        if (breakdown) tables.push_back([&](const QString& folder) { SaveBreakdownTables(folder, *breakdown, model); });
        if (switching) tables.push_back([&](const QString& folder) { SaveSwitchingTable(folder, *switching, model); });
        values = ExportResults(options.parser.value(options.exportTo), FormatOf(options.parser.value(options.format)),
                               TypedInputs(options), conditions, model.Models, tables);
        if (numerical) AppendNewValues(values, WithTranslatedNotes(NumericalValues(*numerical)));
        if (cell) AppendNewValues(values, SolarCellValues(*cell));
        if (smallSignal) AppendNewValues(values, SmallSignalValues(*smallSignal));
        if (breakdown) AppendNewValues(values, WithTranslatedNotes(BreakdownValues(breakdown->Analysis)));
        if (switching) AppendNewValues(values, SwitchingValues(switching->Figures));
        if (spice && options.spice.Values(options.parser))
            AppendNewValues(values, CircuitModelValues(spice->Extraction, spice->Check ? &*spice->Check : nullptr));
    } catch (const WriteError& error) {
        Print(err, TranslatedMessage(error) + '\n');
        return CommandLineStatus::WriteFailed;
    } catch (const BandwellError& error) {
        return BadInput(err, error);
    }
    PutConditionsFirst(options, conditions, values);
    if (options.parser.isSet(options.values)) Print(out, ValueLines(values));
    return CommandLineStatus::Done;
}
