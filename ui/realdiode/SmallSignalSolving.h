#pragma once

#include "realdiode/BackgroundSolve.h"
#include "SmallSignalRun.h"

#include <QString>

#include <memory>

// What analyses a request: SolveSmallSignal, or a stand-in in a test.
using SmallSignalSolver = PageSolver<SmallSignalRequest, SmallSignalRun>;

// An analysis with its charts, both made on the solving thread.
using SmallSignalShown = PageShown<SmallSignalRequest, SmallSignalRun>;

// The small-signal analysis on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops at its next bias and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class SmallSignalSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit SmallSignalSolving(QObject* parent = nullptr);

    void SetSolver(SmallSignalSolver solver) { solver_ = std::move(solver); }

    void Start(const SmallSignalRequest& request);

signals:
    void Solved(std::shared_ptr<const SmallSignalShown> solved);
    // The newest analysis failed: the message says why.
    void Failed(const QString& message, const SmallSignalRequest& request);

private:
    SmallSignalSolver solver_;
};
