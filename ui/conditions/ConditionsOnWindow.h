#pragma once

#include "Conditions.h"

#include <QString>

class QLabel;
class QWidget;

// The conditions as the main window shows them when they are other than
// silicon at 300 K: one line in the free space below the Calculate and Reset
// buttons, the window title after the program's name, and the block heading
// ("ゲルマニウム半導体" in place of "シリコン半導体"). At the defaults the window
// looks as it always has. The main window gives it its heading; the line is
// a child of the window.
class ConditionsOnWindow {
public:
    ConditionsOnWindow(QWidget& window, QLabel& heading);

    void Show(const CalculationConditions& conditions);
    // After the window has set its own texts again in another language (its
    // title and heading then those of the defaults): shows the conditions
    // with those texts.
    void Retranslated(const CalculationConditions& conditions);

    QLabel& Line() const { return *line_; }

private:
    QWidget& window_;
    QLabel& heading_;
    QLabel* line_ = nullptr;
    QString title_;    // the window's own, without the conditions
    QString heading0_;  // the heading at the defaults
};
