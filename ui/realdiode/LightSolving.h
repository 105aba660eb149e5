#pragma once

#include "realdiode/BackgroundSolve.h"
#include "SolarCellRequest.h"

#include <QString>

#include <memory>

// What solves a request under light: SolveSolarCell, or a stand-in in a test.
using LightSolver = PageSolver<SolarCellRequest, SolarCellRun>;

// A solar cell run with its charts, both made on the solving thread.
using LightShown = PageShown<SolarCellRequest, SolarCellRun>;

// The solar cell under light on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops at its next bias and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class LightSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit LightSolving(QObject* parent = nullptr);

    void SetSolver(LightSolver solver) { solver_ = std::move(solver); }

    void Start(const SolarCellRequest& request);

signals:
    void Solved(std::shared_ptr<const LightShown> solved);
    // The newest solve failed: the message says why.
    void Failed(const QString& message, const SolarCellRequest& request);

private:
    LightSolver solver_;
};
