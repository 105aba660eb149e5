#include "realdiode/SmallSignalSolving.h"

#include "BandwellError.h"
#include "language/ModelTexts.h"
#include "SmallSignalCharts.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct SmallSignalSolving::Job {
    std::atomic<bool> Cancelled{false};
};

namespace {

// What an analysis ends with, carried back to the window's thread.
struct AnalysisOutcome {
    std::shared_ptr<const SmallSignalShown> Solved;  // null: cancelled or failed
    std::optional<QString> Error;
};

}  // namespace

SmallSignalSolving::SmallSignalSolving(QObject* parent) : QObject(parent), solver_(SolveSmallSignal)
{
    pool_.setMaxThreadCount(1);
}

SmallSignalSolving::~SmallSignalSolving()
{
    Cancel();
    pool_.waitForDone();
}

void SmallSignalSolving::Start(const SmallSignalRequest& request)
{
    Cancel();
    auto job = std::make_shared<Job>();
    newest_ = job;
    auto* watcher = new QFutureWatcher<AnalysisOutcome>(this);
    connect(watcher, &QFutureWatcher<AnalysisOutcome>::finished, this, [this, watcher, job, request] {
        watcher->deleteLater();
        if (job != newest_) return;  // a newer request took its place
        newest_.reset();
        AnalysisOutcome outcome = watcher->result();
        if (outcome.Error) emit Failed(*outcome.Error, request);
        else if (outcome.Solved) emit Solved(std::move(outcome.Solved));
    });
    const SmallSignalSolver solver = solver_;
    watcher->setFuture(QtConcurrent::run(&pool_, [solver, job, request] {
        AnalysisOutcome outcome;
        try {
            std::optional<SmallSignalRun> run = solver(request, job->Cancelled);
            if (run && !job->Cancelled) {
                auto solved = std::make_shared<SmallSignalShown>();
                solved->Request = request;
                solved->Charts = SmallSignalCharts(*run);
                solved->Run = std::move(*run);
                outcome.Solved = std::move(solved);
            }
        } catch (const BandwellError& error) {
            outcome.Error = TranslatedMessage(error);
        } catch (const std::exception& error) {
            outcome.Error = QString::fromLocal8Bit(error.what());
        }
        return outcome;
    }));
}

void SmallSignalSolving::Cancel()
{
    if (newest_) newest_->Cancelled = true;
    newest_.reset();
}
