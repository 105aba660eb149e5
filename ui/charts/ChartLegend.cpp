#include "charts/ChartLegend.h"

#include "fonts/JapaneseFont.h"
#include "language/Retranslate.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TextPart = 5.0 / 6;  // of the tick labels' size
constexpr int SampleWidth = 26;      // long enough for two dashes of a dashed pen
constexpr int Columns = 2;

// QCustomPlot's own legend items name a plottable by its name(), which the
// charts keep as the curve's key; this one shows a text of its own beside a
// sample drawn with the curve's pen and, for a curve of points, its marker.
class LegendEntryItem : public QCPAbstractLegendItem {
public:
    LegendEntryItem(QCPLegend* legend, QCPAbstractPlottable* curve, const char* context, const char* source)
        : QCPAbstractLegendItem(legend), curve_(curve), context_(context), source_(source)
    {
        setSelectable(false);
    }

    QString Text() const { return QCoreApplication::translate(context_, source_); }
    const QCPAbstractPlottable* Curve() const { return curve_; }

protected:
    void draw(QCPPainter* painter) override
    {
        if (!curve_) return;
        const QRect rect = mRect;
        const QSize text = TextSize();
        const double y = rect.top() + rect.height() / 2.0;
        const QRectF sample(rect.left(), y - 5, SampleWidth, 10);
        painter->setPen(curve_->pen());
        const QCPScatterStyle marker = Marker();
        if (marker.isNone() || curve_->pen().style() != Qt::NoPen)
            painter->drawLine(QLineF(sample.left(), y, sample.right(), y));
        if (!marker.isNone()) {
            marker.applyTo(painter, curve_->pen());
            marker.drawShape(painter, sample.center());
        }
        painter->setFont(Font());
        painter->setPen(mTextColor);
        painter->drawText(QRectF(sample.right() + mParentLegend->iconTextPadding(), rect.top(), text.width(), rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, Text());
    }

    QSize minimumOuterSizeHint() const override
    {
        const QSize text = TextSize();
        return QSize(SampleWidth + mParentLegend->iconTextPadding() + text.width() + mMargins.left() + mMargins.right(),
                     std::max(text.height(), 10) + mMargins.top() + mMargins.bottom());
    }

private:
    // The face of the tick labels, a little smaller: the legend follows the
    // chart's scale and high-contrast look as they do.
    QFont Font() const
    {
        QFont font = JapaneseFont(12);
        const QFont ticks = mParentPlot->xAxis->tickLabelFont();
        if (ticks.pixelSize() > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(ticks.pixelSize() * TextPart))));
        else font.setPointSizeF(ticks.pointSizeF() * TextPart);
        return font;
    }
    QSize TextSize() const { return QFontMetrics(Font()).size(Qt::TextSingleLine, Text()); }
    QCPScatterStyle Marker() const
    {
        if (auto* graph = qobject_cast<QCPGraph*>(curve_.data())) return graph->scatterStyle();
        if (auto* curve = qobject_cast<QCPCurve*>(curve_.data())) return curve->scatterStyle();
        return QCPScatterStyle();
    }

    QPointer<QCPAbstractPlottable> curve_;
    const char* context_;
    const char* source_;
};

// Two columns where the widest entry fits twice across the plot, else one,
// so that no entry's text is cut (a narrow chart, a long English name).
void FitColumns(QCustomPlot& plot)
{
    QCPLegend& legend = *plot.legend;
    int widest = 0;
    for (int i = 0; i < legend.itemCount(); ++i)  // a grid's cells, the last ones empty
        if (const QCPAbstractLegendItem* item = legend.item(i)) widest = std::max(widest, item->minimumOuterSizeHint().width());
    const QMargins margins = legend.margins();
    const int needed = Columns * widest + (Columns - 1) * legend.columnSpacing() + margins.left() + margins.right();
    const int columns = needed <= plot.viewport().width() ? Columns : 1;
    if (legend.wrap() == columns) return;
    legend.setWrap(columns);
    legend.setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
}

}  // namespace

void SetChartLegend(QCustomPlot& plot, const char* context, const std::vector<LegendEntry>& entries)
{
    QCPLegend& legend = *plot.legend;
    legend.clearItems();
    if (!plot.property("legendBelow").toBool()) {
        // Out of the plot area, into a row of its own under it.
        plot.setProperty("legendBelow", true);
        plot.axisRect()->insetLayout()->take(&legend);
        plot.plotLayout()->addElement(plot.plotLayout()->rowCount(), 0, &legend);
        plot.plotLayout()->setRowStretchFactor(plot.plotLayout()->rowCount() - 1, 0.001);
        plot.plotLayout()->setRowSpacing(0);
        legend.setFillOrder(QCPLayoutGrid::foColumnsFirst);
        legend.setWrap(Columns);
        legend.setBorderPen(Qt::NoPen);
        legend.setBrush(Qt::NoBrush);
        legend.setMargins(QMargins(4, 0, 4, 2));
        legend.setRowSpacing(0);
        legend.setColumnSpacing(10);
        legend.setIconTextPadding(4);
        legend.setLayer(QStringLiteral("legend"));
        // The retranslated texts are asked for at each draw; a switch of
        // language lays the legend out again.
        OnLanguageChange(plot, [&plot] { plot.replot(QCustomPlot::rpQueuedReplot); });
        QObject::connect(&plot, &QCustomPlot::beforeReplot, &plot, [&plot] { FitColumns(plot); });
    }
    for (const LegendEntry& entry : entries) legend.addItem(new LegendEntryItem(&legend, entry.Curve, context, entry.Text));
    legend.setVisible(!entries.empty());
    plot.replot(QCustomPlot::rpQueuedReplot);
}

std::vector<ShownLegendEntry> ChartLegendEntries(const QCustomPlot& plot)
{
    std::vector<ShownLegendEntry> entries;
    if (!plot.legend->visible()) return entries;
    for (int i = 0; i < plot.legend->itemCount(); ++i)
        if (auto* item = dynamic_cast<LegendEntryItem*>(plot.legend->item(i))) entries.push_back({item->Curve(), item->Text()});
    return entries;
}
