#include "conditions/ConditionsOnWindow.h"

#include "fonts/JapaneseFont.h"
#include "Material.h"
#include "NumberText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace {

// Free space of the 1088 × 713 window: left of the circuit sketch (x 184),
// below the buttons (y 185) and above the heading "拡散電位" (y 288).
const QRect LinePlace(8, 196, 172, 20);

}  // namespace

ConditionsOnWindow::ConditionsOnWindow(QWidget& window, QLabel& heading)
    : window_(window), heading_(heading), title_(window.windowTitle()), heading0_(heading.text())
{
    line_ = new QLabel(&window);
    line_->setObjectName(QStringLiteral("LabelConditions"));
    line_->setFont(JapaneseFont(16));
    line_->setGeometry(LinePlace);
    line_->hide();
}

void ConditionsOnWindow::Show(const CalculationConditions& conditions)
{
    const bool shown = !IsDefault(conditions);
    const QString material = QCoreApplication::translate("Materials", MaterialName(conditions.Substance));
    const QString text = material + QStringLiteral(", ") +
                         QString::fromStdString(FormatNumberText(conditions.Temperature)) + QStringLiteral(" K");
    line_->setText(text);
    line_->setVisible(shown);
    window_.setWindowTitle(shown ? title_ + QStringLiteral(" — ") + text : title_);
    heading_.setText(conditions.Substance == Material::Silicon
                         ? heading0_
                         : QCoreApplication::translate("ConditionsOnWindow", "%1半導体").arg(material));
    heading_.adjustSize();
}

void ConditionsOnWindow::Retranslated(const CalculationConditions& conditions)
{
    title_ = window_.windowTitle();
    heading0_ = heading_.text();
    Show(conditions);
}
