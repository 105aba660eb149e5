#include "window/PictureTips.h"

#include "charts/ChartTitleTip.h"
#include "language/Retranslate.h"
#include "WorkedFormulas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// A text marked with QT_TRANSLATE_NOOP in this file's context.
QString PictureTipText(const char* text) { return QCoreApplication::translate("PictureTips", text); }

struct Picture {
    const char* Name;
    const char* Key;  // the worked formula it shows, none for the circuit
    const char* Text;
};

const Picture Pictures[] = {
    {"Image3", nullptr,
     QT_TRANSLATE_NOOP("PictureTips", "pn 接合ダイオードに電圧 V をかける回路。p 側を + にする向きが順方向 (V > 0)、"
                                      "逆向きが逆方向 (V < 0) です。")},
    {"Image1", "diffusion_current_n",
     QT_TRANSLATE_NOOP("PictureTips", "p 側の空乏層の端 x = −xp での電子 (少数キャリア) の拡散電流。"
                                      "長い中性領域の理想ダイオードの式です。")},
    {"Image2", "diffusion_current_p",
     QT_TRANSLATE_NOOP("PictureTips", "n 側の空乏層の端 x = xn での正孔 (少数キャリア) の拡散電流。"
                                      "長い中性領域の理想ダイオードの式です。")},
    {"Image4", "total_current",
     QT_TRANSLATE_NOOP("PictureTips", "ダイオードを流れる全電流: 空乏層の中で再結合も生成も起こらないとすると、"
                                      "両端の少数キャリアの拡散電流の和です。")},
};

}  // namespace

PictureTips::PictureTips(QWidget& window) : QObject(&window), window_(window)
{
    setObjectName(QStringLiteral("PictureTips"));
    Show();
    OnLanguageChange(window, [this] { Show(); });
}

void PictureTips::ShowRun(const std::optional<CompletedRun>& run)
{
    run_ = run;
    Show();
}

void PictureTips::Show()
{
    const std::vector<WorkedFormula> formulas = run_ ? WorkedFormulas(*run_) : std::vector<WorkedFormula>{};
    for (const Picture& picture : Pictures) {
        auto* label = window_.findChild<QLabel*>(QString::fromLatin1(picture.Name));
        if (!label) continue;
        QString tip = PictureTipText(picture.Text);
        if (picture.Key) {
            const WorkedFormula* worked = nullptr;
            for (const WorkedFormula& formula : formulas)
                if (formula.Key == picture.Key) worked = &formula;
            tip += QStringLiteral("\n\n") + (worked ? QString::fromStdString(worked->Formula + "\n" + worked->Substituted +
                                                                             "\n" + worked->Result)
                                                    : QCoreApplication::translate("PictureTips", "計算すると、ここにこの計算の数値が入ります。"));
        }
        label->setToolTip(WrappedTip(tip));
    }
}
