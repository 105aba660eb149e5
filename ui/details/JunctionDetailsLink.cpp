#include "details/JunctionDetailsLink.h"

#include "details/JunctionDetailsWindow.h"

#include <QAction>

JunctionDetailsLink::JunctionDetailsLink(const FollowedWindow& followed)
    : chartMenuActions_(followed.ChartMenuActions),
      follower_(
          followed, {"ActionJunctionDetails", "JunctionDetails", QT_TRANSLATE_NOOP("JunctionDetails", "接合の詳細..."),
                     QKeySequence(Qt::CTRL | Qt::Key_D)},
          [this] {
              auto window = std::make_unique<TFormJunctionDetails>();
              window->SetChartMenuActions(chartMenuActions_);
              // Pinned first, so that the charts start at ranges that hold both runs.
              window->ShowPinnedRun(pinned_);
              return window;
          },
          [this] { ShowInWindow(); })
{
}

JunctionDetailsLink::~JunctionDetailsLink() = default;

TFormJunctionDetails* JunctionDetailsLink::Window() const
{
    return static_cast<TFormJunctionDetails*>(follower_.Window());
}

void JunctionDetailsLink::RunCompleted(const JunctionModel& model)
{
    run_ = SnapshotOf(model);
    follower_.ShowRunAfterMainCharts();
}

void JunctionDetailsLink::Cleared()
{
    run_.reset();
    follower_.ShowRunNow();
}

void JunctionDetailsLink::Pinned()
{
    pinned_ = run_;
    if (Window()) Window()->ShowPinnedRun(pinned_);
}

void JunctionDetailsLink::Unpinned()
{
    pinned_.reset();
    if (Window()) Window()->ShowPinnedRun(pinned_);
}

void JunctionDetailsLink::ShowInWindow()
{
    if (run_) Window()->ShowRun(*run_);
    else Window()->ShowNoRun();
}

void JunctionDetailsLink::AppendValues(std::vector<ShownValue>& values) const
{
    if (!run_) return;
    AppendNewValues(values, JunctionDetailValues(*run_, "inf"));
}

void JunctionDetailsLink::AppendCharts(std::vector<ExportChart>& charts) const
{
    if (!run_) return;
    std::vector<ChartData> data = DetailChartsWithPinned(*run_, pinned_);
    TFormJunctionDetails* window = Window();
    for (std::size_t i = 0; i < data.size(); ++i)
        charts.push_back({std::move(data[i]), window ? &window->ChartPlot(static_cast<int>(i)) : nullptr, {}});
}
