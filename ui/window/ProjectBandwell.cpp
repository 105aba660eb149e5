#include "BandwellApplication.h"
#include "Startup.h"
#include "WebEngineSandbox.h"

int main(int argc, char** argv)
{
    PrepareWebEngineSandbox();
    BandwellApplication application(argc, argv);
    return RunBandwell();
}
