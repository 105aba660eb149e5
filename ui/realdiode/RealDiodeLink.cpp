#include "realdiode/RealDiodeLink.h"

#include "realdiode/RealDiodeWindow.h"

#include <QAction>

RealDiodeLink::RealDiodeLink(const FollowedWindow& followed)
    : follower_(
          followed,
          {"ActionRealDiode", "RealDiodeLink", QT_TRANSLATE_NOOP("RealDiodeLink", "実際の接合（数値解）..."),
           QKeySequence(Qt::CTRL | Qt::Key_R)},
          [] { return std::make_unique<TFormRealDiode>(); }, [this] { Window()->ShowRun(run_); })
{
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

void RealDiodeLink::AppendCharts(std::vector<ExportChart>& charts) const
{
    if (Window()) Window()->AppendCharts(charts);
}

void RealDiodeLink::SaveValuesInto(const QString& folder) const
{
    if (Window()) Window()->SaveValuesInto(folder);
}
