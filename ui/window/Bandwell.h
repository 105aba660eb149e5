#pragma once

#include "CalculationRun.h"
#include "charts/PinnedRun.h"
#include "ShownResults.h"
#include "window/WidgetTextFields.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace Ui {
class TFormBandwell;
}
class QAction;
class QLabel;
class QMenu;
class QCustomPlot;
class CalculationFollower;
class ConditionsLink;
class ConditionsOnWindow;
class Explanations;
class JunctionDetailsLink;
class RealDiodeLink;
class ResultsOut;

// The main window: four inputs, their echoes and results, the pictures, the
// four charts and three buttons. It owns the model state for its whole life,
// and tells the windows that follow its calculations (CalculationFollower.h)
// what happens here.
class TFormBandwell : public QWidget, public CalculationWindow {
    Q_OBJECT

public:
    explicit TFormBandwell(QWidget* parent = nullptr);
    ~TFormBandwell() override;

    // What the laboratory button does; until it is set the button does nothing.
    void SetShowHomePage(std::function<void()> showHomePage);

    void ButtonCalcuationIVClick();
    void ButtonResetClick();
    void ButtonHTMLClick();

    TextField& Field(TextId id) override;
    ChartSeries& Series(Chart chart, int index) override;

    const JunctionModel& Model() const { return model_; }
    // The physical models of the real junction, which also widen the range
    // of the densities the next Calculate takes (ParameterIntake.h).
    void SetDeviceModels(const DeviceModels& models) { model_.Models = models; }
    QCustomPlot& ChartPanel(Chart chart);
    // The junction details: Ctrl+D, the last completed run, the window once opened.
    JunctionDetailsLink& JunctionDetails() { return *details_; }
    // The material and temperature: Ctrl+T, the dialog.
    ConditionsLink& Conditions() { return *conditions_; }
    // The line under the buttons that shows conditions other than silicon at 300 K.
    QLabel& ConditionsLine() const;
    // The real junction: Ctrl+R, the last run's inputs, the window once opened.
    RealDiodeLink& RealDiode() { return *realDiode_; }

    // Keeps the curves shown now in all four charts for comparison, replacing
    // any kept before; removing them. Reset removes them too.
    void PinCurves();
    void UnpinCurves();
    bool HasPinnedCurves() const { return pinned_.IsPinned(); }
    // A chart's pinned curves ("pinned forward", …); empty when none are pinned.
    std::vector<NamedCurve> PinnedCurves(Chart chart) const { return pinned_.Curves(chart); }

    // Ctrl+K, "ピン留め"; "ピン留めを外す"; Ctrl+Enter presses Calculate.
    QAction* PinAction() const { return pinAction_; }
    QAction* UnpinAction() const { return unpinAction_; }

    // The context menus, shortcuts and exports of the window's results.
    ResultsOut& Results() { return *results_; }

protected:
    // After a switch of language: the .ui's texts, the program's own texts,
    // and the captions' sizes again; the number texts stay as they are.
    void changeEvent(QEvent* event) override;

private:
    // Sets the conditions the next calculation uses, shows them here and
    // tells the followers.
    void SetConditions(const CalculationConditions& conditions);
    void ShowAllSeries();
    void RetranslateActions();
    // The captions of the two regions' diffusion currents and their number
    // labels' accessible names, naming the material of the conditions.
    void ShowRegionCaptions();
    void AddExploringActions();
    void ConnectResultsOut();
    void AddFollowers();

    std::unique_ptr<Ui::TFormBandwell> ui_;
    std::map<TextId, std::unique_ptr<TextField>> fields_;
    ChartSeriesSet series_;
    JunctionModel model_;
    std::function<void()> showHomePage_;
    std::unique_ptr<ConditionsOnWindow> conditionsShown_;
    std::unique_ptr<JunctionDetailsLink> details_;
    std::unique_ptr<RealDiodeLink> realDiode_;
    std::unique_ptr<ConditionsLink> conditions_;
    std::vector<CalculationFollower*> followers_;  // the three above
    PinnedRun pinned_;
    QAction* pinAction_ = nullptr;
    QAction* unpinAction_ = nullptr;
    QAction* calculateAction_ = nullptr;
    QString pinnedInputs_;  // the inputs of the pinned run, as its echoes showed them
    QMenu* languageMenu_ = nullptr;
    ResultsOut* results_ = nullptr;  // a child of the window
    Explanations* explanations_ = nullptr;  // a child of the window
};
