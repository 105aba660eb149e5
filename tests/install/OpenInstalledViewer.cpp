// Opens the viewer the way the program installed at argv[1] would: the
// module is looked up beside that program, loaded, and its viewer shows a
// local page. Says "viewer opened" and ends with 0 once the page is loaded;
// ends with 1 and the reason otherwise.
#include "ViewerModule.h"
#include "WebEngineSandbox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s INSTALLED_PROGRAM\n", argv[0]);
        return 2;
    }
    PrepareWebEngineSandbox();
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("home.html")));
    if (!page.open(QIODevice::WriteOnly) || page.write("<html><head><title>Installed</title></head><body>Installed</body></html>") < 0) return 1;
    page.close();

    const QString module = ViewerModule::ViewerModulePathFor(QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath());
    std::printf("module: %s\n", qPrintable(module));
    int status = 1;
    {
        ViewerModule viewer(module, QUrl::fromLocalFile(page.fileName()));
        try {
            viewer.ShowHomePage();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        QObject* browser = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!browser) browser = window->findChild<QObject*>(QStringLiteral("CppWebBrowserHelp"));
        if (!browser) return 1;
        QObject::connect(browser, SIGNAL(loadFinished(bool)), &application, SLOT(quit()));
        QTimer::singleShot(30000, &application, [] { QApplication::exit(1); });
        status = application.exec();
        const QString title = browser->property("title").toString();
        if (status == 0 && title != QLatin1String("Installed")) {
            std::fprintf(stderr, "the viewer shows \"%s\", not the page\n", qPrintable(title));
            status = 1;
        }
        if (status == 0) std::printf("viewer opened\n");
    }
    return status;
}
