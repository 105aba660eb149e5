#include "BandwellApplication.h"
#include "BandwellError.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "LanguageChoice.h"
#include "ScaleSetting.h"
#include "Startup.h"
#include "Translators.h"
#include "ViewerProcessMain.h"

#include <QStringList>

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // Started again by itself, the program is the web page viewer's process.
    if (IsViewerProcess(argc, argv)) return RunViewerProcess(argc, argv);
    // With arguments the program is a command-line tool and opens no window,
    // unless the only argument is the window's scale or its language.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const LanguageArgument language = FindLanguageArgument(arguments);
    if (argc > 1) {
        std::optional<double> scale;
        try {
            scale = WindowScaleArgument(argc, argv);
        } catch (const BandwellError& error) {
            std::fprintf(stderr, "%s\n", error.Message().c_str());
            return CommandLineStatus::Usage;
        }
        if (scale) SetScaleArgument(*scale);
        else if (language.OtherArguments > 0 || (language.Given && !language.Chosen)) return RunCommandLine(argc, argv);
    }
    FontConfigWarmUp fonts;
    BandwellApplication application(argc, argv);
    try {
        InstallLanguage(StartLanguage(language.Chosen));
    } catch (...) {
        // The window opens all the same, in Japanese.
        BandwellApplication::ShowException(std::current_exception());
    }
    fonts.Wait();
    return RunBandwell();
}
