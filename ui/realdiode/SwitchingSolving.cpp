#include "realdiode/SwitchingSolving.h"

#include "BandwellError.h"
#include "language/ModelTexts.h"
#include "SwitchingCharts.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct SwitchingSolving::Job {
    std::atomic<bool> Cancelled{false};
};

namespace {

// What a run ends with, carried back to the window's thread.
struct SwitchingOutcome {
    std::shared_ptr<const SwitchingShown> Solved;  // null: cancelled or failed
    std::optional<QString> Error;
};

std::optional<SwitchingRun> RunRequest(const SwitchingRequest& request, const std::atomic<bool>& cancelled)
{
    return RunSwitching(SwitchingInputs(request), request.Circuit, true, cancelled);
}

}  // namespace

DriftDiffusionInputs SwitchingInputs(const SwitchingRequest& request)
{
    const JunctionParameters& p = request.Run.Parameters;
    return LongJunction(request.Run.Constants, p.DonorDensity, p.AcceptorDensity, p.JunctionArea,
                        request.Run.Conditions.Substance, request.Run.Models);
}

SwitchingSolving::SwitchingSolving(QObject* parent) : QObject(parent), solver_(RunRequest) { pool_.setMaxThreadCount(1); }

SwitchingSolving::~SwitchingSolving()
{
    Cancel();
    pool_.waitForDone();
}

void SwitchingSolving::Start(const SwitchingRequest& request)
{
    Cancel();
    auto job = std::make_shared<Job>();
    newest_ = job;
    auto* watcher = new QFutureWatcher<SwitchingOutcome>(this);
    connect(watcher, &QFutureWatcher<SwitchingOutcome>::finished, this, [this, watcher, job, request] {
        watcher->deleteLater();
        if (job != newest_) return;  // a newer request took its place
        newest_.reset();
        SwitchingOutcome outcome = watcher->result();
        if (outcome.Error) emit Failed(*outcome.Error, request);
        else if (outcome.Solved) emit Solved(std::move(outcome.Solved));
    });
    const SwitchingSolver solver = solver_;
    watcher->setFuture(QtConcurrent::run(&pool_, [solver, job, request] {
        SwitchingOutcome outcome;
        try {
            std::optional<SwitchingRun> run = solver(request, job->Cancelled);
            if (run && !job->Cancelled) {
                auto solved = std::make_shared<SwitchingShown>();
                solved->Request = request;
                solved->Charts = SwitchingCharts(*run);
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

void SwitchingSolving::Cancel()
{
    if (newest_) newest_->Cancelled = true;
    newest_.reset();
}
