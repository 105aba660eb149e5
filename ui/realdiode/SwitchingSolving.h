#pragma once

#include "JunctionDetails.h"
#include "RealDiodeCharts.h"
#include "SwitchingRun.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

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
using SwitchingSolver =
    std::function<std::optional<SwitchingRun>(const SwitchingRequest& request, const std::atomic<bool>& cancelled)>;

// A run with its charts, both made on the solving thread.
struct SwitchingShown {
    SwitchingRequest Request;
    SwitchingRun Run;
    std::vector<RealDiodeChartData> Charts;
};

// The switching transient on a thread of its own, one request at a time,
// never on the window's thread, as SmallSignalSolving does its analysis: a
// new request cancels the one before, which stops after its current time
// step and whose outcome is dropped; only the newest request's outcome is
// reported, on the thread of this object.
class SwitchingSolving : public QObject {
    Q_OBJECT

public:
    explicit SwitchingSolving(QObject* parent = nullptr);
    // Cancels the running transient and waits for it to stop.
    ~SwitchingSolving() override;

    void SetSolver(SwitchingSolver solver) { solver_ = std::move(solver); }

    void Start(const SwitchingRequest& request);
    // Nothing is reported for the running transient.
    void Cancel();

    // Whether the newest request is still being run.
    bool Busy() const { return static_cast<bool>(newest_); }

signals:
    void Solved(std::shared_ptr<const SwitchingShown> solved);
    // The newest run failed: the message says why.
    void Failed(const QString& message, const SwitchingRequest& request);

private:
    struct Job;
    SwitchingSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
