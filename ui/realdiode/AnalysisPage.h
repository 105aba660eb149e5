#pragma once

#include "JunctionDetails.h"
#include "RealDiodeCharts.h"
#include "export/ResultFiles.h"
#include "realdiode/RealDiodeCurveTable.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class AnalysisCharts;
class QLabel;
class QLayout;
class QPoint;

// One analysis of the real junction: a page of its window ("直流", "小信号",
// and later switching, breakdown, light, the circuit model). Every page
// keeps one contract:
//   - settings: the page's own controls; a change that needs a new solve
//     calls SettingsChanged();
//   - solving: the window hands every page the inputs of each completed
//     calculation (SetRun). Only the page shown solves them at once; another
//     page solves them when it is next shown, so that a page nobody looks at
//     costs nothing. A page solves off the window's thread (Solve), and a
//     newer run or setting cancels the solve under way (CancelSolve);
//   - results: drawn in charts built from the page's block of the curve table
//     (RealDiodeCurveTable.h) through Charts(), which a save of everything
//     and the charts' menus take as they are drawn;
//   - values: the files a save of everything writes for the page
//     (numerical-values.txt for the DC page), composed in the model;
//   - the chart menu: each chart's menu saves, copies and prints that chart
//     with the run it shows.
// Adding an analysis is one model folder (its solve, charts and values in
// plain C++), one page deriving from this class, one block of the curve table
// and one command-line option.
class AnalysisPage : public QWidget {
    Q_OBJECT

public:
    // One file of a save: its name in the folder and its text.
    struct ValuesFile {
        QString Name;
        std::string Text;
    };

    ~AnalysisPage() override;

    // The tab's text in the language now chosen.
    virtual QString Title() const = 0;

    // The inputs of the last completed calculation; none after Reset, which
    // empties the page and drops its solve.
    void SetRun(const std::optional<CompletedRun>& run);

    // What a save of everything adds: the page's charts as drawn, once it
    // shows a solution; its values files.
    void AppendCharts(std::vector<ExportChart>& charts) const;
    virtual std::vector<ValuesFile> ValuesFiles() const = 0;

    AnalysisCharts& Charts() const { return *charts_; }

    // Ctrl+K: the curves shown now kept grey under the later ones (named
    // with their run's inputs in the readout), and dropped again.
    void Pin();
    void Unpin();

    // The inputs of a run as the heading of a chart's picture names them.
    static QString InputsLine(const RunRecord& run);

    // Whether the page shows a solution (of the last run or, after a failed
    // solve, of an earlier one).
    virtual bool ShowsSolution() const = 0;

protected:
    // The page's charts from its block of the curve table, `empty` being
    // their data before any run.
    AnalysisPage(const std::vector<AnalysisChartRow>& charts, std::vector<RealDiodeChartData> empty, QWidget* parent);

    // Starts solving the run with the page's settings away from the window's
    // thread, cancelling the solve before it; the page shows the outcome when
    // it comes.
    virtual void Solve(const CompletedRun& run) = 0;
    // Drops the solve under way: its outcome is never shown.
    virtual void CancelSolve() = 0;
    // No run: placeholders and empty charts.
    virtual void ShowNoRun() = 0;
    // The run its charts' files record.
    virtual RunRecord RunOfShown() const = 0;
    // The page's own settings the solution shown was solved with, as the
    // heading of a chart's picture names them under the run's inputs; none
    // for a page whose settings the run's lines (RunOfShown().Notes) cover.
    virtual QString SettingsLine() const { return {}; }

    // A setting has changed: the last run is solved again with it.
    void SettingsChanged();

    // A note of the page's side panel: plain text in the panels' font, wrapped.
    QLabel* NewPanelNote();
    // A note in the colour of a failure.
    static void ShowAsWarning(QLabel& label);
    // The side panel (settings, numbers, notes) at a fixed width left of the
    // charts, which take the rest of the page.
    void PlaceBesideCharts(QLayout* panel, int width = 390);

    void showEvent(QShowEvent* event) override;

private:
    void SolveWhenShown();
    void OpenChartMenu(int chart, const QPoint& globalPos);

    AnalysisCharts* charts_ = nullptr;
    std::optional<CompletedRun> run_;
    bool solved_ = true;  // the last run with the settings as they are
};
