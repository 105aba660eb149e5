// Thousands of presses with random texts, valid and invalid, in all four
// fields, with Reset and the laboratory button mixed in. After each press the
// window must show exactly what a fresh run of the model shows, an invalid
// text must bring the exact error box, and memory must stay flat.
#include "Bandwell.h"
#include "BandwellApplication.h"
#include "BandwellError.h"
#include "MemoryWindow.h"
#include "ViewerProcess.h"
#include "WindowMirror.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <qcustomplot.h>

#include <fstream>
#include <random>
#include <unistd.h>

namespace {

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Texts a student might type: numbers in and out of range, awkward forms
// that are still numbers, and texts that are not numbers at all.
class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : random_(seed) {}

    std::string Next()
    {
        static const char* const awkward[] = {".", "-.", " 1E15 ", "1E", "2e+", "-0", "1E400", "-1E400",
                                              "1E-400", "99999999999999", "5.5E14", "0E4999", "+5", "1e-3"};
        static const char* const invalid[] = {"",      "abc",   "1,5",      "<b>x</b>", "1E5000",  "\t1",
                                              "1 000", "INF",   "0x10",     "'%s'",     "１",      "1..2",
                                              "--1",   "<img src=x>", "1E4933", "e5"};
        switch (Pick(10)) {
        case 0: return awkward[Pick(std::size(awkward))];
        case 1: return invalid[Pick(std::size(invalid))];
        default: {
            std::uniform_real_distribution<double> mantissa(-9.99, 9.99);
            std::uniform_int_distribution<int> exponent(-5, 20);
            char text[64];
            std::snprintf(text, sizeof text, "%.*fE%d", static_cast<int>(Pick(6)), mantissa(random_),
                          exponent(random_));
            return text;
        }
        }
    }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

private:
    std::mt19937_64 random_;
};

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void thousandsOfPresses()
    {
        QTemporaryDir folder;
        QFile page(folder.filePath("home.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Laboratory</h1></body></html>");
        page.close();

        TFormBandwell window;
        ViewerProcess viewer(QStringLiteral(BANDWELL_PROGRAM_FILE), QStringLiteral(BANDWELL_VIEWER_MODULE_FILE),
                             QUrl::fromLocalFile(page.fileName()));
        window.SetShowHomePage([&viewer] { viewer.ShowHomePage(); });
        bool homeLoaded = false;
        viewer.OnPageLoaded([&homeLoaded](bool ok, const QString&) { homeLoaded = homeLoaded || ok; });
        const auto viewerVisible = [&] { return viewer.ProcessId() != 0 && homeLoaded; };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        MemoryWindow mirror;
        JunctionModel model;
        RandomTexts texts(20261215);
        auto* calculate = window.findChild<QPushButton*>("ButtonCalcuationIV");
        auto* reset = window.findChild<QPushButton*>("ButtonReset");
        auto* laboratory = window.findChild<QPushButton*>("ButtonHTML");

        QString boxText;
        int boxes = 0;
        QTimer answer;
        answer.setInterval(1);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start();

        const int presses = qEnvironmentVariableIntValue("BANDWELL_SOAK_PRESSES") > 0
                                ? qEnvironmentVariableIntValue("BANDWELL_SOAK_PRESSES")
                                : 10000;
        // The web engine's first page load settles before memory is watched.
        laboratory->click();
        QTRY_VERIFY_WITH_TIMEOUT(viewerVisible(), 10000);
        QTest::qWait(2000);
        window.activateWindow();

        const qint64 timeLimitMs = 240000;
        QElapsedTimer clock;
        clock.start();
        std::vector<long> resident;
        resident.reserve(static_cast<std::size_t>(presses));
        int done = 0;
        int failedRuns = 0;
        for (; done < presses && clock.elapsed() < timeLimitMs; ++done) {
            resident.push_back(ResidentKilobytes());
            mirror.writes.clear();  // the mirror's record of writes is not needed here
            const std::size_t action = texts.Pick(100);
            if (action < 3) {
                reset->click();
                ResetWindow(mirror);
            } else if (action < 4) {
                laboratory->click();
                window.activateWindow();
            } else {
                std::string inputs[4];
                for (std::string& text : inputs) text = texts.Next();
                mirror.SetInputs(inputs[0], inputs[1], inputs[2], inputs[3]);
                for (int i = 0; i < 4; ++i)
                    window.findChild<QLineEdit*>(WindowTexts[i].first)->setText(QString::fromStdString(inputs[i]));

                QString expectedBox;
                try {
                    RunCalculation(mirror, model);
                } catch (const EConvertError& e) {
                    expectedBox = QString::fromStdString(e.Message()) + '.';
                    ++failedRuns;
                }
                boxes = 0;
                boxText.clear();
                calculate->click();
                QCOMPARE(boxes, expectedBox.isEmpty() ? 0 : 1);
                QCOMPARE(boxText, expectedBox);
            }
            QCoreApplication::processEvents();
            const QString difference = DifferenceFromModel(window, mirror);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("press %1: ").arg(done) + difference));
        }
        QVERIFY2(done >= 1000, "too few presses within the time limit");
        const long residentAtHalf = resident[resident.size() / 2];
        const long residentAtEnd = ResidentKilobytes();
        qInfo("%d presses in %lld ms, %d rejected; resident memory %ld kB at half, %ld kB at the end", done,
              clock.elapsed(), failedRuns, residentAtHalf, residentAtEnd);
        QVERIFY2(residentAtEnd - residentAtHalf < 2048,
                 qPrintable(QStringLiteral("memory grew by %1 kB over the second half").arg(residentAtEnd - residentAtHalf)));
    }
};

int main(int argc, char** argv)
{
    BandwellApplication app(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SoakTest.moc"
