#include "realdiode/LightSolving.h"

#include "BandwellError.h"
#include "language/ModelTexts.h"
#include "SolarCellCharts.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct LightSolving::Job {
    std::atomic<bool> Cancelled{false};
};

namespace {

// What a solve ends with, carried back to the window's thread.
struct LightOutcome {
    std::shared_ptr<const LightShown> Solved;  // null: cancelled or failed
    std::optional<QString> Error;
};

}  // namespace

LightSolving::LightSolving(QObject* parent) : QObject(parent), solver_(SolveSolarCell)
{
    pool_.setMaxThreadCount(1);
}

LightSolving::~LightSolving()
{
    Cancel();
    pool_.waitForDone();
}

void LightSolving::Start(const SolarCellRequest& request)
{
    Cancel();
    auto job = std::make_shared<Job>();
    newest_ = job;
    auto* watcher = new QFutureWatcher<LightOutcome>(this);
    connect(watcher, &QFutureWatcher<LightOutcome>::finished, this, [this, watcher, job, request] {
        watcher->deleteLater();
        if (job != newest_) return;  // a newer request took its place
        newest_.reset();
        LightOutcome outcome = watcher->result();
        if (outcome.Error) emit Failed(*outcome.Error, request);
        else if (outcome.Solved) emit Solved(std::move(outcome.Solved));
    });
    const LightSolver solver = solver_;
    watcher->setFuture(QtConcurrent::run(&pool_, [solver, job, request] {
        LightOutcome outcome;
        try {
            std::optional<SolarCellRun> run = solver(request, job->Cancelled);
            if (run && !job->Cancelled) {
                auto solved = std::make_shared<LightShown>();
                solved->Request = request;
                solved->Charts = SolarCellCharts(*run);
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

void LightSolving::Cancel()
{
    if (newest_) newest_->Cancelled = true;
    newest_.reset();
}
