#include "CommandLine.h"

#include "BandwellApplication.h"
#include "BandwellError.h"
#include "CommandLineExport.h"
#include "ConditionValues.h"
#include "ErrorBox.h"
#include "InMemoryWindow.h"
#include "JunctionDetails.h"
#include "ResultFiles.h"
#include "SaveFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct InputOption {
    const char* Name;
    TextId Field;
    const char* Description;
};

const InputOption InputOptions[] = {
    {"donor", TextId::EditDonorDensity, "ドナー密度 [cm^-3] の入力 (既定 1E15)"},
    {"acceptor", TextId::EditAcceptorDensity, "アクセプタ密度 [cm^-3] の入力 (既定 1E15)"},
    {"area", TextId::EditJunctionArea, "接合面積 [mm^2] の入力 (既定 1)"},
    {"bias", TextId::EditBias, "印加電圧 [V] の入力 (既定 -1)"},
};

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
        parser.setApplicationDescription(QStringLiteral(
            "pn 接合ダイオードを一度計算し、数値を表示するか、グラフとデータをフォルダに保存します。\n"
            "引数なしで起動するとウィンドウが開きます。"));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const InputOption& input : InputOptions) {
            inputs.emplace_back(QString::fromLatin1(input.Name), QString::fromUtf8(input.Description),
                                QStringLiteral("TEXT"));
            parser.addOption(inputs.back());
        }
        parser.addOption(material);
        parser.addOption(temperature);
        parser.addOption(values);
        parser.addOption(exportTo);
        parser.addOption(format);
        parser.addOption(help);
        parser.addOption(version);
    }

    // Empty when the arguments are valid, else what is wrong with them.
    QString Parse(const QStringList& arguments)
    {
        if (!parser.parse(arguments)) return parser.errorText();
        if (parser.isSet(help) || parser.isSet(version)) return {};
        if (!parser.positionalArguments().isEmpty())
            return QStringLiteral("余分な引数です: %1").arg(parser.positionalArguments().join(' '));
        if (!parser.isSet(values) && !parser.isSet(exportTo))
            return QStringLiteral("--values か --export DIR を指定してください");
        if (parser.isSet(format) && !parser.isSet(exportTo))
            return QStringLiteral("--format は --export と共に指定してください");
        if (parser.isSet(exportTo) && parser.value(exportTo).isEmpty())
            return QStringLiteral("--export のフォルダが空です");
        const QString type = parser.value(format).toLower();
        if (type != "png" && type != "svg" && type != "pdf")
            return QStringLiteral("--format は png, svg, pdf のいずれかです: %1").arg(parser.value(format));
        return {};
    }

    QCommandLineParser parser;
    std::vector<QCommandLineOption> inputs;
    QCommandLineOption material{QStringLiteral("material"), QStringLiteral("材料: si (既定)、ge、gaas"),
                                QStringLiteral("si|ge|gaas")};
    QCommandLineOption temperature{QStringLiteral("temperature"), QStringLiteral("温度 [K] (77 〜 500、既定 300)"),
                                   QStringLiteral("K")};
    QCommandLineOption values{QStringLiteral("values"), QStringLiteral("表示される数値をすべて「キー<TAB>テキスト」で出力する")};
    QCommandLineOption exportTo{QStringLiteral("export"),
                                QStringLiteral("Ctrl+S と同じもの (CSV、画像、values.txt) を DIR に保存する"),
                                QStringLiteral("DIR")};
    QCommandLineOption format{QStringLiteral("format"), QStringLiteral("画像の形式: png (既定)、svg、pdf"),
                              QStringLiteral("png|svg|pdf"), QStringLiteral("png")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("この説明を表示する")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("バージョンを表示する")};
};

// The typed texts go into the edit fields exactly as given, as the window
// would hold them before Calculate.
void PutInputs(const Options& options, CalculationWindow& window)
{
    for (std::size_t i = 0; i < std::size(InputOptions); ++i)
        if (options.parser.isSet(options.inputs[i]))
            window.Field(InputOptions[i].Field).SetText(options.parser.value(options.inputs[i]).toStdString());
}

// The conditions asked for, read as the dialog reads them; throws
// BandwellError for a material word or a temperature text it would refuse.
CalculationConditions ConditionsOf(const Options& options)
{
    CalculationConditions conditions;
    if (options.parser.isSet(options.material)) {
        const std::string word = options.parser.value(options.material).toStdString();
        if (!MaterialOfKey(word, conditions.Substance))
            throw BandwellError("材料は si, ge, gaas のいずれかです: '" + word + "'");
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

int BadInput(const BandwellError& error)
{
    Print(stderr, ErrorBoxText(QString::fromStdString(error.Message())) + '\n');
    return CommandLineStatus::BadInput;
}

ImageFormat FormatOf(const QString& text)
{
    const QString type = text.toLower();
    return type == "svg" ? ImageFormat::Svg : type == "pdf" ? ImageFormat::Pdf : ImageFormat::Png;
}

// The calculation on plain texts: what --values prints, and the check of the
// inputs before --export draws anything.
std::vector<ShownValue> Calculate(const Options& options, const CalculationConditions& conditions)
{
    InMemoryWindow window;
    PutInputs(options, window);
    JunctionModel model;
    model.Conditions = conditions;
    RunCalculation(window, model);
    std::vector<ShownValue> values = MainWindowValues(window);
    AppendNewValues(values, JunctionDetailValues(model, "inf"));
    return values;
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    const QString usageError = options.Parse(arguments);
    if (!usageError.isEmpty() || options.parser.isSet(options.help) || options.parser.isSet(options.version)) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationVersion(QString::fromStdString(ProgramVersion()));
        if (!usageError.isEmpty()) {
            Print(stderr, usageError + "\n\n" + options.parser.helpText());
            return CommandLineStatus::Usage;
        }
        if (options.parser.isSet(options.help))
            Print(stdout, options.parser.helpText());
        else
            Print(stdout, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n');
        return CommandLineStatus::Done;
    }

    // The calculation needs no application object: --values starts nothing
    // of the toolkit, and a bad input is reported before anything is drawn.
    ApplySystemDecimalSeparator();
    std::vector<ShownValue> values;
    CalculationConditions conditions;
    try {
        conditions = ConditionsOf(options);
        values = Calculate(options, conditions);
    } catch (const BandwellError& error) {
        return BadInput(error);
    }
    if (!options.parser.isSet(options.exportTo)) {
        PutConditionsFirst(options, conditions, values);
        Print(stdout, ValueLines(values));
        return CommandLineStatus::Done;
    }

    // --export draws offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BandwellApplication application(argc, argv);
    try {
        values = ExportResults(options.parser.value(options.exportTo), FormatOf(options.parser.value(options.format)),
                               [&options](CalculationWindow& window) { PutInputs(options, window); }, conditions);
    } catch (const WriteError& error) {
        Print(stderr, error.Message() + '\n');
        return CommandLineStatus::WriteFailed;
    } catch (const BandwellError& error) {
        return BadInput(error);
    }
    PutConditionsFirst(options, conditions, values);
    if (options.parser.isSet(options.values)) Print(stdout, ValueLines(values));
    return CommandLineStatus::Done;
}
