#pragma once

#include "ShownResults.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

// A column of numbers as the junction details and the real junction show
// them: each row its name, its number text and its unit in the windows'
// 12-pixel face. The number texts are right-aligned, selectable with the
// mouse, four significant digits in one notation for the whole column
// (FormatShortNumberText), the full text in their tooltip, and named after their keys ("depletion_width", …) with the row's
// name as their accessible name. Names follow the language (context
// "ValueNames", names without a translation stay as they are); keys, number
// texts and units do not. The rows keep to the top of a taller panel.
class NumbersPanel : public QWidget {
    Q_OBJECT

public:
    struct Look {
        int ColumnSpacing;  // pixels between name, number and unit
        int NumberWidth;    // the least width of the number column
    };

    // One row per value, in their order: key, name and unit; the number texts
    // come with Show().
    NumbersPanel(const std::vector<ShownValue>& rows, const Look& look, QWidget* parent);

    // The rows' number texts in full, values in the rows' order (shown short).
    void Show(std::vector<ShownValue> values);
    const std::vector<ShownValue>& Shown() const { return shown_; }
    // One "name<TAB>text<TAB>unit" line per row, the texts in full.
    QString ValuesText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    std::vector<ShownValue> rows_;
    std::vector<ShownValue> shown_;
    std::vector<QLabel*> names_;
    std::vector<QLabel*> numbers_;
};
