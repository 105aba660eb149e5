// Pictures of every window of the program as the screen shows them, for
// looking at by eye and for the README: the main window after Calculate at
// the bias given (and with the report of a save of everything), the junction details (both tabs), the real junction (each
// page, once its solution is drawn), the conditions dialog and the help
// window, each taken from the screen (run under Xvfb) into OUT/<prefix>-<window>.png.
// Usage: window_shots OUT PREFIX ja|en [BIAS]
#include "window/Bandwell.h"
#include "application/BandwellApplication.h"
#include "conditions/ConditionsDialog.h"
#include "conditions/ConditionsLink.h"
#include "details/JunctionDetailsLink.h"
#include "details/JunctionDetailsWindow.h"
#include "export/ResultsOut.h"
#include "help/HelpWindow.h"
#include "language/Translators.h"
#include "realdiode/AnalysisPage.h"
#include "realdiode/RealDiodeLink.h"
#include "realdiode/RealDiodeWindow.h"
#include "scaling/WindowScale.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int SolveTimeout = 60000;

bool Shoot(QWidget& window, const QString& path)
{
    window.raise();
    window.activateWindow();
    QTest::qWait(600);  // mapped, raised, replotted and painted
    const QRect frame = window.frameGeometry();
    const QPixmap picture = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QRect screen = window.screen()->geometry();
    std::printf("%s: %dx%d at (%d, %d)%s\n", qPrintable(QFileInfo(path).fileName()), frame.width(), frame.height(),
                frame.x(), frame.y(), screen.contains(frame) ? "" : " — not whole on the screen");
    return picture.save(path);
}

}  // namespace

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    if (argc < 4 || (QByteArray(argv[3]) != "ja" && QByteArray(argv[3]) != "en")) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const auto path = [&](const char* window) { return out.filePath(prefix + '-' + window + ".png"); };
    SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
    InstallLanguage(QByteArray(argv[3]) == "en" ? Language::English : Language::Japanese);

    // The pointer away from every window, so that no readout shows.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    TFormBandwell window;
    // As the program starts it: smaller, whole, on a screen too small for it.
    WindowScale::Of(window)->StartAtWantedScale();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    if (argc > 4) window.findChild<QLineEdit*>("EditBias")->setText(QString::fromLocal8Bit(argv[4]));
    window.findChild<QPushButton*>("ButtonCalcuationIV")->click();
    bool saved = Shoot(window, path("main"));
    // The report of a save of everything, at the window's foot.
    const QTemporaryDir folder;
    window.Results().SaveEverythingInto(folder.path());
    saved &= Shoot(window, path("main-saved"));

    window.JunctionDetails().Open();
    TFormJunctionDetails& details = *window.JunctionDetails().Window();
    auto& detailsTabs = *details.findChild<QTabWidget*>("DetailsTabs");
    saved &= Shoot(details, path("details-numbers"));
    detailsTabs.setCurrentIndex(1);
    saved &= Shoot(details, path("details-formulas"));
    detailsTabs.setCurrentIndex(0);

    window.RealDiode().Open();
    TFormRealDiode& real = *window.RealDiode().Window();
    const char* pages[] = {"real-dc", "real-small-signal"};
    for (int i = 0; i < real.Pages().count() && i < 2; ++i) {
        real.Pages().setCurrentIndex(i);
        auto* page = qobject_cast<AnalysisPage*>(real.Pages().widget(i));
        if (!page || !QTest::qWaitFor([page] { return page->ShowsSolution(); }, SolveTimeout)) return 1;
        saved &= Shoot(real, path(pages[i]));
    }
    real.Pages().setCurrentIndex(0);

    window.Conditions().Open();
    saved &= Shoot(*window.Conditions().Dialog(), path("conditions"));
    saved &= Shoot(ShowHelp(window), path("help"));
    return saved ? 0 : 1;
}
