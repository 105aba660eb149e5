#pragma once

#include "JunctionDetails.h"

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QCPItemText;
class QCustomPlot;
class QLabel;

// "接合の詳細": the quantities of the last completed calculation, each as a
// selectable number text with its unit, and four charts in the main window's
// look: space charge, field, C–V and 1/Cj² with its intercept. A top-level
// window that only hides when closed and never keeps the program running.
class TFormJunctionDetails : public QWidget {
    Q_OBJECT

public:
    explicit TFormJunctionDetails(QWidget* parent = nullptr);
    ~TFormJunctionDetails() override;

    void ShowRun(const CompletedRun& run);
    // "—" for every value, empty charts.
    void ShowNoRun();

    // One "name<TAB>value<TAB>unit" line per quantity, as shown.
    QString ValuesText() const;
    // Ctrl+Shift+C: ValuesText() to the clipboard.
    void CopyValues() const;

    static constexpr int ChartCount = 4;
    // 0 space charge, 1 field, 2 capacitance, 3 inverse capacitance squared.
    QCustomPlot& ChartPlot(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowValues(const std::vector<ShownValue>& values);
    // The window's own texts in the chosen language.
    void Retranslate();
    void ShowInterceptText();

    std::vector<ShownValue> shown_;
    std::vector<QLabel*> nameLabels_;
    std::vector<QLabel*> valueLabels_;
    LineIntercept intercept_;
    QAction* copyAction_ = nullptr;
    std::array<QCustomPlot*, ChartCount> plots_{};
    QCPItemText* interceptText_ = nullptr;
};
