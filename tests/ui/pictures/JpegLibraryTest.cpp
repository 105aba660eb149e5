// libjpeg is mapped only while a JPEG picture is decoded, and a libjpeg that
// cannot be loaded is reported as such. This program does not link libjpeg
// itself (the pictures test does, to encode its files).

#include "pictures/JpegLibrary.h"
#include "pictures/Pictures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool LibjpegMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    static const QRegularExpression libjpeg(QStringLiteral(R"(/libjpeg[^/]*$)"),
                                            QRegularExpression::MultilineOption);
    return libjpeg.match(QString::fromLocal8Bit(maps.readAll())).hasMatch();
}

}  // namespace

class JpegLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void mappedOnlyWhileDecoding_data();
    void mappedOnlyWhileDecoding();
    void brokenLibraryReported();
    void brokenLibraryReportedInChild();
};

void JpegLibraryTest::mappedOnlyWhileDecoding_data()
{
    QTest::addColumn<int>("ratio");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

void JpegLibraryTest::mappedOnlyWhileDecoding()
{
    QFETCH(int, ratio);
    QVERIFY(!LibjpegMapped());
    // Image4 is the window's one JPEG picture.
    const QPixmap picture = LoadPicture(4, ratio);
    QCOMPARE(picture.size(), PictureSize(4) * ratio);
    QVERIFY(!LibjpegMapped());
}

void JpegLibraryTest::brokenLibraryReported()
{
    // The loader reads LD_LIBRARY_PATH when a process starts: this test runs
    // itself again with a libjpeg.so.62 that is no library first in the path.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile broken(folder.filePath(QStringLiteral("libjpeg.so.62")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.path());
    environment.insert(QStringLiteral("BANDWELL_BROKEN_LIBJPEG"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("brokenLibraryReportedInChild")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : JpegLibraryTest::brokenLibraryReportedInChild")), qPrintable(output));
}

void JpegLibraryTest::brokenLibraryReportedInChild()
{
    if (!qEnvironmentVariableIsSet("BANDWELL_BROKEN_LIBJPEG")) QSKIP("run by brokenLibraryReported");
    try {
        LoadPicture(4, 1);
        QFAIL("a picture decoded without libjpeg");
    } catch (const LibjpegLoadError& error) {
        // The library's failure, in the program's words and translatable,
        // with the loader's reason; not blamed on the picture.
        QCOMPARE(QString::fromUtf8(error.Pattern()), QString::fromUtf8("libjpeg を読み込めません: %1"));
        QVERIFY2(QString::fromStdString(error.Quoted().at(0)).contains(QStringLiteral("libjpeg.so.62")),
                 error.Quoted().at(0).c_str());
    }
    // The bitmaps need no libjpeg.
    QCOMPARE(LoadPicture(1, 1).size(), PictureSize(1));
}

QTEST_MAIN(JpegLibraryTest)
#include "JpegLibraryTest.moc"
