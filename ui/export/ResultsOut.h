#pragma once

#include "CalculationRun.h"
#include "ChartContextMenu.h"
#include "ChartSeries.h"
#include "ResultFiles.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCustomPlot;
class QMenu;
class QWidget;

// What the results of a main window are read from: its texts and series, the
// model its runs write, and its chart panels in the order they are saved.
struct ResultSources {
    CalculationWindow* Shown = nullptr;
    const JunctionModel* Model = nullptr;
    std::vector<std::pair<Chart, QCustomPlot*>> Panels;
};

// How a main window's results leave it: each chart's context menu (right
// click without a drag, or the Menu key or Shift+F10 with the mouse over the
// chart), Ctrl+S (everything into a folder), Ctrl+P (print the window),
// Ctrl+Shift+C (copy every number). Other features add their numbers, charts,
// curves and menu entries here. A child of the window it serves.
class ResultsOut : public QObject {
    Q_OBJECT

public:
    ResultsOut(ResultSources sources, QWidget& window);

    // Appears at the end of every chart's context menu, after a separator.
    void AddChartMenuAction(QAction* action);
    const QList<QAction*>& ChartMenuActions() const { return chartMenuActions_; }
    // Each extender may append to the numbers (after total_current) or to the
    // charts (new charts, or curves added to a chart's data).
    void AddValues(std::function<void(std::vector<ShownValue>&)> extend);
    void AddCharts(std::function<void(std::vector<ExportChart>&)> extend);

    // Every number the window shows, then those of the extenders.
    std::vector<ShownValue> ShownValues();
    // The main charts, then what the extenders add.
    std::vector<ExportChart> ExportCharts();
    // The run the CSV files record.
    RunRecord Run() const;

    // What the shortcuts do once a folder or printer is chosen.
    void SaveEverythingInto(const QString& folder);
    void CopyEveryValue();

    // The main chart under a global position, if any.
    std::optional<Chart> ChartAt(const QPoint& globalPos) const;
    // Pops up the chart's context menu; returns it (it deletes itself on close).
    QMenu* OpenChartMenu(Chart chart, const QPoint& globalPos);

private:
    QCustomPlot& Panel(Chart chart) const;
    ChartMenuTarget TargetOf(Chart chart);

    ResultSources sources_;
    QWidget& window_;
    QList<QAction*> chartMenuActions_;
    std::vector<std::function<void(std::vector<ShownValue>&)>> valueExtenders_;
    std::vector<std::function<void(std::vector<ExportChart>&)>> chartExtenders_;
};
