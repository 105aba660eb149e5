// libjpeg is mapped only while a JPEG picture is decoded. This program does
// not link libjpeg itself (the pictures test does, to encode its files).

#include "Pictures.h"

#include <QFile>
#include <QRegularExpression>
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

QTEST_MAIN(JpegLibraryTest)
#include "JpegLibraryTest.moc"
