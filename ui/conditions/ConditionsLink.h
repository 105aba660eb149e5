#pragma once

#include "Conditions.h"
#include "JunctionRecords.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QWidget;
class TFormConditions;

// What the main window holds of the conditions: the action that opens the
// dialog ("条件..." with Ctrl+T), the dialog (created when first opened), and
// what shows conditions other than silicon at 300 K: one line in the free
// space below the Calculate and Reset buttons, the window title after the
// program's name, and the block heading ("ゲルマニウム半導体"). At the defaults
// the window looks as it always has.
class ConditionsLink : public QObject {
    Q_OBJECT

public:
    // `conditions` is the model's, read by every calculation; `calculate`
    // presses Calculate.
    ConditionsLink(QWidget& mainWindow, CalculationConditions& conditions, std::function<void()> calculate);
    ~ConditionsLink() override;

    QAction& OpenAction() { return *open_; }
    // Creates the dialog on first use, shows it and brings it to the front.
    void Open();

    // Sets the conditions and shows them; the next Calculate computes with them.
    void Set(const CalculationConditions& conditions);
    // Sets the conditions, shows them and presses Calculate.
    void Apply(const CalculationConditions& conditions);

    // After a completed calculation: the dialog's charts for its inputs and
    // the forward current of its operating point (0.1 mA when that is not
    // a forward current).
    void RunCompleted(const JunctionParameters& parameters, double operatingCurrent);

    TFormConditions* Dialog() const { return dialog_.get(); }
    QLabel& Line() const { return *line_; }

private:
    void ShowConditions();

    QWidget& window_;
    CalculationConditions& conditions_;
    std::function<void()> calculate_;
    QAction* open_ = nullptr;
    QLabel* line_ = nullptr;
    QLabel* heading_ = nullptr;
    QString title_;
    QString heading0_;
    JunctionParameters junction_;
    double current_ = 1e-4;
    std::unique_ptr<TFormConditions> dialog_;
};
