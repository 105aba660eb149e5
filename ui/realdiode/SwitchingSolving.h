#pragma once

#include "realdiode/BackgroundSolve.h"
#include "JunctionDetails.h"
#include "SwitchingRun.h"

#include <QString>

#include <memory>

// What the switching page runs: the junction of a completed calculation
// (long sides, its material and models) in the page's circuit.
struct SwitchingRequest {
    CompletedRun Run;
    SwitchingCircuit Circuit;
};

// The drift–diffusion solver's inputs of the request: LongJunction of the
// run's junction with its material and models.
DriftDiffusionInputs SwitchingInputs(const SwitchingRequest& request);

// What runs a request: RunSwitching with the profiles, or a stand-in in a test.
using SwitchingSolver = PageSolver<SwitchingRequest, SwitchingRun>;

// A run with its charts, both made on the solving thread.
using SwitchingShown = PageShown<SwitchingRequest, SwitchingRun>;

// The switching transient on a thread of its own, one request at a time,
// never on the window's thread, as SmallSignalSolving does its analysis: a
// new request cancels the one before, which stops after its current time
// step and whose outcome is dropped; only the newest request's outcome is
// reported, on the thread of this object.
class SwitchingSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit SwitchingSolving(QObject* parent = nullptr);

    void SetSolver(SwitchingSolver solver) { solver_ = std::move(solver); }

    void Start(const SwitchingRequest& request);

signals:
    void Solved(std::shared_ptr<const SwitchingShown> solved);
    // The newest run failed: the message says why.
    void Failed(const QString& message, const SwitchingRequest& request);

private:
    SwitchingSolver solver_;
};
