#pragma once

class QCustomPlot;
class QPrinter;
class QWidget;

// The chart as it shows now, as vectors, scaled to fit the printer's page
// with its proportions kept, on one page.
void PrintChart(QCustomPlot& plot, QPrinter& printer);

// The whole widget (the main window) scaled to fit the page, on one page.
void PrintWidget(QWidget& widget, QPrinter& printer);

// Asks for a printer with the print dialog, then prints; false when cancelled.
bool PrintChartWithDialog(QCustomPlot& plot, QWidget* parent);
bool PrintWidgetWithDialog(QWidget& widget, QWidget* parent);
