#pragma once

#include "realdiode/AnalysisPage.h"
#include "realdiode/SwitchingSolving.h"
#include "SwitchingCharts.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NumbersPanel;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

// "過渡": the switching transient of the last completed calculation's
// junction (long sides): a source behind a resistor steps from V_s1 to V_s2
// (1 V, −1 V and 1 kΩ at first, the page's settings). The curve table's
// switching block draws i(t) and v(t) on one time axis with t_s and t_rr
// marked beside the charge-control current, Q(t) beside the charge-control
// store, and the minority carriers at eight times from the stored hump to the
// reverse-biased edge; beside them the numbers (t_s, t_f, t_rr, Q, I_F, I_R,
// Kingston's t_s, the charge-control store). A newer run or setting cancels
// the transient under way; a failed one says so and leaves the last good
// curves, marked as those of the previous inputs.
class SwitchingPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit SwitchingPage(QWidget* parent = nullptr);
    ~SwitchingPage() override;

    QString Title() const override;
    // switching-values.txt of the run shown; none without.
    std::vector<ValuesFile> ValuesFiles() const override;

    // The circuit set.
    SwitchingCircuit Circuit() const;
    // What runs the transient, on a thread of its own; a test may give it another solver.
    SwitchingSolving& Solving() { return solving_; }

    // The run shown, null before any and after Reset.
    const SwitchingShown* Shown() const { return shown_.get(); }
    bool ShowsPreviousInputs() const { return failure_ && shown_; }
    QString Message() const;
    const std::vector<ShownValue>& ShownValues() const;

    static constexpr int ChartCount = SwitchingChartCount;
    QCustomPlot& ChartPlot(int index) const;

    bool ShowsSolution() const override { return shown_ != nullptr; }

protected:
    void Solve(const CompletedRun& run) override;
    void CancelSolve() override;
    void ShowNoRun() override;
    RunRecord RunOfShown() const override;
    QString SettingsLine() const override;
    void changeEvent(QEvent* event) override;

private:
    struct Failure {
        SwitchingRequest Request;
        QString Message;
    };

    void ShowResult(std::shared_ptr<const SwitchingShown> solved);
    void ShowInputs();
    void ShowMessage();
    void Retranslate();

    SwitchingSolving solving_;
    std::shared_ptr<const SwitchingShown> shown_;
    std::optional<Failure> failure_;
    NumbersPanel* values_ = nullptr;
    QGroupBox* settings_ = nullptr;
    QLabel* beforeLabel_ = nullptr;
    QLabel* afterLabel_ = nullptr;
    QLabel* resistanceLabel_ = nullptr;
    QDoubleSpinBox* before_ = nullptr;
    QDoubleSpinBox* after_ = nullptr;
    QDoubleSpinBox* resistance_ = nullptr;
    QLabel* inputsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};
