#include "BandwellApplication.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "Startup.h"
#include "WebEngineSandbox.h"

int main(int argc, char** argv)
{
    // With arguments the program is a command-line tool and opens no window.
    if (argc > 1) return RunCommandLine(argc, argv);
    FontConfigWarmUp fonts;
    PrepareWebEngineSandbox();
    BandwellApplication application(argc, argv);
    fonts.Wait();
    return RunBandwell();
}
