#include "window/InputTips.h"

#include "InputRanges.h"
#include "language/Retranslate.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace {


QString Number(double value) { return QString::fromStdString(FormatNumberTextExponent(value)); }

// The steps of a density or area, along 1, 2, 5 × 10^n (InputStep.h).
QString LadderSteps(const QString& example)
{
    return QCoreApplication::translate("InputTips", "↑ / ↓: 1, 2, 5 × 10^n の次の値へ (例 %1)\n"
              "Shift + ↑ / ↓: 10 倍 / 10 分の 1\n"
              "マウスホイール: 1 目盛りで 1 段 (Shift で 10 倍)\n"
              "どのキーでもすぐに計算します。")
        .arg(example);
}

void SetTips(QWidget& window)
{
    const QString densityRange = QCoreApplication::translate("InputTips", "範囲 %1 〜 %2 cm^-3 (範囲外の値は端の値で計算し、欄に書き戻します)")
                                     .arg(Number(inputs::Density.Minimum), Number(inputs::Density.Maximum));
    const std::pair<const char*, QString> tips[] = {
        {"EditDonorDensity", QCoreApplication::translate("InputTips", "ドナー密度 Nd (n 側) [cm^-3]") + '\n' + densityRange + '\n' + LadderSteps(QStringLiteral("1E15 → 2E15 → 5E15"))},
        {"EditAcceptorDensity", QCoreApplication::translate("InputTips", "アクセプタ密度 Na (p 側) [cm^-3]") + '\n' + densityRange + '\n' + LadderSteps(QStringLiteral("1E15 → 2E15 → 5E15"))},
        {"EditJunctionArea",
         QCoreApplication::translate("InputTips", "接合面積 A [mm^2]") + '\n' +
             QCoreApplication::translate("InputTips", "範囲 %1 〜 %2 mm^2 (範囲外の値は端の値で計算し、欄に書き戻します)")
                 .arg(QString::fromStdString(FormatNumberText(inputs::Area.Minimum)),
                      QString::fromStdString(FormatNumberText(inputs::Area.Maximum))) +
             '\n' + LadderSteps(QStringLiteral("1 → 2 → 5"))},
        {"EditBias",
         QCoreApplication::translate("InputTips", "印加電圧 V [V] (p 側が + の向きが順方向)") + '\n' +
             QCoreApplication::translate("InputTips", "範囲 %1 V 〜 上限: 拡散電位 Vbi を 0.01 V 単位に切り下げた値 (Vbi より下)")
                 .arg(QString::fromStdString(FormatNumberText(inputs::Bias.Minimum))) +
             '\n' +
             QCoreApplication::translate("InputTips", "↑ / ↓: ±0.01 V (0.01 V の倍数へ)\n"
                "Shift + ↑ / ↓: ±0.1 V (いまの値から)\n"
                "マウスホイール: 1 目盛りで 1 段 (Shift で ±0.1 V)\n"
                "どのキーでもすぐに計算します。")},
    };
    for (const auto& [name, tip] : tips)
        if (auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name))) edit->setToolTip(tip);
}

}  // namespace

void AttachInputTips(QWidget& window)
{
    SetTips(window);
    OnLanguageChange(window, [&window] { SetTips(window); });
}
