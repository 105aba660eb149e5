#pragma once

#include "ChartContextMenu.h"
#include "ChartSeries.h"
#include "ResultFiles.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class TFormBandwell;

// How the main window's results leave it: each chart's context menu (right
// click without a drag, or the Menu key or Shift+F10 with the mouse over the
// chart), Ctrl+S (everything into a folder), Ctrl+P (print the window),
// Ctrl+Shift+C (copy every number), and numbers selectable with the mouse.
// Other features add their numbers, charts, curves and menu entries here.
class ResultsOut : public QObject {
    Q_OBJECT

public:
    explicit ResultsOut(TFormBandwell& window);

    // Appears at the end of every chart's context menu, after a separator.
    void AddChartMenuAction(QAction* action);
    const QList<QAction*>& ChartMenuActions() const { return chartMenuActions_; }
    // Each extender may append to the numbers (after total_current) or to the
    // charts (new charts, or curves added to a chart's data).
    void AddValues(std::function<void(std::vector<ShownValue>&)> extend);
    void AddCharts(std::function<void(std::vector<ExportChart>&)> extend);
    // Files of their own that a save of everything writes into its folder
    // after the charts and values.txt.
    void AddFiles(std::function<void(const QString& folder)> write);

    // Every number the window shows, then those of the extenders.
    std::vector<ShownValue> ShownValues();
    // The four main charts, then what the extenders add.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ChartMenuTarget TargetOf(Chart chart);
    void AskAndSaveEverything();
    void AskAndPrintWindow();

    TFormBandwell& window_;
    QList<QAction*> chartMenuActions_;
    std::vector<std::function<void(std::vector<ShownValue>&)>> valueExtenders_;
    std::vector<std::function<void(std::vector<ExportChart>&)>> chartExtenders_;
    std::vector<std::function<void(const QString&)>> fileWriters_;
};
