#include "numbers/NumbersPanel.h"

#include "fonts/JapaneseFont.h"
#include "language/ModelTexts.h"

#include "NumberText.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int TextPixels = 12;
constexpr int RowSpacing = 6;

// Whether a text is a number as FormatNumberText writes one, not a
// placeholder ("—", "∞") or a special value.
bool IsNumberText(const std::string& text)
{
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '-' && c != 'E' && DecimalSeparator().find(c) == std::string::npos) return false;
    }
    return digit;
}

QLabel* NewLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(JapaneseFont(TextPixels));
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

NumbersPanel::NumbersPanel(const std::vector<ShownValue>& rows, const Look& look, QWidget* parent)
    : QWidget(parent), rows_(rows)
{
    auto* grid = new QGridLayout(this);
    // Laid out as if the rows were in the window's own layout.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(look.ColumnSpacing);
    grid->setVerticalSpacing(RowSpacing);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const ShownValue& value = rows_[static_cast<std::size_t>(row)];
        QLabel* name = NewLabel(QString(), this);
        grid->addWidget(name, row, 0);
        names_.push_back(name);
        QLabel* number = NewLabel(QString(), this);
        number->setObjectName(QString::fromStdString(value.Key));
        number->setTextInteractionFlags(Qt::TextSelectableByMouse);
        number->setCursor(Qt::IBeamCursor);
        number->setMinimumWidth(look.NumberWidth);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(number, row, 1);
        numbers_.push_back(number);
        grid->addWidget(NewLabel(QString::fromStdString(value.Unit), this), row, 2);
    }
    grid->setRowStretch(static_cast<int>(rows_.size()), 1);
    Retranslate();
    Show(rows_);
}

void NumbersPanel::Show(std::vector<ShownValue> values)
{
    shown_ = std::move(values);
    // Four digits in one notation for the column; the full text in the tooltip.
    std::vector<double> column;
    for (const ShownValue& value : shown_)
        if (IsNumberText(value.Text)) column.push_back(ParseNumberText(value.Text));
    const ShortNotation notation = ShortNotationOf(column);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const std::string& text = shown_[i].Text;
        const bool number = IsNumberText(text);
        numbers_[i]->setText(QString::fromStdString(number ? FormatShortNumberText(ParseNumberText(text), notation) : text));
        numbers_[i]->setToolTip(number ? QString::fromStdString(text) : QString());
    }
}

QString NumbersPanel::ValuesText() const
{
    QString text;
    for (const ShownValue& value : WithTranslatedNames(shown_))
        text += QString::fromStdString(value.Name + "\t" + value.Text + "\t" + value.Unit + "\n");
    return text;
}

void NumbersPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void NumbersPanel::Retranslate()
{
    const std::vector<ShownValue> names = WithTranslatedNames(rows_);
    for (std::size_t i = 0; i < names.size(); ++i) {
        names_[i]->setText(QString::fromStdString(names[i].Name));
        numbers_[i]->setAccessibleName(QString::fromStdString(names[i].Name));
    }
}
