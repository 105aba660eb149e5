#pragma once

#include <QSize>
#include <QStringList>

#include <functional>

class QCustomPlot;
class QPrinter;
class QWidget;

// The chart as it shows now, as vectors, scaled to fit the printer's page
// with its proportions kept, on one page. The printer's resolution is set to
// that of the window's pixels (both print functions).
void PrintChart(QCustomPlot& plot, QPrinter& printer);

// The whole widget (a window) scaled to fit the page inside its margins, on
// one page, under the header's lines: its controls as they paint themselves,
// its charts as vectors, so that every text stays text.
void PrintWidget(QWidget& widget, QPrinter& printer, const QStringList& header = {});

// What the print dialogs start from: the page turned to the shape of what
// is printed (landscape when wider than tall), with margins of 12 mm.
void PreparePage(QPrinter& printer, const QSize& size);

// Asks for a printer with the print dialog, the page prepared for the
// chart, then prints; false when cancelled.
bool PrintChartWithDialog(QCustomPlot& plot, QWidget* parent);
// For a window: the page prepared for the window, then `print` with the
// printer chosen.
bool PrintWidgetWithDialog(QWidget& widget, QWidget* parent, const std::function<void(QPrinter&)>& print);
