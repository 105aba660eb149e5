#include "realdiode/RealDiodeLink.h"

#include "realdiode/DirectCurrentPage.h"
#include "realdiode/ModelsGroup.h"
#include "realdiode/RealDiodeWindow.h"

#include <QAction>

RealDiodeLink::RealDiodeLink(const FollowedWindow& followed, std::function<void(const DeviceModels&)> setModels,
                             std::function<void()> calculate)
    : setModels_(std::move(setModels)),
      calculate_(std::move(calculate)),
      follower_(
          followed,
          {"ActionRealDiode", "RealDiodeLink", QT_TRANSLATE_NOOP("RealDiodeLink", "実際の接合（数値解）..."),
           QKeySequence(Qt::CTRL | Qt::Key_R)},
          [this] { return MakeWindow(); }, [this] { Window()->ShowRun(run_); })
{
}

std::unique_ptr<QWidget> RealDiodeLink::MakeWindow()
{
    auto window = std::make_unique<TFormRealDiode>();
    ModelsGroup& models = window->DirectCurrent().Models();
    models.SetMaterial(material_);
    window->DirectCurrent().SetModelsApply([this](const DeviceModels& chosen) {
        setModels_(chosen);
        calculate_();
    });
    return window;
}

void RealDiodeLink::ConditionsChanged(const CalculationConditions& conditions)
{
    material_ = conditions.Substance;
    if (!Window()) return;
    ModelsGroup& models = Window()->DirectCurrent().Models();
    models.SetMaterial(material_);
    setModels_(models.Models());
}

RealDiodeLink::~RealDiodeLink() = default;

TFormRealDiode* RealDiodeLink::Window() const { return static_cast<TFormRealDiode*>(follower_.Window()); }

void RealDiodeLink::RunCompleted(const JunctionModel& model)
{
    run_ = SnapshotOf(model);
    follower_.ShowRunAfterMainCharts();
}

void RealDiodeLink::Cleared()
{
    run_.reset();
    follower_.ShowRunNow();
}

void RealDiodeLink::Pinned()
{
    if (Window()) Window()->Pin();
}

void RealDiodeLink::Unpinned()
{
    if (Window()) Window()->Unpin();
}

void RealDiodeLink::AppendCharts(std::vector<ExportChart>& charts) const
{
    if (Window()) Window()->AppendCharts(charts);
}

void RealDiodeLink::SaveValuesInto(const QString& folder) const
{
    if (Window()) Window()->SaveValuesInto(folder);
}
