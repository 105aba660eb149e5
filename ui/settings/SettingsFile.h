#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// What the program keeps between starts, the language chosen in a chart's
// menu and the window scale set with the keys, lives in one file:
// $XDG_CONFIG_HOME/Bandwell/Bandwell.conf, or ~/.config/Bandwell/Bandwell.conf
// where XDG_CONFIG_HOME is unset or empty. It is a named file, not Qt's user
// scope, which the file dialogs are pointed away from while they are open
// (export/LastFolder.h).
QString SettingsFile();

// Where earlier versions kept the language: Ostrel/Bandwell.conf in the same
// configuration folder.
QString OlderLanguageFile();

// Copies the keys of the older file that the settings file does not hold yet
// into it (a key the settings file has already wins) and, once they are on
// disk, removes the older file and its folder if that is left empty: the older
// file is read this once. Where the settings file cannot be written the older
// file stays as it is. SettingValue and WriteSetting do this first.
void FoldOlderSettings();

// A value of the settings file; an invalid QVariant when it holds none. The
// older file still answers for a key while it could not be folded in.
QVariant SettingValue(const QString& key);

// Writes one value into the settings file (QSettings replaces the file
// through QSaveFile) and returns the status QSettings reports: NoError once
// the value is on disk.
QSettings::Status WriteSetting(const QString& key, const QVariant& value);
