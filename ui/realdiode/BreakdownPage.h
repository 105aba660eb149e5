#pragma once

#include "BreakdownCharts.h"
#include "realdiode/AnalysisPage.h"
#include "realdiode/BreakdownSolving.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NumbersPanel;
class QCustomPlot;
class QLabel;

// "降伏": the reverse sweep of the last completed calculation's junction
// (with the models its solutions use) to and through breakdown, by impact
// ionisation and band-to-band tunnelling: reverse |I| against |V| with the
// ideal saturation current and BV marked, the field at BV with the critical
// field, M(V), and BV against the lighter side's doping beside the ideal and
// Sze's empirical lines with this junction marked; beside them the numbers
// (BV both ways, the mechanism, dBV/dT, the peak field) and a note on the
// spread of published ionisation coefficients. A newer run cancels the
// analysis under way; a failed one says so and leaves the last good curves,
// marked as those of the previous inputs.
class BreakdownPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit BreakdownPage(QWidget* parent = nullptr);
    ~BreakdownPage() override;

    QString Title() const override;
    // breakdown.csv and breakdown-voltage-doping.csv of the analysis shown; none without.
    std::vector<ValuesFile> ValuesFiles() const override;

    BreakdownSolving& Solving() { return solving_; }
    const BreakdownShown* Shown() const { return shown_.get(); }
    bool ShowsPreviousInputs() const { return failure_ && shown_; }
    QString Message() const;
    const std::vector<ShownValue>& ShownValues() const;

    static constexpr int ChartCount = BreakdownChartCount;
    QCustomPlot& ChartPlot(int index) const;

protected:
    void Solve(const CompletedRun& run) override;
    void CancelSolve() override;
    void ShowNoRun() override;
    bool ShowsSolution() const override { return shown_ != nullptr; }
    RunRecord RunOfShown() const override;
    void changeEvent(QEvent* event) override;

private:
    struct Failure {
        BreakdownRequest Request;
        QString Message;
    };

    void ShowResult(std::shared_ptr<const BreakdownShown> solved);
    void ShowValues();
    void ShowInputs();
    void ShowMessage();
    void Retranslate();

    BreakdownSolving solving_;
    std::shared_ptr<const BreakdownShown> shown_;
    std::optional<Failure> failure_;
    NumbersPanel* values_ = nullptr;
    QLabel* inputsLabel_ = nullptr;
    QLabel* spreadLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};
