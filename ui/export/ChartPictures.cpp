#include "export/ChartPictures.h"

#include "charts/ChartLegend.h"
#include "export/SvgText.h"
#include "fonts/JapaneseFont.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QStyle>
#include <QSvgGenerator>

#include <vector>

namespace {

constexpr double PngScale = 2.0;
constexpr int HeadingPixels = 12;

// Holds a chart's heading, a child of the plot.
class HeadingSource : public QObject {
public:
    HeadingSource(QCustomPlot& plot, std::function<QStringList()> lines) : QObject(&plot), lines_(std::move(lines))
    {
        setObjectName(QStringLiteral("PictureHeading"));
    }
    QStringList Lines() const { return lines_(); }

private:
    std::function<QStringList()> lines_;
};

const HeadingSource* HeadingOf(const QCustomPlot& plot)
{
    for (QObject* child : plot.children())
        if (auto* source = dynamic_cast<HeadingSource*>(child)) return source;
    return nullptr;
}

// The heading's lines, each in a row of its own above the plot, while a
// picture is taken.
class HeadingShown {
public:
    explicit HeadingShown(QCustomPlot& plot) : plot_(plot)
    {
        const QStringList lines = PictureHeading(plot);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int row = static_cast<int>(i);
            plot_.plotLayout()->insertRow(row);
            auto* line = new QCPTextElement(&plot_, lines[i], JapaneseFont(HeadingPixels));
            line->setTextColor(Qt::black);
            line->setMargins(QMargins(4, i == 0 ? 4 : 0, 4, 0));
            plot_.plotLayout()->addElement(row, 0, line);
            plot_.plotLayout()->setRowStretchFactor(row, 0.001);
            lines_.push_back(line);
        }
    }
    ~HeadingShown()
    {
        if (lines_.empty()) return;
        for (QCPTextElement* line : lines_) plot_.plotLayout()->remove(line);
        plot_.plotLayout()->simplify();
        plot_.replot(QCustomPlot::rpQueuedReplot);
    }
    HeadingShown(const HeadingShown&) = delete;
    HeadingShown& operator=(const HeadingShown&) = delete;

private:
    QCustomPlot& plot_;
    std::vector<QCPTextElement*> lines_;
};

// QCustomPlot draws its own layers only; the captions that sit on a chart as
// child labels of plain text are drawn over them here, where the chart shows
// them, as the label paints itself: its background, then its text in its
// font, colour and alignment. Drawn, not rendered: a label rendered onto a
// printer paints a bitmap of itself, and one recorded as a QPicture comes
// back with its font scaled by the device's resolution (12 times too large
// on a printer of 1200 dpi, three quarters on a PDF of 72 dpi).
void DrawCaptions(QCustomPlot& plot, QPainter& painter)
{
    for (QLabel* label : plot.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(&plot)) continue;
        painter.save();
        if (label->autoFillBackground()) painter.fillRect(label->geometry(), label->palette().brush(label->backgroundRole()));
        const int margin = label->margin();
        const QRect text = label->contentsRect().translated(label->pos()).adjusted(margin, margin, -margin, -margin);
        painter.setFont(label->font());
        label->style()->drawItemText(&painter, text, QStyle::visualAlignment(label->layoutDirection(), label->alignment()),
                                     label->palette(), label->isEnabled(), label->text(), label->foregroundRole());
        painter.restore();
    }
}

// The texts the chart draws in one piece each, where the SVG may write them
// in several: its heading's lines, its axes' titles, its text items, its
// legend's entries and its captions.
QStringList WholeTexts(QCustomPlot& plot)
{
    QStringList texts = PictureHeading(plot);
    for (const ShownLegendEntry& entry : ChartLegendEntries(plot)) texts << entry.Text;
    for (QCPAxis* axis : plot.axisRect()->axes())
        if (axis->visible() && !axis->label().isEmpty()) texts << axis->label();
    for (int i = 0; i < plot.itemCount(); ++i)
        if (auto* item = qobject_cast<QCPItemText*>(plot.item(i)); item && item->visible()) texts << item->text();
    for (QLabel* label : plot.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&plot) && label->textFormat() == Qt::PlainText) texts << label->text();
    return texts;
}

void DrawVector(QCustomPlot& plot, QPaintDevice& device)
{
    QCPPainter painter;
    painter.begin(&device);
    PaintChart(plot, painter);
    painter.end();
}

}  // namespace

void SetPictureHeading(QCustomPlot& plot, std::function<QStringList()> lines)
{
    delete HeadingOf(plot);
    new HeadingSource(plot, std::move(lines));
}

QStringList PictureHeading(const QCustomPlot& plot)
{
    const HeadingSource* source = HeadingOf(plot);
    return source ? source->Lines() : QStringList();
}

void PaintChart(QCustomPlot& plot, QCPPainter& painter)
{
    const HeadingShown heading(plot);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    plot.toPainter(&painter, plot.width(), plot.height());
    DrawCaptions(plot, painter);
}

QString ChartCaption(const QCustomPlot& plot)
{
    return plot.accessibleName().isEmpty() ? plot.yAxis->label() : plot.accessibleName();
}

QString ImageSuffix(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Png: return QStringLiteral("png");
    case ImageFormat::Svg: return QStringLiteral("svg");
    case ImageFormat::Pdf: return QStringLiteral("pdf");
    }
    return QStringLiteral("png");
}

ImageFormat ImageFormatOfPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg")) return ImageFormat::Svg;
    if (suffix == QLatin1String("pdf")) return ImageFormat::Pdf;
    return ImageFormat::Png;
}

QImage ChartImage(QCustomPlot& plot)
{
    const HeadingShown heading(plot);
    QPixmap pixmap = plot.toPixmap(plot.width(), plot.height(), PngScale);
    QPainter painter(&pixmap);
    painter.scale(PngScale, PngScale);
    DrawCaptions(plot, painter);
    painter.end();
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(PngScale);
    return image;
}

QByteArray ChartImageBytes(QCustomPlot& plot, ImageFormat format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ImageFormat::Png: {
        QImage image = ChartImage(plot);
        image.setDevicePixelRatio(1.0);
        image.save(&buffer, "PNG");
        break;
    }
    case ImageFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(plot.size());
        svg.setViewBox(QRect(QPoint(0, 0), plot.size()));
        svg.setResolution(96);  // one pixel to the CSS pixel of a browser
        svg.setTitle(ChartCaption(plot));
        DrawVector(plot, svg);
        buffer.close();
        return WithWholeSvgTexts(bytes, WholeTexts(plot));
    }
    case ImageFormat::Pdf: {
        // One pixel to the point, on a page of exactly the chart's size.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(plot.size()), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(ChartCaption(plot));
        pdf.setCreator(QStringLiteral("Bandwell"));
        DrawVector(plot, pdf);
        break;
    }
    }
    return bytes;
}
