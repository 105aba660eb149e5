// Pictures of the real junction window for the README: the program's main
// window with the inputs given, Calculate, Ctrl+R, the page named (the DC
// page without one), and once its solution is drawn the whole screen taken
// with ImageMagick's import (run under Xvfb).
// Usage: realdiode_shots DONOR ACCEPTOR BIAS OUT.png [small-signal|circuit-model]
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "realdiode/CircuitModelPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "realdiode/SmallSignalPage.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    const QByteArray which = argc == 6 ? QByteArray(argv[5]) : QByteArray();
    if (argc != 5 && !(argc == 6 && (which == "small-signal" || which == "circuit-model"))) return 2;
    TFormBandwell window;
    window.show();
    window.findChild<QLineEdit*>("EditDonorDensity")->setText(argv[1]);
    window.findChild<QLineEdit*>("EditAcceptorDensity")->setText(argv[2]);
    window.findChild<QLineEdit*>("EditBias")->setText(argv[3]);
    window.findChild<QPushButton*>("ButtonCalcuationIV")->click();
    window.RealDiode().Open();
    TFormRealDiode& real = *window.RealDiode().Window();
    real.move(0, 0);
    if (which == "circuit-model") {
        CircuitModelPage& page = real.CircuitModel();
        real.Pages().setCurrentWidget(&page);
        if (!QTest::qWaitFor([&] { return page.Shown() && !page.Solving().Busy(); }, 60000)) return 1;
    } else if (argc == 6) {
        SmallSignalPage& page = real.SmallSignal();
        real.Pages().setCurrentWidget(&page);
        if (!QTest::qWaitFor([&] { return page.Shown() && !page.Solving().Busy(); }, 60000)) return 1;
    } else {
        DirectCurrentPage& page = real.DirectCurrent();
        if (!QTest::qWaitFor([&] { return page.Shown() && !page.Solving().Busy(); }, 60000)) return 1;
    }
    QTest::qWait(500);  // the charts' replot and paint
    const QRect frame = real.frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    return QProcess::execute("import", {"-window", "root", "-crop", crop, argv[4]});
}
