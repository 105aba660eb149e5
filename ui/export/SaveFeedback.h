#pragma once

#include <QLabel>
#include <QTimer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A line at the foot of a window, at its right end, that says what was just written and where:
// shown at once, it fades after a few seconds and leaves the window as it
// was. Never in the way: it takes no focus and lets the mouse through.
class SaveFeedback : public QLabel {
public:
    explicit SaveFeedback(QWidget& window);

    void Show(const QString& text);

    static constexpr int ShownMilliseconds = 4000;
    static constexpr int FadeMilliseconds = 1500;

private:
    QGraphicsOpacityEffect* opacity_ = nullptr;
    QPropertyAnimation* fade_ = nullptr;
    QTimer wait_;
};
