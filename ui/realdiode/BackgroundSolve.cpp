#include "realdiode/BackgroundSolve.h"

#include "BandwellError.h"
#include "language/ModelTexts.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

struct BackgroundSolve::Job {
    std::atomic<bool> Cancelled{false};
};

BackgroundSolve::BackgroundSolve(QObject* parent) : QObject(parent)
{
    // One analysis at a time: a cancelled one frees its thread within a step
    // (a bias point, a time step), and two would only share the same cores.
    pool_.setMaxThreadCount(1);
}

BackgroundSolve::~BackgroundSolve()
{
    Cancel();
    pool_.waitForDone();
}

void BackgroundSolve::Run(Work work, Report report)
{
    Cancel();
    auto job = std::make_shared<Job>();
    newest_ = job;
    auto* watcher = new QFutureWatcher<SolveOutcome>(this);
    connect(watcher, &QFutureWatcher<SolveOutcome>::finished, this, [this, watcher, job, report = std::move(report)] {
        watcher->deleteLater();
        if (job != newest_) return;  // a newer request took its place
        newest_.reset();
        report(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&pool_, [work = std::move(work), job] {
        SolveOutcome outcome;
        try {
            outcome.Solved = work(job->Cancelled);
            if (job->Cancelled) outcome.Solved.reset();
        } catch (const BandwellError& error) {
            // Shown in the window, with the curves of the last good analysis.
            outcome.Error = TranslatedMessage(error);
        } catch (const std::exception& error) {
            outcome.Error = QString::fromLocal8Bit(error.what());
        }
        return outcome;
    }));
}

void BackgroundSolve::Cancel()
{
    if (newest_) newest_->Cancelled = true;
    newest_.reset();
}
