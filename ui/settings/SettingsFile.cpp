#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString ConfigurationFolder()
{
    // XDG_CONFIG_HOME when set and not empty, else ~/.config (Qt reads both
    // at every call, so a change of either takes effect at once).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

}  // namespace

QString SettingsFile() { return ConfigurationFolder() + QStringLiteral("/Bandwell/Bandwell.conf"); }

QString OlderLanguageFile() { return ConfigurationFolder() + QStringLiteral("/Ostrel/Bandwell.conf"); }

void FoldOlderSettings()
{
    const QString olderPath = OlderLanguageFile();
    if (!QFileInfo::exists(olderPath)) return;
    const QSettings older(olderPath, QSettings::IniFormat);
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    for (const QString& key : older.allKeys())
        if (!settings.contains(key)) settings.setValue(key, older.value(key));
    settings.sync();
    // Nothing written (every key was there already) is no error either.
    if (settings.status() != QSettings::NoError) return;
    QFile::remove(olderPath);
    QDir().rmdir(QFileInfo(olderPath).path());  // only when nothing else is in it
}

QVariant SettingValue(const QString& key)
{
    FoldOlderSettings();
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    if (settings.contains(key)) return settings.value(key);
    if (QFileInfo::exists(OlderLanguageFile())) return QSettings(OlderLanguageFile(), QSettings::IniFormat).value(key);
    return {};
}

QSettings::Status WriteSetting(const QString& key, const QVariant& value)
{
    FoldOlderSettings();
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(key, value);
    settings.sync();
    return settings.status();
}
