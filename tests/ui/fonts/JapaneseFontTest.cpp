// The face of the window's texts (JapaneseFont.h): which installed family is
// chosen, and that the one chosen is a family the font database lists.

#include "fonts/JapaneseFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class JapaneseFontTest : public QObject {
    Q_OBJECT

private slots:
    void japaneseFaceChoice_data();
    void japaneseFaceChoice();
    void japaneseFaceIsAListedFamily();
};

void JapaneseFontTest::japaneseFaceChoice_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    const QString ms = QString::fromUtf8("ＭＳ Ｐゴシック");
    const QString ipaJapanese = QString::fromUtf8("IPA Pゴシック");
    QTest::newRow("MS P Gothic first") << QStringList{"DejaVu Sans", "IPAPGothic", ms} << ms;
    QTest::newRow("IPA P Gothic") << QStringList{"DejaVu Sans", "IPAGothic", "IPAPGothic"} << "IPAPGothic";
    QTest::newRow("under its Japanese name") << QStringList{ipaJapanese, "IPAGothic"} << ipaJapanese;
    QTest::newRow("other case") << QStringList{"ipapgothic"} << "IPAPGothic";
    // IPA Gothic is monospaced: not the proportional face.
    QTest::newRow("neither") << QStringList{"DejaVu Sans", "IPAGothic"} << "IPAPGothic";
    QTest::newRow("no fonts") << QStringList{} << "IPAPGothic";
}

void JapaneseFontTest::japaneseFaceChoice()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    QCOMPARE(JapaneseFontFamilyAmong(installed), family);
}

void JapaneseFontTest::japaneseFaceIsAListedFamily()
{
    const QFont font = JapaneseFont(12);
    QCOMPARE(font.pixelSize(), 12);
    // A family the database lists: Qt draws it without asking fontconfig
    // for the nearest face, and without a substitution to follow.
    QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
    QVERIFY(QFont::substitutes(font.family()).isEmpty());
    // fonts-ipafont-gothic is installed by scripts/setup.sh.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(resolved.contains(QStringLiteral("IPA")), qPrintable(resolved));
    QVERIFY2(!QFontInfo(font).fixedPitch(), "the face is proportional");
}

QTEST_MAIN(JapaneseFontTest)

#include "JapaneseFontTest.moc"
