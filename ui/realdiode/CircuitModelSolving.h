#pragma once

#include "realdiode/BackgroundSolve.h"
#include "CircuitModelRun.h"

#include <QString>

#include <memory>

// What analyses a request: RunCircuitModel with ngspice (RunNgspice), or a
// stand-in in a test.
using CircuitModelSolver = PageSolver<CircuitModelRequest, CircuitModelRun>;

// An analysis with its charts, both made on the solving thread.
using CircuitModelShown = PageShown<CircuitModelRequest, CircuitModelRun>;

// The extraction and ngspice's check on a thread of its own, one request
// at a time, never on the window's thread, as SmallSignalSolving does: a new
// request cancels the one before, whose outcome is dropped; only the newest
// request's outcome is reported, on the thread of this object.
class CircuitModelSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit CircuitModelSolving(QObject* parent = nullptr);

    void SetSolver(CircuitModelSolver solver) { solver_ = std::move(solver); }

    void Start(const CircuitModelRequest& request);

signals:
    void Solved(std::shared_ptr<const CircuitModelShown> solved);
    void Failed(const QString& message, const CircuitModelRequest& request);

private:
    CircuitModelSolver solver_;
};
