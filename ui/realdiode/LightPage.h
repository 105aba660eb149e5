#pragma once

#include "realdiode/AnalysisPage.h"
#include "realdiode/LightSolving.h"
#include "SolarCellCharts.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class NumbersPanel;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;

// "光": the last completed calculation's junction as a solar cell or
// photodiode: the light and dark I–V (the fourth quadrant in view, the
// maximum power rectangle drawn), the delivered power P(V), EQE and IQE
// against the wavelength and the generation profile G(x) with the depletion
// region shaded, each beside the ideal diode's (dashed), in the four charts
// of the curve table's light block; beside them the numbers (I_sc, V_oc, FF,
// P_max, efficiency, each with its ideal counterpart) and the page's
// settings: the spectrum (AM1.5G in suns, or one wavelength at a power
// density), the lit side, the front reflectance, the surface recombination
// velocity of each contact (the ohmic contact at first) and the lengths of
// the two sides (five diffusion lengths at first). A newer run or setting
// cancels the solve under way; a failed one says so and leaves the last good
// curves, marked as those of the previous inputs.
class LightPage : public AnalysisPage {
    Q_OBJECT

public:
    explicit LightPage(QWidget* parent = nullptr);
    ~LightPage() override;

    QString Title() const override;
    // light-values.txt of the solve shown; none without.
    std::vector<ValuesFile> ValuesFiles() const override;

    // What solves, on a thread of its own; a test may give it another solver.
    LightSolving& Solving() { return solving_; }

    // The solve shown, null before any and after Reset.
    const LightShown* Shown() const { return shown_.get(); }
    // Whether the curves shown belong to inputs before the last ones.
    bool ShowsPreviousInputs() const { return failure_ && shown_; }
    QString Message() const;
    const std::vector<ShownValue>& ShownValues() const;

    static constexpr int ChartCount = SolarCellChartCount;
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
        SolarCellRequest Request;
        QString Message;  // the solver's
    };

    // The request of a run with the settings as they are.
    SolarCellRequest RequestOf(const CompletedRun& run) const;
    void ShowResult(std::shared_ptr<const LightShown> solved);
    void ShowInputs();
    void ShowMessage();
    void EnableSettings();
    void Retranslate();

    LightSolving solving_;
    std::shared_ptr<const LightShown> shown_;
    std::optional<Failure> failure_;
    NumbersPanel* values_ = nullptr;
    QGroupBox* settings_ = nullptr;
    QLabel* spectrumLabel_ = nullptr;
    QComboBox* spectrum_ = nullptr;
    QLabel* sunsLabel_ = nullptr;
    QDoubleSpinBox* suns_ = nullptr;
    QLabel* wavelengthLabel_ = nullptr;
    QDoubleSpinBox* wavelength_ = nullptr;
    QLabel* powerLabel_ = nullptr;
    QDoubleSpinBox* power_ = nullptr;
    QLabel* sideLabel_ = nullptr;
    QComboBox* side_ = nullptr;
    QLabel* reflectanceLabel_ = nullptr;
    QDoubleSpinBox* reflectance_ = nullptr;
    QCheckBox* ohmicP_ = nullptr;
    QDoubleSpinBox* surfaceP_ = nullptr;
    QCheckBox* ohmicN_ = nullptr;
    QDoubleSpinBox* surfaceN_ = nullptr;
    QLabel* lengthPLabel_ = nullptr;
    QDoubleSpinBox* lengthP_ = nullptr;
    QLabel* lengthNLabel_ = nullptr;
    QDoubleSpinBox* lengthN_ = nullptr;
    QLabel* inputsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
};
