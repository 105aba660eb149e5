#pragma once

#include "CalculationRun.h"
#include "WidgetTextFields.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace Ui {
class TFormBandwell;
}
class QAction;
class QCustomPlot;
class ResultsOut;

// The main window: four inputs, their echoes and results, the pictures, the
// four charts and three buttons. It owns the model state for its whole life.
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
    QCustomPlot& ChartPanel(Chart chart);

    // Appears at the end of every chart's context menu, after a separator.
    void AddChartMenuAction(QAction* action);
    // The context menus, shortcuts and exports of the window's results.
    ResultsOut& Results() { return *results_; }

private:
    void ShowAllSeries();

    std::unique_ptr<Ui::TFormBandwell> ui_;
    std::map<TextId, std::unique_ptr<TextField>> fields_;
    ChartSeriesSet series_;
    JunctionModel model_;
    std::function<void()> showHomePage_;
    ResultsOut* results_ = nullptr;  // a child of the window
};
