#pragma once

#include "CalculationRun.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;
class ResultsOut;

// Two notes in the free space below the Calculate and Reset buttons, under
// the conditions line when that shows, each there only while it applies:
// - after a press of Calculate that stopped at a bad text, which leaves the
//   echoes it had written beside the curves of the run before: the run the
//   curves and results belong to, by the inputs whose echoes now differ
//   (ResultsOut::Differences); gone at the next completed run or Reset;
// - after a press that brought inputs into their ranges (JunctionModel::
//   Clamps): each one's text as typed, the value used and why (the end of
//   its range, the bias limit below Vbi); gone at the next press that clamps
//   nothing, or Reset.
// The short lines name the inputs by their symbols (Nd, Na, A, V); each
// note's tooltip says it in full. Where both notes would not fit, the clamps
// are named by their symbols alone, and then in a smaller face.
class RunNotes : public QObject {
    Q_OBJECT

public:
    RunNotes(QWidget& window, ResultsOut& results, const JunctionModel& model);

    // After a press of Calculate, whether it completed or stopped.
    void AfterPress();
    // After Reset.
    void Clear();

    // The two notes, made with the first one shown; none before.
    QLabel* RunNote() const { return runNote_; }
    QLabel* ClampNote() const { return clampNote_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeBox();
    void Show();
    // Between the conditions line (or its place) and the heading "拡散電位",
    // left of the circuit picture, at the window's present scale.
    void Place();

    QWidget& window_;
    ResultsOut& results_;
    const JunctionModel& model_;
    QWidget* box_ = nullptr;
    QLabel* runNote_ = nullptr;
    QLabel* clampNote_ = nullptr;
    bool stale_ = false;
    std::vector<ClampedInput> clamps_;
    QString staleText_;
    QString clampFull_;   // a line for each input
    QString clampShort_;  // their symbols on one line
};
