#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The languages of the program's texts. Japanese is the source language:
// it needs no catalogue of ours, only Qt's own.
enum class Language { Japanese, English };

// "ja" and "en" (any case) name the two languages; anything else none.
std::optional<Language> LanguageFromCode(const QString& code);
QString LanguageCode(Language language);

// The language of "--language en|ja" (or "--language=…", one dash or two)
// among the program's arguments, arguments[0] being the program itself;
// nothing when it is not there or its value names no language.
std::optional<Language> FindLanguageArgument(const QStringList& arguments);

// The desktop's language from LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG, the first of them that is set and not the C or POSIX
// locale: English when it begins with "en", Japanese otherwise; none when
// every one is unset or C/POSIX.
std::optional<Language> DesktopLanguage();

// The choice made in a chart's menu, kept in the settings file
// (settings/SettingsFile.h) beside the window scale.
std::optional<Language> RememberedLanguage();
// Throws BandwellError naming the settings file when it cannot be written.
void RememberLanguage(Language language);

// The language a start begins in: the command line's, else the one chosen in
// the menu before, else the desktop's, else Japanese.
Language StartLanguage(std::optional<Language> commandLine);
