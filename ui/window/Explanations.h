#pragma once

#include "CalculationRun.h"

#include <QObject>

class QWidget;
class PictureTips;
class ResultsOut;
class RunNotes;

// What the main window explains beyond its look at rest, held in one place:
// the notes below the buttons after a press that stopped or clamped
// (RunNotes), each input field's tooltip (InputTips), the pictures' tooltips
// with the last completed run worked out (PictureTips), each chart's
// assumptions in the tooltip of its titles (ChartTitleTip) and F1 for the
// help window. Nothing of it shows in the window at rest.
class Explanations : public QObject {
    Q_OBJECT

public:
    Explanations(QWidget& window, ResultsOut& results, const JunctionModel& model);

    // One press of Calculate, for as long as it lasts: when it ends, whether
    // it completed or stopped at an exception, the explanations follow what
    // it left.
    class Press {
    public:
        explicit Press(Explanations& explanations);
        ~Press();
        Press(const Press&) = delete;
        Press& operator=(const Press&) = delete;

    private:
        Explanations& explanations_;
        int exceptions_;
    };

    // After Reset: no note, the pictures without numbers.
    void Reset();

    RunNotes& Notes() const { return *notes_; }

private:
    void AfterPress(bool completed);

    const JunctionModel& model_;
    RunNotes* notes_ = nullptr;
    PictureTips* pictures_ = nullptr;
};
