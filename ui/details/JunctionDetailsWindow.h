#pragma once

#include "JunctionDetails.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QMenu;

class QCPCurve;
class QCPItemText;
class QCustomPlot;
class QLabel;
class NumbersPanel;
class QPushButton;
class QTabWidget;
class QTextBrowser;

// The details' four charts of a run, each followed by the curves of the
// pinned run, when there is one, named "pinned space charge", ….
std::vector<ChartData> DetailChartsWithPinned(const CompletedRun& run, const std::optional<CompletedRun>& pinned);

// "接合の詳細": the inputs and quantities of the last completed calculation,
// each quantity as a selectable number text with its unit, and four charts in
// the main window's look and manner (hover readout, zoom, pan, double-click,
// the chart menu by right click, Menu key or Shift+F10): space charge and
// field over a range that holds both depletion edges, C–V and 1/Cj² with its
// intercept; under them in grey the curves of the run pinned in the main
// window. Esc closes it. A top-level window that only hides when closed
// and never keeps the program running.
class TFormJunctionDetails : public QWidget {
    Q_OBJECT

public:
    explicit TFormJunctionDetails(QWidget* parent = nullptr);
    ~TFormJunctionDetails() override;

    void ShowRun(const CompletedRun& run);
    // "—" for every value, empty charts.
    void ShowNoRun();
    // The run whose curves the charts show in grey under the live ones, and
    // their readout names; none removes them.
    void ShowPinnedRun(const std::optional<CompletedRun>& pinned);

    // One "name<TAB>value<TAB>unit" line per quantity, as shown.
    QString ValuesText() const;
    // Ctrl+Shift+C: ValuesText() to the clipboard.
    void CopyValues() const;

    // "ドナー密度 1E15 cm^-3、…" of the run shown; "—" before any.
    QString RunInputsText() const;

    // The tab of worked formulas: each quantity's formula, the run's numbers
    // put in and the result (WorkedFormulas.h), as plain text; empty before
    // any run. Its button copies it whole, with the run's inputs first.
    QString WorkedFormulasText() const;
    void CopyWorkedFormulas() const;

    // Added after each chart menu's own entries, and to the window for their keys.
    void SetChartMenuActions(QList<QAction*> actions);
    // The chart under a global position, if any.
    std::optional<int> ChartAt(const QPoint& globalPos) const;
    // Pops up the chart's menu; it deletes itself on close.
    QMenu* OpenChartMenu(int index, const QPoint& globalPos);

    static constexpr int ChartCount = 4;
    // 0 space charge, 1 field, 2 capacitance, 3 inverse capacitance squared.
    QCustomPlot& ChartPlot(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    // "計算条件: …" of the run shown.
    void ShowInputs();
    // The window's own texts in the chosen language.
    void Retranslate();
    void ShowInterceptText();
    // Each chart's home ranges: the positions of both runs' depletion
    // regions, the values of both runs' curves.
    void SetHomeRanges();
    // The readouts' line naming the pinned run's inputs, empty without.
    // Each chart's legend: its curves, and the pinned run's while there is one.
    void ShowLegends();
    void ShowPinnedNote();
    // The worked formulas of the run shown, in the chosen language.
    void ShowWorkedFormulas();

    std::optional<CompletedRun> run_;
    std::optional<CompletedRun> pinned_;
    std::vector<ChartData> runCharts_;  // of run_, empty without
    std::vector<ChartData> pinnedCharts_;  // of pinned_, empty without
    std::array<std::vector<QPointer<QCPCurve>>, ChartCount> pinnedCurves_;  // owned by their plots
    QLabel* inputs_ = nullptr;
    QList<QAction*> chartMenuActions_;
    NumbersPanel* values_ = nullptr;
    LineIntercept intercept_;
    QAction* copyAction_ = nullptr;
    std::array<QCustomPlot*, ChartCount> plots_{};
    QCPItemText* interceptText_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* formulasNote_ = nullptr;
    QTextBrowser* formulas_ = nullptr;
    QPushButton* copyFormulas_ = nullptr;
};
