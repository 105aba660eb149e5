// The one settings file: where it lies, what a start reads from it and from
// the older file of the language, and that the language and the scale stay
// side by side in it.

#include "language/LanguageChoice.h"
#include "scaling/ScaleSetting.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Sets HOME and XDG_CONFIG_HOME for one case and puts them back after it.
class ConfigurationPlace {
public:
    // "xdg": XDG_CONFIG_HOME names a folder; "home": it is unset; "empty xdg":
    // it is set but empty. Either of the last two means ~/.config.
    ConfigurationPlace(const QString& place, const QString& root)
        : home_(qgetenv("HOME")), xdg_(qgetenv("XDG_CONFIG_HOME")), hadXdg_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(root + "/home"));
        if (place == "xdg") {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + "/xdg"));
            folder_ = root + "/xdg";
        } else {
            if (place == "home") qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", "");
            folder_ = root + "/home/.config";
        }
    }
    ~ConfigurationPlace()
    {
        qputenv("HOME", home_);
        if (hadXdg_) qputenv("XDG_CONFIG_HOME", xdg_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    ConfigurationPlace(const ConfigurationPlace&) = delete;
    ConfigurationPlace& operator=(const ConfigurationPlace&) = delete;

    // The configuration folder the XDG rules give for this place.
    const QString& Folder() const { return folder_; }

private:
    QByteArray home_;
    QByteArray xdg_;
    bool hadXdg_;
    QString folder_;
};

bool WriteText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QString Code(std::optional<Language> language) { return language ? LanguageCode(*language) : QString(); }

QString ScaleText(std::optional<double> scale) { return scale ? QString::number(*scale) : QString(); }

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    // What a start reads, with an older language file or none, a settings
    // file or none, under XDG_CONFIG_HOME or ~/.config; the older file is
    // folded in and removed, so that it is read this once.
    void readsTheOneFileAndFoldsTheOlderOneIn_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QByteArray>("older");  // Ostrel/Bandwell.conf; empty: none
        QTest::addColumn<QByteArray>("newer");  // Bandwell/Bandwell.conf; empty: none; "blocked": a file where its folder goes
        QTest::addColumn<QString>("language");  // what is read; empty: none
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("olderKept");
        const QByteArray en = "[General]\nlanguage=en\n";
        for (const char* place : {"xdg", "home", "empty xdg"}) {
            QTest::addRow("%s: no file", place) << place << QByteArray() << QByteArray() << "" << "" << false;
            QTest::addRow("%s: the older file only", place) << place << en << QByteArray() << "en" << "" << false;
            QTest::addRow("%s: both", place) << place << en << QByteArray("[window]\nscale=1.50\n") << "en" << "1.5"
                                            << false;
            QTest::addRow("%s: the new file wins", place)
                << place << en << QByteArray("[General]\nlanguage=ja\n\n[window]\nscale=1.20\n") << "ja" << "1.2"
                << false;
            QTest::addRow("%s: the new file only", place)
                << place << QByteArray() << QByteArray("[General]\nlanguage=en\n\n[window]\nscale=0.80\n") << "en"
                << "0.8" << false;
            // Where the settings file cannot be written the older file stays
            // and still gives the language.
            QTest::addRow("%s: the new file cannot be written", place)
                << place << en << QByteArray("blocked") << "en" << "" << true;
        }
    }
    void readsTheOneFileAndFoldsTheOlderOneIn()
    {
        QFETCH(QString, place);
        QFETCH(QByteArray, older);
        QFETCH(QByteArray, newer);
        QFETCH(QString, language);
        QFETCH(QString, scale);
        QFETCH(bool, olderKept);
        const QTemporaryDir root;
        QVERIFY(root.isValid());
        const ConfigurationPlace config(place, root.path());
        const QString settingsPath = config.Folder() + "/Bandwell/Bandwell.conf";
        const QString olderPath = config.Folder() + "/Ostrel/Bandwell.conf";
        QCOMPARE(SettingsFile(), settingsPath);
        QCOMPARE(OlderLanguageFile(), olderPath);
        if (!older.isEmpty()) QVERIFY(WriteText(olderPath, older));
        if (newer == "blocked") QVERIFY(WriteText(config.Folder() + "/Bandwell", "not a folder"));
        else if (!newer.isEmpty()) QVERIFY(WriteText(settingsPath, newer));

        // A second start reads the same.
        for (int start = 0; start < 2; ++start) {
            QCOMPARE(Code(RememberedLanguage()), language);
            QCOMPARE(ScaleText(RememberedScale()), scale);
        }
        QCOMPARE(QFileInfo::exists(olderPath), olderKept);
        if (!older.isEmpty() && !olderKept) {
            // The language moved into the settings file; the emptied folder went too.
            QVERIFY(!QFileInfo::exists(config.Folder() + "/Ostrel"));
            QSettings settings(settingsPath, QSettings::IniFormat);
            QCOMPARE(settings.value("language").toString(), language);
        }
        // Reading alone writes no file.
        if (older.isEmpty() && newer.isEmpty()) QVERIFY(QDir(root.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // Another file in the older folder keeps the folder; only ours goes.
    void olderFolderWithOtherFilesStays()
    {
        const QTemporaryDir root;
        const ConfigurationPlace config("xdg", root.path());
        QVERIFY(WriteText(config.Folder() + "/Ostrel/Bandwell.conf", "[General]\nlanguage=en\n"));
        QVERIFY(WriteText(config.Folder() + "/Ostrel/Other.conf", "[General]\nx=1\n"));
        QCOMPARE(RememberedLanguage(), std::optional<Language>(Language::English));
        QVERIFY(!QFileInfo::exists(config.Folder() + "/Ostrel/Bandwell.conf"));
        QVERIFY(QFileInfo::exists(config.Folder() + "/Ostrel/Other.conf"));
    }

    // The language and the scale are written into the same file, neither
    // dropping the other; a write folds the older file in first.
    void languageAndScaleShareTheFile()
    {
        const QTemporaryDir root;
        const ConfigurationPlace config("home", root.path());
        const QString olderPath = config.Folder() + "/Ostrel/Bandwell.conf";
        QVERIFY(WriteText(olderPath, "[General]\nlanguage=en\n"));
        RememberScale(1.3);
        QVERIFY(!QFileInfo::exists(olderPath));
        {
            QSettings settings(config.Folder() + "/Bandwell/Bandwell.conf", QSettings::IniFormat);
            QCOMPARE(settings.value("language").toString(), QStringLiteral("en"));
            QCOMPARE(settings.value("window/scale").toString(), QStringLiteral("1.30"));
        }
        RememberLanguage(Language::Japanese);
        QCOMPARE(RememberedLanguage(), std::optional<Language>(Language::Japanese));
        QCOMPARE(RememberedScale(), std::optional<double>(1.3));
        QCOMPARE(QDir(config.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Bandwell"});
        QCOMPARE(QDir(config.Folder() + "/Bandwell").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Bandwell.conf"});
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)

#include "SettingsStoreTest.moc"
