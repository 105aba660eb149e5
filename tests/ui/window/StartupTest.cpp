// The whole start-up with the real viewer: the program runs until its main
// window closes, also while the viewer is open, and then ends cleanly.
#include "Bandwell.h"
#include "BandwellApplication.h"
#include "Startup.h"
#include "WebEngineSandbox.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheMainWindowEndsTheProgramWithTheViewerOpen()
    {
        QTemporaryDir folder;
        QFile page(folder.filePath("home.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>Laboratory</body></html>");
        page.close();

        QPointer<TFormHTML> viewer;
        bool mainWindowShown = false;
        bool timedOut = false;
        QTimer steps;
        steps.setInterval(50);
        connect(&steps, &QTimer::timeout, [&] {
            TFormBandwell* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TFormBandwell*>(w)) window = form;
            if (!window || !window->isVisible()) return;
            mainWindowShown = true;
            if (!viewer->isVisible()) {
                window->findChild<QPushButton*>("ButtonHTML")->click();
            } else {
                window->close();
            }
        });
        QTimer::singleShot(30000, [&timedOut] {
            timedOut = true;
            QApplication::exit(1);
        });
        steps.start();

        const QUrl home = QUrl::fromLocalFile(page.fileName());
        const int result = RunBandwell([&viewer, &home] {
            auto created = std::make_unique<TFormHTML>(home);
            viewer = created.get();
            return created;
        });
        steps.stop();
        QVERIFY(!timedOut);
        QCOMPARE(result, 0);
        QVERIFY(mainWindowShown);
        QVERIFY(viewer.isNull());  // destroyed with the start-up, before the application
    }
};

int main(int argc, char** argv)
{
    PrepareWebEngineSandbox();
    BandwellApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"
