#include "Printing.h"

#include "BandwellError.h"
#include "ChartPictures.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// Scales and centres the painter so that `size` fits the page whole.
void FitToPage(QPainter& painter, QPrinter& printer, const QSize& size)
{
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.translate((page.width() - size.width() * scale) / 2, (page.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
}

void Begin(QPainter& painter, QPrinter& printer)
{
    if (!painter.begin(&printer))
        throw BandwellError(QCoreApplication::translate("Printing", "印刷を開始できません: %1").arg(printer.printerName()).toStdString());
}

}  // namespace

void PrintChart(QCustomPlot& plot, QPrinter& printer)
{
    QCPPainter painter;
    Begin(painter, printer);
    FitToPage(painter, printer, plot.size());
    PaintChart(plot, painter);
    painter.end();
}

void PrintWidget(QWidget& widget, QPrinter& printer)
{
    QPainter painter;
    Begin(painter, printer);
    FitToPage(painter, printer, widget.size());
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.end();
}

bool PrintChartWithDialog(QCustomPlot& plot, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintChart(plot, printer);
    return true;
}

bool PrintWidgetWithDialog(QWidget& widget, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    PrintWidget(widget, printer);
    return true;
}
