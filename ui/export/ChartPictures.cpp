#include "ChartPictures.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QPicture>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace {

constexpr double PngScale = 2.0;

// QCustomPlot draws its own layers only; the captions that sit on a chart as
// child labels are drawn over them here, where the chart shows them.
void DrawCaptions(QCustomPlot& plot, QPainter& painter)
{
    for (QLabel* label : plot.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(&plot)) continue;
        // Recorded first: rendered straight onto a printer, a widget would
        // paint a bitmap of itself, and the caption's text would not stay text.
        QPicture picture;
        QPainter recorder(&picture);
        label->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        recorder.end();
        painter.drawPicture(label->pos(), picture);
    }
}

// QSvgGenerator names the family asked for, which is often a substitution
// ("ＭＳ Ｐゴシック" drawn with IPA P Gothic): other renderers could not find
// it. The face the text was drawn with is named instead, then a generic one.
QByteArray WithDrawnFontFamilies(const QByteArray& svg)
{
    QString text = QString::fromUtf8(svg);
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString out;
    qsizetype from = 0;
    for (auto it = family.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString asked = match.captured(1).split(',').front().trimmed().remove('\'');
        const QString drawn = QFontInfo(QFont(asked)).family();
        out += text.mid(from, match.capturedStart() - from);
        out += QStringLiteral("font-family=\"'%1', sans-serif\"").arg(drawn.toHtmlEscaped());
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out.toUtf8();
}

void DrawVector(QCustomPlot& plot, QPaintDevice& device)
{
    QCPPainter painter;
    painter.begin(&device);
    PaintChart(plot, painter);
    painter.end();
}

}  // namespace

void PaintChart(QCustomPlot& plot, QCPPainter& painter)
{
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
        return WithDrawnFontFamilies(bytes);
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
