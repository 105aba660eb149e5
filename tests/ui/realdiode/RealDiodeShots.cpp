// Pictures of the real junction window for the README: the program's main
// window with the inputs given, Calculate, Ctrl+R, the page named (the DC
// page without one), and once its solution is drawn the whole screen taken
// with ImageMagick's import (run under Xvfb). The light page takes the lit
// side and the lengths of the two sides in µm (0: five diffusion lengths).
// Usage: realdiode_shots DONOR ACCEPTOR BIAS OUT.png [small-signal | switching | breakdown | circuit-model | light p|n WP WN]
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "realdiode/BreakdownPage.h"
#include "realdiode/CircuitModelPage.h"
#include "realdiode/DirectCurrentPage.h"
#include "realdiode/LightPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "realdiode/SmallSignalPage.h"
#include "realdiode/SwitchingPage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    const QByteArray page = argc >= 6 ? QByteArray(argv[5]) : QByteArray();
    const bool light = argc == 9 && page == "light";
    const bool named = argc == 6 && (page == "small-signal" || page == "switching" || page == "breakdown" ||
                                      page == "circuit-model");
    if (argc != 5 && !named && !light) return 2;
    TFormBandwell window;
    window.show();
    window.findChild<QLineEdit*>("EditDonorDensity")->setText(argv[1]);
    window.findChild<QLineEdit*>("EditAcceptorDensity")->setText(argv[2]);
    window.findChild<QLineEdit*>("EditBias")->setText(argv[3]);
    window.findChild<QPushButton*>("ButtonCalcuationIV")->click();
    window.RealDiode().Open();
    TFormRealDiode& real = *window.RealDiode().Window();
    real.move(0, 0);
    if (light) {
        LightPage& shown = real.Light();
        shown.findChild<QComboBox*>("ChoiceLitSide")->setCurrentIndex(QByteArray(argv[6]) == "n" ? 1 : 0);
        shown.findChild<QDoubleSpinBox*>("EditLightLengthP")->setValue(QByteArray(argv[7]).toDouble());
        shown.findChild<QDoubleSpinBox*>("EditLightLengthN")->setValue(QByteArray(argv[8]).toDouble());
        real.Pages().setCurrentWidget(&shown);
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 60000)) return 1;
    } else if (page == "small-signal") {
        SmallSignalPage& shown = real.SmallSignal();
        real.Pages().setCurrentWidget(&shown);
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 60000)) return 1;
    } else if (page == "switching") {
        SwitchingPage& shown = real.Switching();
        real.Pages().setCurrentWidget(&shown);
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 60000)) return 1;
    } else if (page == "breakdown") {
        BreakdownPage& shown = real.Breakdown();
        real.Pages().setCurrentWidget(&shown);
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 120000)) return 1;
    } else if (page == "circuit-model") {
        CircuitModelPage& shown = real.CircuitModel();
        real.Pages().setCurrentWidget(&shown);
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 60000)) return 1;
    } else {
        DirectCurrentPage& shown = real.DirectCurrent();
        if (!QTest::qWaitFor([&] { return shown.Shown() && !shown.Solving().Busy(); }, 60000)) return 1;
    }
    QTest::qWait(500);  // the charts' replot and paint
    const QRect frame = real.frameGeometry();
    const QString crop = QStringLiteral("%1x%2+%3+%4").arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y());
    return QProcess::execute("import", {"-window", "root", "-crop", crop, argv[4]});
}
