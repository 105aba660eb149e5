#include "realdiode/RealDiodeSolving.h"

RealDiodeSolving::RealDiodeSolving(QObject* parent) : BackgroundSolve(parent), solver_(SolveRealDiode) {}

void RealDiodeSolving::Start(const RealDiodeRequest& request)
{
    progress_ = std::make_shared<Counts>();
    const RealDiodeSolver solver = solver_;
    Run(
        [solver, request, progress = progress_](const std::atomic<bool>& cancelled) -> std::shared_ptr<const void> {
            std::optional<RealDiodeResult> result = solver(request, cancelled, [progress](int done, int total) {
                progress->Done = done;
                progress->Total = total;
            });
            // The charts too, so that the window's thread only hands them over.
            if (!result || cancelled) return nullptr;
            auto solved = std::make_shared<RealDiodeShown>();
            solved->Charts = RealDiodeCharts(*result);
            solved->Result = std::move(*result);
            return solved;
        },
        [this, request](SolveOutcome outcome) {
            emit Ended();
            if (outcome.Error) emit Failed(*outcome.Error, request);
            else if (outcome.Solved) emit Solved(std::static_pointer_cast<const RealDiodeShown>(std::move(outcome.Solved)));
        });
}

double RealDiodeSolving::Progress() const
{
    if (!Busy()) return 1.0;
    const int total = progress_->Total;
    return total > 0 ? static_cast<double>(progress_->Done) / total : 0.0;
}
