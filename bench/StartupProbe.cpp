// A program that starts like Bandwell (or like a bare window of the same
// size), says "painted" and its resident memory in kB on standard output at
// its window's first paint, and ends. The start-up benchmark times it from
// outside.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

#if defined(PROBE_BANDWELL)
#include "Bandwell.h"
#include "BandwellApplication.h"
#endif
#if defined(PROBE_VIEWER)
#include "Html.h"
#include "WebEngineSandbox.h"
#endif

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            long pages = 0, resident = 0;
            if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
                std::fclose(statm);
            }
            std::printf("painted %ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
#if defined(PROBE_VIEWER)
    PrepareWebEngineSandbox();
#endif
#if defined(PROBE_BANDWELL)
    BandwellApplication app(argc, argv);
    TFormBandwell window;
#else
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1088, 713);
#endif
#if defined(PROBE_VIEWER)
    const auto viewer = std::make_unique<TFormHTML>();
#endif
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
