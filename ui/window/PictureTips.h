#pragma once

#include "JunctionDetails.h"

#include <QObject>

#include <optional>

class QWidget;

// The tooltips of the main window's pictures, in the chosen language: the
// circuit (Image3) tells the direction of the bias; the two diffusion-current
// formulas (Image1 at x = −xp, Image2 at x = xn) and the total current
// I = I(−xp) + I(xn) (Image4) say what they compute and, after a completed
// run, show it worked out with that run's numbers (WorkedFormulas.h).
class PictureTips : public QObject {
    Q_OBJECT

public:
    explicit PictureTips(QWidget& window);

    // The run the window's curves and results show; none after Reset.
    void ShowRun(const std::optional<CompletedRun>& run);

private:
    void Show();

    QWidget& window_;
    std::optional<CompletedRun> run_;
};
