#pragma once

#include "realdiode/AnalysisPage.h"
#include "realdiode/SmallSignalSolving.h"
#include "SmallSignalCharts.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NumbersPanel;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

// "小信号": the small-signal analysis of the last completed calculation's
// junction (long sides) at its bias: C–V from −10 V to the bias limit, 1/C²
// with the intercept of its line, G(f) and C(f) from 1 Hz to 10 GHz and the
// doping read back from the C–V curve, each beside the ideal junction, in the
// five charts of the curve table's small-signal block, the calculation's
// bias marked as the operating point; beside them the numbers at the bias
// and the frequency, the page's one setting (1 kHz at first), stepped along
// 1, 2, 5 × 10^n. A newer run or frequency cancels the analysis under way; a
// failed one says so and leaves the last good curves, marked as those of the
// previous inputs.
class SmallSignalPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit SmallSignalPage(QWidget* parent = nullptr);
    ~SmallSignalPage() override;

    QString Title() const override;
    bool ShowsSolution() const override { return shown_ != nullptr; }
    // small-signal-values.txt of the analysis shown; none without.
    std::vector<ValuesFile> ValuesFiles() const override;

    // The frequency set, Hz.
    double Frequency() const;
    // What analyses, on a thread of its own; a test may give it another solver.
    SmallSignalSolving& Solving() { return solving_; }

    // The analysis shown, null before any and after Reset.
    const SmallSignalShown* Shown() const { return shown_.get(); }
    // Whether the curves shown belong to inputs before the last ones.
    bool ShowsPreviousInputs() const { return failure_ && shown_; }
    QString Message() const;
    const std::vector<ShownValue>& ShownValues() const;

    static constexpr int ChartCount = SmallSignalChartCount;
    QCustomPlot& ChartPlot(int index) const;

    static constexpr double DefaultFrequency = 1000.0;  // Hz

protected:
    void Solve(const CompletedRun& run) override;
    void CancelSolve() override;
    void ShowNoRun() override;
    RunRecord RunOfShown() const override;
    QString SettingsLine() const override;
    void changeEvent(QEvent* event) override;

private:
    struct Failure {
        SmallSignalRequest Request;
        QString Message;  // the analysis's
    };

    void ShowResult(std::shared_ptr<const SmallSignalShown> solved);
    void ShowInputs();
    void ShowMessage();
    void Retranslate();

    SmallSignalSolving solving_;
    std::shared_ptr<const SmallSignalShown> shown_;
    std::optional<Failure> failure_;
    NumbersPanel* values_ = nullptr;
    QGroupBox* settings_ = nullptr;
    QLabel* frequencyLabel_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;
    QLabel* inputsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};
