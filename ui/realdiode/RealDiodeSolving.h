#pragma once

#include "realdiode/BackgroundSolve.h"
#include "RealDiodeCharts.h"
#include "RealDiodeRun.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// What solves a request: SolveRealDiode, or a stand-in in a test.
using RealDiodeSolver = std::function<std::optional<RealDiodeResult>(
    const RealDiodeRequest& request, const std::atomic<bool>& cancelled, const SolveProgress& progress)>;

// A solution with its charts, both made on the solving thread.
struct RealDiodeShown {
    RealDiodeResult Result;
    std::vector<RealDiodeChartData> Charts;
};

// Solves the real junction on a thread of its own, one request at a time,
// never on the window's thread. A new request cancels the one before: the
// older solve stops at its next bias point and its outcome, whatever it is,
// is dropped. Only the newest request's outcome is reported, on the thread
// of this object.
class RealDiodeSolving : public BackgroundSolve {
    Q_OBJECT

public:
    // Cancel, Busy and waiting in the destructor: BackgroundSolve.
    explicit RealDiodeSolving(QObject* parent = nullptr);

    void SetSolver(RealDiodeSolver solver) { solver_ = std::move(solver); }

    void Start(const RealDiodeRequest& request);

    // How much of the newest solve is done, 0 … 1.
    double Progress() const;

signals:
    // The newest solve has ended, whatever its outcome; Solved or Failed follows.
    void Ended();
    void Solved(std::shared_ptr<const RealDiodeShown> solved);
    // The newest solve failed: the message says where and why.
    void Failed(const QString& message, const RealDiodeRequest& request);

private:
    // How far the newest solve is, written on the solving thread.
    struct Counts {
        std::atomic<int> Done{0};
        std::atomic<int> Total{1};
    };
    RealDiodeSolver solver_;
    std::shared_ptr<Counts> progress_;
};
