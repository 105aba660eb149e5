#include "scaling/ScaleSetting.h"

#include "BandwellError.h"
#include "scaling/ScreenFit.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>

#include <cmath>

namespace {

const QString ScaleKey = QStringLiteral("window/scale");

std::optional<double>& ArgumentScale()
{
    static std::optional<double> scale;
    return scale;
}

bool IsScale(double scale)
{
    return std::isfinite(scale) && scale >= SmallestScaleArgument && scale <= LargestScale;
}

}  // namespace

std::optional<double> RememberedScale() { return ScaleFromText(SettingValue(ScaleKey).toString()); }

void RememberScale(double scale)
{
    // Written in the C locale's notation, whatever the decimal symbol.
    const QSettings::Status status = WriteSetting(ScaleKey, QString::number(scale, 'f', 2));
    if (status != QSettings::NoError)
        throw BandwellError(QCoreApplication::translate("ScaleSetting", "表示倍率を %1 に保存できません: %2")
                                .arg(SettingsFile(),
                                     status == QSettings::AccessError
                                         ? QCoreApplication::translate("ScaleSetting", "書き込めません")
                                         : QCoreApplication::translate("ScaleSetting", "設定ファイルの形式ではありません"))
                                .toStdString());
}

double WantedScale()
{
    if (ArgumentScale()) return *ArgumentScale();
    return RememberedScale().value_or(1.0);
}

void SetScaleArgument(std::optional<double> scale) { ArgumentScale() = scale; }

std::optional<double> ScaleArgument() { return ArgumentScale(); }

std::optional<double> ScaleFromText(const QString& text)
{
    bool number = false;
    const double scale = text.toDouble(&number);
    if (!number || !IsScale(scale)) return std::nullopt;
    return scale;
}

QString ScaleTextError(const QString& text)
{
    return QCoreApplication::translate("ScaleSetting", "--scale は %1 から %2 までの数です: %3")
        .arg(SmallestScaleArgument)
        .arg(LargestScale)
        .arg(text);
}
