#include "language/LanguageChoice.h"

#include "BandwellError.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>

namespace {

const QString LanguageKey = QStringLiteral("language");

// The language a locale or LANGUAGE value names; none for C and POSIX.
std::optional<Language> LanguageOfLocale(const QString& value)
{
    const QString locale = value.section(':', 0, 0);
    if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX") return std::nullopt;
    return locale.startsWith("en") ? Language::English : Language::Japanese;
}

}  // namespace

std::optional<Language> LanguageFromCode(const QString& code)
{
    const QString lower = code.toLower();
    if (lower == "ja") return Language::Japanese;
    if (lower == "en") return Language::English;
    return std::nullopt;
}

QString LanguageCode(Language language) { return language == Language::English ? "en" : "ja"; }

std::optional<Language> FindLanguageArgument(const QStringList& arguments)
{
    std::optional<Language> chosen;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString name = arguments[i];
        if (name.startsWith("--")) name.remove(0, 1);
        if (name == "-language" && i + 1 < arguments.size()) chosen = LanguageFromCode(arguments[++i]);
        else if (name.startsWith("-language=")) chosen = LanguageFromCode(name.section('=', 1));
    }
    return chosen;
}

std::optional<Language> DesktopLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::optional<Language> language = LanguageOfLocale(qEnvironmentVariable(variable)))
            return language;
    return std::nullopt;
}

std::optional<Language> RememberedLanguage() { return LanguageFromCode(SettingValue(LanguageKey).toString()); }

void RememberLanguage(Language language)
{
    if (WriteSetting(LanguageKey, LanguageCode(language)) != QSettings::NoError)
        throw BandwellError(QCoreApplication::translate(
                                "Language", "言語の設定を %1 に書き込めません: 書き込みが許されていないか、フォルダを作れません")
                                .arg(SettingsFile())
                                .toStdString());
}

Language StartLanguage(std::optional<Language> commandLine)
{
    if (commandLine) return *commandLine;
    if (const std::optional<Language> remembered = RememberedLanguage()) return *remembered;
    return DesktopLanguage().value_or(Language::Japanese);
}
