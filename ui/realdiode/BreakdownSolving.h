#pragma once

#include "realdiode/BackgroundSolve.h"
#include "BreakdownCharts.h"

#include <QString>

#include <memory>

// What analyses a request: SolveBreakdownPage, or a stand-in in a test.
using BreakdownSolver = PageSolver<BreakdownRequest, BreakdownPageRun>;

// An analysis with its charts, both made on the solving thread.
using BreakdownShown = PageShown<BreakdownRequest, BreakdownPageRun>;

// The breakdown analysis on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops after its sweep under way and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class BreakdownSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit BreakdownSolving(QObject* parent = nullptr);

    void SetSolver(BreakdownSolver solver) { solver_ = std::move(solver); }

    void Start(const BreakdownRequest& request);

signals:
    void Solved(std::shared_ptr<const BreakdownShown> solved);
    // The newest analysis failed: the message says why.
    void Failed(const QString& message, const BreakdownRequest& request);

private:
    BreakdownSolver solver_;
};
