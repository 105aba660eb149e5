#pragma once

#include "JunctionDetails.h"
#include "export/ResultFiles.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class AnalysisPage;
class DirectCurrentPage;
class LightPage;
class QTabWidget;
class BreakdownPage;
class CircuitModelPage;
class SmallSignalPage;
class SwitchingPage;

// "実際の接合（数値解）": the real junction for the inputs of the last completed
// calculation, one analysis to a page (AnalysisPage.h): "直流"
// (DirectCurrentPage.h), "小信号" (SmallSignalPage.h), "過渡" (SwitchingPage.h), "降伏" (BreakdownPage.h), "光"
// (LightPage.h) and "回路モデル" (CircuitModelPage.h). While there is a
// single page its tab is not shown. A top-level window that only hides when closed and never keeps the
// program running; RealDiodeLink, the main window's follower, feeds it.
class TFormRealDiode : public QWidget {
    Q_OBJECT

public:
    explicit TFormRealDiode(QWidget* parent = nullptr);
    ~TFormRealDiode() override;

    // The inputs of the last completed calculation for every page, none after
    // Reset: the page shown solves them now, another when it is shown.
    void ShowRun(const std::optional<CompletedRun>& run);

    // What a save of everything adds: the charts of each page that shows a
    // solution, and the pages' values files written into the folder.
    void AppendCharts(std::vector<ExportChart>& charts) const;
    // Ctrl+K on the main window: each page keeps its curves shown now, grey
    // under the later ones; and drops them.
    void Pin();
    void Unpin();
    void SaveValuesInto(const QString& folder) const;

    QTabWidget& Pages() const { return *tabs_; }
    DirectCurrentPage& DirectCurrent() const { return *directCurrent_; }
    SmallSignalPage& SmallSignal() const { return *smallSignal_; }
    SwitchingPage& Switching() const { return *switching_; }
    BreakdownPage& Breakdown() const { return *breakdown_; }
    LightPage& Light() const { return *light_; }
    CircuitModelPage& CircuitModel() const { return *circuitModel_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void AddPage(AnalysisPage* page);
    void Retranslate();

    QTabWidget* tabs_ = nullptr;
    std::vector<AnalysisPage*> pages_;  // children of the tabs, in their order
    DirectCurrentPage* directCurrent_ = nullptr;
    SmallSignalPage* smallSignal_ = nullptr;
    SwitchingPage* switching_ = nullptr;
    BreakdownPage* breakdown_ = nullptr;
    LightPage* light_ = nullptr;
    CircuitModelPage* circuitModel_ = nullptr;
};
