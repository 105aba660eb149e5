#include "conditions/ConditionsLink.h"

#include "conditions/ConditionsDialog.h"

#include <QAction>

namespace {

// The forward current of the V(T) curve when the operating point carries none.
constexpr double DefaultForwardCurrent = 1e-4;  // A

}  // namespace

ConditionsLink::ConditionsLink(const FollowedWindow& followed, std::function<void(const CalculationConditions&)> set,
                               std::function<void()> calculate)
    : set_(std::move(set)),
      calculate_(std::move(calculate)),
      follower_(
          followed, {"ActionConditions", "ConditionsLink", QT_TRANSLATE_NOOP("ConditionsLink", "条件..."),
                     QKeySequence(Qt::CTRL | Qt::Key_T)},
          [this, parent = followed.Window] {
              auto dialog = std::make_unique<TFormConditions>(parent);
              dialog->setWindowFlag(Qt::Window);
              dialog->SetApply([this](const CalculationConditions& chosen) { Apply(chosen); });
              dialog->ShowConditions(conditions_);
              return dialog;
          },
          [this] { Dialog()->ShowJunction(junction_, current_); })
{
    // Before any run the charts are drawn for the window's default inputs.
    junction_.DonorDensity = 1e21;
    junction_.AcceptorDensity = 1e21;
    junction_.JunctionArea = 1e-6;
}

ConditionsLink::~ConditionsLink() = default;

TFormConditions* ConditionsLink::Dialog() const { return static_cast<TFormConditions*>(follower_.Window()); }

void ConditionsLink::Apply(const CalculationConditions& conditions)
{
    Set(conditions);
    calculate_();
}

void ConditionsLink::RunCompleted(const JunctionModel& model)
{
    junction_ = model.Parameters;
    current_ = model.Results.TotalCurrent > 0 ? model.Results.TotalCurrent : DefaultForwardCurrent;
    follower_.ShowRunAfterMainCharts();
}

void ConditionsLink::ConditionsChanged(const CalculationConditions& conditions)
{
    conditions_ = conditions;
    if (Dialog()) Dialog()->ShowConditions(conditions_);
}
