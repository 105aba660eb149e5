#include "CommandLine.h"

#include "BandwellApplication.h"
#include "BandwellError.h"
#include "CommandLineExport.h"
#include "ErrorBox.h"
#include "InMemoryWindow.h"
#include "LanguageChoice.h"
#include "ModelTexts.h"
#include "Translators.h"
#include "JunctionDetails.h"
#include "ResultFiles.h"
#include "SaveFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

struct InputOption {
    const char* Name;
    TextId Field;
    const char* Description;
};

const InputOption InputOptions[] = {
    {"donor", TextId::EditDonorDensity, QT_TRANSLATE_NOOP("CommandLine", "ドナー密度 [cm^-3] の入力 (既定 1E15)")},
    {"acceptor", TextId::EditAcceptorDensity, QT_TRANSLATE_NOOP("CommandLine", "アクセプタ密度 [cm^-3] の入力 (既定 1E15)")},
    {"area", TextId::EditJunctionArea, QT_TRANSLATE_NOOP("CommandLine", "接合面積 [mm^2] の入力 (既定 1)")},
    {"bias", TextId::EditBias, QT_TRANSLATE_NOOP("CommandLine", "印加電圧 [V] の入力 (既定 -1)")},
};

void Print(std::FILE* stream, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void Print(std::FILE* stream, const QString& text) { Print(stream, text.toLocal8Bit().toStdString()); }

QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

class Options {
public:
    Options()
    {
        parser.setApplicationDescription(
            QCoreApplication::translate("CommandLine",
                                        "pn 接合ダイオードを一度計算し、数値を表示するか、グラフとデータをフォルダに保存します。\n"
                                        "引数なし (または --language だけ) で起動するとウィンドウが開きます。"));
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const InputOption& input : InputOptions) {
            inputs.emplace_back(QString::fromLatin1(input.Name), Tr(input.Description),
                                QStringLiteral("TEXT"));
            parser.addOption(inputs.back());
        }
        parser.addOption(values);
        parser.addOption(exportTo);
        parser.addOption(format);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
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
        if (!parser.isSet(values) && !parser.isSet(exportTo))
            return QCoreApplication::translate("CommandLine", "--values か --export DIR を指定してください");
        if (parser.isSet(format) && !parser.isSet(exportTo))
            return QCoreApplication::translate("CommandLine", "--format は --export と共に指定してください");
        if (parser.isSet(exportTo) && parser.value(exportTo).isEmpty())
            return QCoreApplication::translate("CommandLine", "--export のフォルダが空です");
        const QString type = parser.value(format).toLower();
        if (type != "png" && type != "svg" && type != "pdf")
            return QCoreApplication::translate("CommandLine", "--format は png, svg, pdf のいずれかです: %1")
                .arg(parser.value(format));
        return {};
    }

    QCommandLineParser parser;
    std::vector<QCommandLineOption> inputs;
    QCommandLineOption values{
        QStringLiteral("values"),
        QCoreApplication::translate("CommandLine", "表示される数値をすべて「キー<TAB>テキスト」で出力する")};
    QCommandLineOption exportTo{
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine", "Ctrl+S と同じもの (CSV、画像、values.txt) を DIR に保存する"),
        QStringLiteral("DIR")};
    QCommandLineOption format{QStringLiteral("format"),
                              QCoreApplication::translate("CommandLine", "画像の形式: png (既定)、svg、pdf"),
                              QStringLiteral("png|svg|pdf"), QStringLiteral("png")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "この説明を表示する")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("CommandLine", "バージョンを表示する")};
    QCommandLineOption language{
        QStringLiteral("language"),
        QCoreApplication::translate("CommandLine", "表示の言語: en (英語) または ja (日本語)"),
        QStringLiteral("en|ja")};
};

// The typed texts go into the edit fields exactly as given, as the window
// would hold them before Calculate.
void PutInputs(const Options& options, CalculationWindow& window)
{
    for (std::size_t i = 0; i < std::size(InputOptions); ++i)
        if (options.parser.isSet(options.inputs[i]))
            window.Field(InputOptions[i].Field).SetText(options.parser.value(options.inputs[i]).toStdString());
}

int BadInput(const BandwellError& error)
{
    Print(stderr, ErrorBoxText(TranslatedMessage(error)) + '\n');
    return CommandLineStatus::BadInput;
}

ImageFormat FormatOf(const QString& text)
{
    const QString type = text.toLower();
    return type == "svg" ? ImageFormat::Svg : type == "pdf" ? ImageFormat::Pdf : ImageFormat::Png;
}

// The calculation on plain texts: what --values prints, and the check of the
// inputs before --export draws anything.
std::vector<ShownValue> Calculate(const Options& options)
{
    InMemoryWindow window;
    PutInputs(options, window);
    JunctionModel model;
    RunCalculation(window, model);
    std::vector<ShownValue> values = MainWindowValues(window);
    AppendNewValues(values, JunctionDetailValues(model, "inf"));
    return values;
}

// Installs the language's catalogues in the application object there is now;
// a missing one is told on standard error, and the texts stay in Japanese.
void InstallOrTell(Language language)
{
    try {
        InstallLanguage(language);
    } catch (const BandwellError& error) {
        Print(stderr, error.Message() + '\n');
    }
}

}  // namespace

int RunCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // Only translations need an application object before the calculation:
    // Japanese, the source language, runs without one, as it always has.
    const Language language = StartLanguage(FindLanguageArgument(arguments).Chosen);
    std::optional<QCoreApplication> core;
    if (language == Language::English) {
        core.emplace(argc, argv);
        InstallOrTell(language);
    }
    Options options;
    const QString usageError = options.Parse(arguments);
    if (!usageError.isEmpty() || options.parser.isSet(options.help) || options.parser.isSet(options.version)) {
        if (!core) core.emplace(argc, argv);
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
    try {
        values = Calculate(options);
    } catch (const BandwellError& error) {
        return BadInput(error);
    }
    if (!options.parser.isSet(options.exportTo)) {
        Print(stdout, ValueLines(values));
        return CommandLineStatus::Done;
    }

    // --export draws offscreen, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    core.reset();
    BandwellApplication application(argc, argv);
    if (language == Language::English) InstallOrTell(language);
    try {
        values = ExportResults(options.parser.value(options.exportTo), FormatOf(options.parser.value(options.format)),
                               [&options](CalculationWindow& window) { PutInputs(options, window); });
    } catch (const WriteError& error) {
        Print(stderr, TranslatedMessage(error) + '\n');
        return CommandLineStatus::WriteFailed;
    } catch (const BandwellError& error) {
        return BadInput(error);
    }
    if (options.parser.isSet(options.values)) Print(stdout, ValueLines(values));
    return CommandLineStatus::Done;
}
