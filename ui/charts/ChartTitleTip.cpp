#include "charts/ChartTitleTip.h"

#include "language/Retranslate.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

class TitleTip : public QObject {
public:
    TitleTip(QCustomPlot& plot, std::function<QString()> text) : QObject(&plot), plot_(plot), text_(std::move(text))
    {
        setObjectName(QStringLiteral("ChartTitleTip"));
        plot.installEventFilter(this);
        plot.setAccessibleDescription(text_());
        OnLanguageChange(plot, [this] { plot_.setAccessibleDescription(text_()); });
    }

    void SetText(std::function<QString()> text)
    {
        text_ = std::move(text);
        plot_.setAccessibleDescription(text_());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &plot_ || event->type() != QEvent::ToolTip) return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const QCPAxis* axis : {plot_.xAxis, plot_.yAxis}) {
            const QRect title = AxisTitleRect(*axis);
            if (title.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), WrappedTip(text_()), &plot_, title);
                return true;
            }
        }
        return false;
    }

private:
    QCustomPlot& plot_;
    std::function<QString()> text_;
};


// The length of a tooltip's lines, in average characters of its face.
constexpr int TipLineCharacters = 70;

}  // namespace

void SetChartTitleTip(QCustomPlot& plot, std::function<QString()> text)
{
    if (auto* tip = plot.findChild<TitleTip*>(QStringLiteral("ChartTitleTip"), Qt::FindDirectChildrenOnly))
        tip->SetText(std::move(text));
    else
        new TitleTip(plot, std::move(text));
}

QString WrappedTip(const QString& plain)
{
    // Qt lays a rich-text tooltip out narrow; a table of a fixed width keeps
    // its lines at a readable length, in em of the tooltip's face.
    const int width = QFontMetrics(QToolTip::font()).averageCharWidth() * TipLineCharacters;
    return QStringLiteral("<table width=\"%1\"><tr><td>").arg(width) +
           plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</td></tr></table>");
}

QRect AxisTitleRect(const QCPAxis& axis)
{
    if (axis.label().isEmpty() || !axis.visible() || !axis.axisRect()) return {};
    const QRect area = axis.axisRect()->rect();
    const QRect outer = axis.axisRect()->outerRect();
    const int height = QFontMetrics(axis.labelFont())
                           .boundingRect(0, 0, 0, 0, Qt::TextDontClip | Qt::AlignHCenter | Qt::AlignVCenter, axis.label())
                           .height();
    // From the outer edge: the axis's padding, the title, the padding between it and the tick labels.
    const int depth = axis.padding() + height + axis.labelPadding();
    switch (axis.axisType()) {
    case QCPAxis::atLeft: return QRect(outer.left(), area.top(), depth, area.height());
    case QCPAxis::atRight: return QRect(outer.right() - depth + 1, area.top(), depth, area.height());
    case QCPAxis::atTop: return QRect(area.left(), outer.top(), area.width(), depth);
    case QCPAxis::atBottom: return QRect(area.left(), outer.bottom() - depth + 1, area.width(), depth);
    }
    return {};
}

QString ChartAssumptions(Chart chart)
{
    switch (chart) {
    case Chart::IV:
        return QCoreApplication::translate("ChartTitleTip", "理想ダイオード (ショックレーの式) の電流–電圧特性 I = Is·(exp(qV/kT) − 1)。−1 V から Vbi まで 1 mV ごとに"
                  "計算しています (赤: 順方向、青: 逆方向、緑の点: 動作点)。\n"
                  "仮定: 階段接合と空乏近似、中性領域は拡散長より十分長い、空乏層の中での再結合と生成なし、"
                  "低注入、中性領域と電極の抵抗なし、降伏なし。");
    case Chart::LnIV:
        return QCoreApplication::translate("ChartTitleTip", "同じ理想ダイオードの |I| を対数目盛りで示します (逆方向は |V| に対して)。順方向の直線の傾きは "
                  "1 桁あたり ln10·kT/q (300 K で約 60 mV)、逆方向の電流は飽和電流 Is に近づきます。\n"
                  "仮定は電流–電圧特性のグラフと同じです。実際の接合 (Ctrl+R) では、空乏層での再結合が"
                  "低い順方向電圧の電流を、生成が逆方向電流を大きくします。");
    case Chart::EnergyBand:
        return QCoreApplication::translate("ChartTitleTip", "空乏近似のエネルギーバンド図: Ec = EcN − qψ(x)、Ev = Ec − Eg。n 側中性領域のフェルミ準位を 0 eV とし、"
                  "Ec はそこから ln(Nc/Nd)·kT/q 上にあります (ボルツマン統計、ドナーとアクセプタはすべてイオン化)。\n"
                  "一点鎖線のフェルミ準位は両側の中性領域だけに引き、バイアス V で qV だけずれます "
                  "(空乏層の中の擬フェルミ準位は描きません)。位置の範囲は ±3 µm に固定です。");
    case Chart::Voltage:
        return QCoreApplication::translate("ChartTitleTip", "空乏近似の電位分布: 空乏層 (−xp 〜 xn) の電荷は一様 (p 側 −qNa、n 側 +qNd)、その外は中性です。"
                  "電位は x = 0 でつながる 2 つの放物線で、n 側中性領域を 0 V として p 側中性領域は −(Vbi − V) です。\n"
                  "位置の範囲は ±3 µm に固定です。");
    }
    return {};
}
