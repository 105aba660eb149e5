#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

class QCPPainter;
class QCustomPlot;

enum class ImageFormat { Png, Svg, Pdf };

// "png", "svg", "pdf".
QString ImageSuffix(ImageFormat format);
// The format a file name's suffix names (any case); Png for any other.
ImageFormat ImageFormatOfPath(const QString& path);

// The chart's caption, the title of its SVG and PDF files: its accessible
// name, else the title of its left axis.
QString ChartCaption(const QCustomPlot& plot);

// The heading of every picture of the chart (saved, copied, printed): its
// lines, asked of `lines` at each picture (in the language of the moment),
// drawn above the plot in the picture only; typically the chart's title and
// the inputs of the run it shows. A chart without one is pictured as shown.
void SetPictureHeading(QCustomPlot& plot, std::function<QStringList()> lines);
// The heading's lines a picture would carry now; none without a heading.
QStringList PictureHeading(const QCustomPlot& plot);

// Paints the chart as it shows now, captions included, at its own size onto
// an active painter (for vector devices and printers).
void PaintChart(QCustomPlot& plot, QCPPainter& painter);

// The chart exactly as it shows now (its current ranges, the captions placed
// on it) at twice its size, with the bitmap's pixel ratio set to 2.
QImage ChartImage(QCustomPlot& plot);

// The chart as a file's content: PNG at twice the chart's size; SVG and PDF
// drawn as vectors, the SVG's view box the chart's size in pixels, titled
// with the chart's caption, its fonts named by the faces drawn with (then
// sans-serif) and each axis title, text item and caption one <text>; the PDF
// one page of the chart's size at one pixel to the point, fonts embedded.
QByteArray ChartImageBytes(QCustomPlot& plot, ImageFormat format);
