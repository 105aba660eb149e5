#pragma once

#include "InputStep.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QCustomPlot;
class QLineEdit;

// Up and Down in an input field, or the mouse wheel over it, step the field's
// value (SteppedInputText; Shift for the coarse step) and then press
// Calculate. A text that is not a number stays and nothing runs.
//
// Each step is one calculation and one redraw: steps asked for while the
// charts have not yet been redrawn after the last one (a held key repeating
// faster than the charts draw) are added up and taken together once they have.
class InputStepper : public QObject {
    Q_OBJECT

public:
    InputStepper(std::vector<std::pair<QLineEdit*, SteppedInput>> fields, std::vector<QCustomPlot*> charts,
                 std::function<void()> calculate, QObject* parent);

    // Steps the field `steps` times (negative: down), or adds them to the
    // steps waiting for the charts.
    void Step(QLineEdit& field, int steps, bool coarse);

    // Whether a step waits for the charts of the last one.
    bool Waiting() const { return chartsToRedraw_ > 0; }

    // The longest wait for the charts: a calculation that failed redraws none.
    static constexpr int RedrawTimeoutMilliseconds = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(QLineEdit& field, int steps, bool coarse);
    void ChartRedrawn();
    void Release();

    std::map<QLineEdit*, SteppedInput> fields_;
    std::function<void()> calculate_;
    int chartCount_ = 0;
    int chartsToRedraw_ = 0;
    QTimer redrawTimeout_;
    QPointer<QLineEdit> waitingField_;
    int waitingSteps_ = 0;
    bool waitingCoarse_ = false;
    int wheelRemainder_ = 0;
};
