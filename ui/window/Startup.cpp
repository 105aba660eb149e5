#include "Startup.h"

#include "Bandwell.h"
#include "BandwellApplication.h"
#include "Html.h"

std::unique_ptr<TFormHTML> CreateHomePageViewer() { return std::make_unique<TFormHTML>(); }

int RunBandwell(const ViewerFactory& createViewer)
{
    try {
        TFormBandwell FormBandwell;
        const std::unique_ptr<TFormHTML> FormHTML = createViewer();
        FormBandwell.SetShowHomePage([&FormHTML] { FormHTML->ShowHomePage(); });
        FormBandwell.show();
        QApplication::exec();
    } catch (...) {
        BandwellApplication::ShowException(std::current_exception());
    }
    return 0;
}
