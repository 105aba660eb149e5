#include "export/SaveFeedback.h"

#include "fonts/JapaneseFont.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace {

constexpr int TextPixels = 12;
constexpr int Margin = 6;

}  // namespace

SaveFeedback::SaveFeedback(QWidget& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("SaveFeedback"));
    setFont(JapaneseFont(TextPixels));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; padding: 3px; }"));
    opacity_ = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(opacity_);
    fade_ = new QPropertyAnimation(opacity_, "opacity", this);
    fade_->setDuration(FadeMilliseconds);
    fade_->setStartValue(1.0);
    fade_->setEndValue(0.0);
    connect(fade_, &QPropertyAnimation::finished, this, &QWidget::hide);
    wait_.setSingleShot(true);
    wait_.setInterval(ShownMilliseconds);
    connect(&wait_, &QTimer::timeout, fade_, [this] { fade_->start(); });
    hide();
}

void SaveFeedback::Show(const QString& text)
{
    fade_->stop();
    opacity_->setOpacity(1.0);
    setText(text);
    setMaximumWidth(parentWidget()->width() - 2 * Margin);
    adjustSize();
    // At the foot's right end: in the main window beside the diffusion
    // currents' formulas and their numbers, over none of them.
    move(parentWidget()->width() - width() - Margin, parentWidget()->height() - height() - Margin);
    show();
    raise();
    wait_.start();
}
