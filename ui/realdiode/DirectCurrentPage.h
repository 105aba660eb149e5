#pragma once

#include "RealDiodeCharts.h"
#include "realdiode/AnalysisPage.h"
#include "realdiode/RealDiodeSolving.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ModelsGroup;
class NumbersPanel;
class QCheckBox;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QTimer;

// "直流": the drift–diffusion solution of the last completed calculation
// beside the ideal junction, in the six charts of the curve table's DC block
// and a panel of numbers, with the switches that change the solve
// (recombination in the depletion region, the lengths of the two sides) and
// the one that shows the position charts out to the contacts. A newer run
// or switch cancels the solve under way; a failed solve says so and leaves
// the last good curves, marked as those of the previous inputs; a solve that
// takes longer shows a progress bar.
class DirectCurrentPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit DirectCurrentPage(QWidget* parent = nullptr);
    ~DirectCurrentPage() override;

    QString Title() const override;
    bool ShowsSolution() const override { return shown_ != nullptr; }
    // numerical-values.txt of the solution shown; none without.
    std::vector<ValuesFile> ValuesFiles() const override;

    // The switches as they are set.
    RealDiodeOptions Options() const;
    // The choice of physical models, which belongs to the calculation: a
    // change goes to `apply`, which hands it to the main window (where it
    // also sets the densities' range) and calculates again.
    ModelsGroup& Models() const { return *models_; }
    void SetModelsApply(std::function<void(const DeviceModels&)> apply) { applyModels_ = std::move(apply); }
    // What solves, on a thread of its own; a test may give it another solver.
    RealDiodeSolving& Solving() { return solving_; }

    // The result shown, null before any and after Reset.
    const RealDiodeResult* Shown() const { return shown_ ? &shown_->Result : nullptr; }
    // Whether the curves shown belong to inputs before the last ones.
    bool ShowsPreviousInputs() const { return failure_ && shown_; }
    QString Message() const;
    bool ProgressShown() const;

    // One "name<TAB>value<TAB>unit" line per number, as shown.
    QString ValuesText() const;
    const std::vector<ShownValue>& ShownValues() const;
    // The notes on the result shown beside its numbers (note_reach_through),
    // their texts in the language they are shown in; none without a result.
    const std::vector<ShownValue>& ShownNotes() const { return notes_; }

    static constexpr int ChartCount = RealDiodeChartCount;
    QCustomPlot& ChartPlot(int index) const;
    // The data of a chart as it is drawn.
    const ChartData& ChartDataOf(int index) const;

    // The delay before the progress bar shows.
    static constexpr int ProgressDelayMilliseconds = 150;

protected:
    void Solve(const CompletedRun& run) override;
    void CancelSolve() override;
    void ShowNoRun() override;
    RunRecord RunOfShown() const override;
    void changeEvent(QEvent* event) override;

private:
    struct Failure {
        double Bias;
        QString Message;  // the solver's
    };

    void ShowResult(std::shared_ptr<const RealDiodeShown> solved);
    void ShowFailure(const Failure& failure);
    void SolveEnded();
    // The texts that depend on what is shown: the inputs line, the message.
    void ShowInputs();
    void ShowMessage();
    QString ModelsLine(const DriftDiffusionInputs& inputs) const;
    void ShowNotes(std::vector<ShownValue> notes);
    // The page's own texts in the chosen language.
    void Retranslate();

    RealDiodeSolving solving_;
    std::shared_ptr<const RealDiodeShown> shown_;
    std::optional<Failure> failure_;
    NumbersPanel* values_ = nullptr;
    std::vector<ShownValue> notes_;
    QLabel* noteLabel_ = nullptr;
    QLabel* reading_ = nullptr;
    QLabel* inputsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QTimer* progressDelay_ = nullptr;
    QTimer* progressPoll_ = nullptr;
    QGroupBox* switches_ = nullptr;
    QCheckBox* recombination_ = nullptr;
    QLabel* lengthPLabel_ = nullptr;
    QLabel* lengthNLabel_ = nullptr;
    QDoubleSpinBox* lengthP_ = nullptr;
    QDoubleSpinBox* lengthN_ = nullptr;
    QCheckBox* wholeDevice_ = nullptr;
    ModelsGroup* models_ = nullptr;
    std::function<void(const DeviceModels&)> applyModels_;
};
