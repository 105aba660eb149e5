#pragma once

#include "CircuitModelRun.h"
#include "realdiode/AnalysisPage.h"
#include "realdiode/CircuitModelSolving.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NumbersPanel;
class QCustomPlot;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "回路モデル": the circuit simulator's model card of the last completed
// calculation's junction (long sides, recombination everywhere), extracted
// from its forward I–V, 1 kHz C–V, breakdown sweep and the I–V at T ± 25 K;
// the card as selectable text with a button that copies it; its values and
// the fit errors; and ngspice's curves over the numerical ones in the three
// charts of the curve table's circuit-model block (forward I–V, C–V, the
// switching transient of CheckCircuit). Without ngspice, or when its run
// fails, the page says why and shows the card and the numerical curves. A
// newer run cancels the analysis under way; a failed one says so and leaves
// the last good card, marked as that of the previous inputs.
class CircuitModelPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit CircuitModelPage(QWidget* parent = nullptr);
    ~CircuitModelPage() override;

    QString Title() const override;
    // circuit-model-values.txt and circuit-model.cir (the card); none without an analysis.
    std::vector<ValuesFile> ValuesFiles() const override;

    CircuitModelSolving& Solving() { return solving_; }
    const CircuitModelShown* Shown() const { return shown_.get(); }
    QString CardText() const;
    // What the page says about ngspice (missing, failed) and about a failed analysis.
    QString SpiceNote() const;
    QString Message() const;
    const std::vector<ShownValue>& ShownValues() const;

    static constexpr int ChartCount = CircuitModelChartCount;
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
        CircuitModelRequest Request;
        QString Message;
    };

    void ShowResult(std::shared_ptr<const CircuitModelShown> solved);
    void ShowTexts();
    void Retranslate();

    CircuitModelSolving solving_;
    std::shared_ptr<const CircuitModelShown> shown_;
    std::optional<Failure> failure_;
    QLabel* inputsLabel_ = nullptr;
    QPlainTextEdit* card_ = nullptr;
    QPushButton* copy_ = nullptr;
    NumbersPanel* values_ = nullptr;
    QLabel* spiceLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};
