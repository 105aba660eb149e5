#pragma once

#include "Conditions.h"
#include "JunctionRecords.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QCustomPlot;
class QLabel;
class QLineEdit;

// The conditions dialog "条件": the material and the temperature in K, and
// for the present inputs over 77 … 500 K the diffusion potential, the forward
// voltage at one current and the saturation current, the chosen temperature
// marked. Applying (the button, Enter, or Up/Down in the temperature field:
// 1 K, with Shift 10 K) hands the conditions to the window, which calculates.
class TFormConditions : public QDialog {
    Q_OBJECT

public:
    explicit TFormConditions(QWidget* parent = nullptr);

    // Called with the conditions to apply.
    void SetApply(std::function<void(const CalculationConditions&)> apply) { apply_ = std::move(apply); }

    // The conditions now in force, shown in the controls.
    void ShowConditions(const CalculationConditions& conditions);
    // The junction the charts are drawn for (densities and area in SI) and the
    // forward current (A, > 0) of the V(T) curve.
    void ShowJunction(const JunctionParameters& parameters, double current);
    // The junction the charts and notes are drawn for.
    const JunctionParameters& Junction() const { return junction_; }

    // Reads the temperature text (clamped to 77 … 500 K and written back) and
    // applies. A text that is not a number throws EConvertError and changes nothing.
    void Apply();

    QLineEdit& TemperatureEdit() const { return *temperature_; }
    QComboBox& MaterialBox() const { return *material_; }
    QCustomPlot& VoltageChart() const { return *voltageChart_; }
    QCustomPlot& CurrentChart() const { return *currentChart_; }
    // The one-line notes; empty when none applies.
    QString Notes() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The material of the box and the temperature last applied or stepped to.
    CalculationConditions Chosen() const;
    void Step(int kelvins);
    void Redraw();
    // The dialog's texts in the chosen language.
    void Retranslate();
    // The conditions and the junction, as a picture of a chart names them.
    QString HeadingLine() const;
    void ShowVoltageCaption();
    // The notes that apply to the conditions and junction of the charts, in
    // the language of the moment (freeze-out with the ionised fractions, near
    // intrinsic); kept to be shown again at a switch of language.
    void ShowNotes(const CalculationConditions& chosen, const JunctionParameters& at);

    QComboBox* material_ = nullptr;
    QLineEdit* temperature_ = nullptr;
    QCustomPlot* voltageChart_ = nullptr;
    QCustomPlot* currentChart_ = nullptr;
    QLabel* materialLabel_ = nullptr;
    QLabel* temperatureLabel_ = nullptr;
    QLabel* voltageCaption_ = nullptr;
    QLabel* currentCaption_ = nullptr;
    QLabel* freezeOutNote_ = nullptr;
    QLabel* intrinsicNote_ = nullptr;
    std::function<void(const CalculationConditions&)> apply_;
    JunctionParameters junction_;
    double current_ = 1e-4;
    double lastTemperature_ = ReferenceTemperature;
    std::optional<CalculationConditions> shownConditions_;
    JunctionParameters shownJunction_;
};
