#include "BandwellApplication.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "Startup.h"
#include "ViewerProcessMain.h"

int main(int argc, char** argv)
{
    // Started again by itself, the program is the web page viewer's process.
    if (IsViewerProcess(argc, argv)) return RunViewerProcess(argc, argv);
    // With arguments the program is a command-line tool and opens no window.
    if (argc > 1) return RunCommandLine(argc, argv);
    FontConfigWarmUp fonts;
    BandwellApplication application(argc, argv);
    fonts.Wait();
    return RunBandwell();
}
