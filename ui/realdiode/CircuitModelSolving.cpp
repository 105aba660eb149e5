#include "realdiode/CircuitModelSolving.h"

#include "BandwellError.h"
#include "circuitmodel/NgspiceProcess.h"
#include "language/ModelTexts.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct CircuitModelSolving::Job {
    std::atomic<bool> Cancelled{false};
};

namespace {

struct ModelOutcome {
    std::shared_ptr<const CircuitModelShown> Solved;  // null: cancelled or failed
    std::optional<QString> Error;
};

// The extraction, then ngspice unless cancelled meanwhile.
std::optional<CircuitModelRun> SolveWithNgspice(const CircuitModelRequest& request, const std::atomic<bool>& cancelled)
{
    CircuitModelRun run = RunCircuitModel(request, [&cancelled](const std::string& netlist) {
        if (cancelled) throw BandwellError("cancelled");
        return RunNgspice(netlist);
    });
    if (cancelled) return std::nullopt;
    return run;
}

}  // namespace

CircuitModelSolving::CircuitModelSolving(QObject* parent) : QObject(parent), solver_(SolveWithNgspice)
{
    pool_.setMaxThreadCount(1);
}

CircuitModelSolving::~CircuitModelSolving()
{
    Cancel();
    pool_.waitForDone();
}

void CircuitModelSolving::Start(const CircuitModelRequest& request)
{
    Cancel();
    auto job = std::make_shared<Job>();
    newest_ = job;
    auto* watcher = new QFutureWatcher<ModelOutcome>(this);
    connect(watcher, &QFutureWatcher<ModelOutcome>::finished, this, [this, watcher, job, request] {
        watcher->deleteLater();
        if (job != newest_) return;  // a newer request took its place
        newest_.reset();
        ModelOutcome outcome = watcher->result();
        if (outcome.Error) emit Failed(*outcome.Error, request);
        else if (outcome.Solved) emit Solved(std::move(outcome.Solved));
    });
    const CircuitModelSolver solver = solver_;
    watcher->setFuture(QtConcurrent::run(&pool_, [solver, job, request] {
        ModelOutcome outcome;
        try {
            std::optional<CircuitModelRun> run = solver(request, job->Cancelled);
            if (run && !job->Cancelled) {
                auto solved = std::make_shared<CircuitModelShown>();
                solved->Request = request;
                solved->Charts = CircuitModelCharts(*run);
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

void CircuitModelSolving::Cancel()
{
    if (newest_) newest_->Cancelled = true;
    newest_.reset();
}
