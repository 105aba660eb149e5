#include "BandwellApplication.h"
#include "BandwellError.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "ScaleSetting.h"
#include "Startup.h"
#include "ViewerProcessMain.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv)
{
    // Started again by itself, the program is the web page viewer's process.
    if (IsViewerProcess(argc, argv)) return RunViewerProcess(argc, argv);
    // With arguments the program is a command-line tool and opens no window,
    // unless the only argument is the window's scale.
    if (argc > 1) {
        std::optional<double> scale;
        try {
            scale = WindowScaleArgument(argc, argv);
        } catch (const BandwellError& error) {
            std::fprintf(stderr, "%s\n", error.Message().c_str());
            return CommandLineStatus::Usage;
        }
        if (!scale) return RunCommandLine(argc, argv);
        SetScaleArgument(*scale);
    }
    FontConfigWarmUp fonts;
    BandwellApplication application(argc, argv);
    fonts.Wait();
    return RunBandwell();
}
