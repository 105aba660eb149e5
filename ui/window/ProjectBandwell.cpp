#include "BandwellApplication.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "LanguageChoice.h"
#include "Startup.h"
#include "Translators.h"
#include "WebEngineSandbox.h"

int main(int argc, char** argv)
{
    // With arguments other than a valid "--language en|ja" the program is a
    // command-line tool and opens no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const LanguageArgument language = FindLanguageArgument(arguments);
    if (language.OtherArguments > 0 || (language.Given && !language.Chosen)) return RunCommandLine(argc, argv);
    FontConfigWarmUp fonts;
    PrepareWebEngineSandbox();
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
