#pragma once

#include "RealDiodeCharts.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What a page's analysis ends with, carried back to the object's thread.
struct SolveOutcome {
    // Of the type the typed class's work makes; null: cancelled or failed.
    std::shared_ptr<const void> Solved;
    std::optional<QString> Error;
};

// A page's analysis on a thread of its own, one request at a time, never on
// the window's thread. A new request cancels the one before: the older
// analysis stops at its next check of the cancel flag and its outcome,
// whatever it is, is dropped. Only the newest request's outcome is reported,
// on the thread of this object. The typed classes (RealDiodeSolving, …) say
// what runs and what they report.
class BackgroundSolve : public QObject {
    Q_OBJECT

public:
    // Runs on the solving thread: the outcome, or null when cancelled; a
    // throw is the failure reported.
    using Work = std::function<std::shared_ptr<const void>(const std::atomic<bool>& cancelled)>;
    // Runs on the object's thread, for the newest request only.
    using Report = std::function<void(SolveOutcome outcome)>;

    explicit BackgroundSolve(QObject* parent = nullptr);
    // Cancels the running analysis and waits for it to stop.
    ~BackgroundSolve() override;

    // Nothing is reported for the running analysis.
    void Cancel();

    // Whether the newest request is still being analysed.
    bool Busy() const { return static_cast<bool>(newest_); }

protected:
    void Run(Work work, Report report);

private:
    struct Job;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};

// What analyses a page's request: the model's function, or a stand-in in a
// test; nothing when cancelled.
template <class RequestType, class RunType>
using PageSolver = std::function<std::optional<RunType>(const RequestType& request, const std::atomic<bool>& cancelled)>;

// A page's run with its charts, both made on the solving thread.
template <class RequestType, class RunType>
struct PageShown {
    RequestType Request;
    RunType Run;
    std::vector<RealDiodeChartData> Charts;
};

// The work of a page whose outcome is a PageShown: the
// solver's run and its charts, both made on the solving thread, so that the
// window's thread only hands them over.
template <class Shown, class Solver, class Request, class ChartsOf>
BackgroundSolve::Work ShownWork(Solver solver, const Request& request, ChartsOf charts)
{
    return [solver = std::move(solver), request, charts](const std::atomic<bool>& cancelled) -> std::shared_ptr<const void> {
        auto run = solver(request, cancelled);
        if (!run || cancelled) return nullptr;
        auto solved = std::make_shared<Shown>();
        solved->Request = request;
        solved->Charts = charts(*run);
        solved->Run = std::move(*run);
        return solved;
    };
}

// Reports an outcome of ShownWork by the owner's signals: solved with the
// Shown, or failed with the message and the request; nothing when the solver
// returned nothing.
template <class Owner, class Shown, class Request>
BackgroundSolve::Report ShownReport(Owner* owner, void (Owner::*solved)(std::shared_ptr<const Shown>),
                                    void (Owner::*failed)(const QString&, const Request&), const Request& request)
{
    return [owner, solved, failed, request](SolveOutcome outcome) {
        if (outcome.Error) (owner->*failed)(*outcome.Error, request);
        else if (outcome.Solved) (owner->*solved)(std::static_pointer_cast<const Shown>(std::move(outcome.Solved)));
    };
}
