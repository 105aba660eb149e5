#pragma once

#include "CalculationRun.h"
#include "export/ChartContextMenu.h"
#include "ChartSeries.h"
#include "export/ResultFiles.h"
#include "export/ResultShortcuts.h"

#include <QList>
#include <QObject>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QCustomPlot;
class QMenu;
class QPrinter;
class QWidget;
class SaveFeedback;

// What the results of a main window are read from: its texts and series, the
// model its runs write, and its chart panels in the order they are saved.
// The inputs of a run as its echoes show them, named in the windows' language:
// "ドナー密度 1E15 cm^-3、…".
QString InputsLine(const std::vector<ShownValue>& values);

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
//
// What leaves is the last completed run: its texts and curves are kept when
// it completes, so that a later press that stops at a bad text (and leaves
// new echoes beside the old curves) changes nothing that is saved, copied or
// printed; those then say which of the window's texts differ from the run.
class ResultsOut : public QObject {
    Q_OBJECT

public:
    ResultsOut(ResultSources sources, QWidget& window);

    // After a completed run, and after Reset or the first texts (a run of
    // nothing): keeps the window's texts and curves as they are now.
    void RunCompleted();

    // Appears at the end of every chart's context menu, after a separator;
    // the window-wide actions (Ctrl+S, Ctrl+P, Ctrl+Shift+C) are there first.
    void AddChartMenuAction(QAction* action);
    const QList<QAction*>& ChartMenuActions() const { return chartMenuActions_; }
    const ResultShortcuts& Shortcuts() const { return shortcuts_; }
    // Each extender may append to the numbers (after total_current) or to the
    // charts (new charts, or curves added to a chart's data).
    void AddValues(std::function<void(std::vector<ShownValue>&)> extend);
    void AddCharts(std::function<void(std::vector<ExportChart>&)> extend);
    // Files of their own that a save of everything writes into its folder
    // after the charts and values.txt, in the same set: all or none.
    void AddFiles(FolderWriter write);

    // Every number of the last completed run as the window showed it, then
    // those of the extenders.
    std::vector<ShownValue> ShownValues();
    // The main charts of the last completed run, then what the extenders add.
    std::vector<ExportChart> ExportCharts();
    // The run the CSV files record, with a note for each of the window's
    // texts that differs from it.
    RunRecord Run() const;
    // One a text of the window that differs from the run, e.g. the donor
    // echo 3E16 beside curves of 1E15.
    struct Difference {
        std::string Key;    // "donor_density"
        std::string Name;   // "ドナー密度"
        std::string Shown;  // "3E16"
        std::string Run;    // "1E15"
    };
    std::vector<Difference> Differences() const;

    // What the shortcuts do once a folder or printer is chosen. Saving
    // reports what it wrote in the window; SaveEverything asks first when
    // files of an earlier save would be replaced.
    void SaveEverythingInto(const QString& folder);
    void SaveEverything();
    void CopyEveryValue();
    void PrintWindow(QPrinter& printer);

    // The main chart under a global position, if any.
    std::optional<Chart> ChartAt(const QPoint& globalPos) const;
    // Pops up the chart's context menu; returns it (it deletes itself on close).
    QMenu* OpenChartMenu(Chart chart, const QPoint& globalPos);

    // The line that reports a save.
    SaveFeedback& Feedback();

private:
    struct Completed {
        std::map<TextId, std::string> Texts;
        std::vector<ShownValue> Values;
        std::vector<ChartData> Charts;
        RunRecord Record;
    };

    QCustomPlot& Panel(Chart chart) const;
    ChartMenuTarget TargetOf(Chart chart);
    Completed Current() const;
    Completed Last() const;

    ResultSources sources_;
    QWidget& window_;
    std::optional<Completed> completed_;
    ResultShortcuts shortcuts_;
    SaveFeedback* feedback_ = nullptr;
    QList<QAction*> chartMenuActions_;
    std::vector<std::function<void(std::vector<ShownValue>&)>> valueExtenders_;
    std::vector<std::function<void(std::vector<ExportChart>&)>> chartExtenders_;
    std::vector<FolderWriter> fileWriters_;
};
