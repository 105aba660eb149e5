#pragma once

#include "RealDiodeCharts.h"
#include "RealDiodeRun.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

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
class RealDiodeSolving : public QObject {
    Q_OBJECT

public:
    explicit RealDiodeSolving(QObject* parent = nullptr);
    // Cancels the running solve and waits for it to stop.
    ~RealDiodeSolving() override;

    void SetSolver(RealDiodeSolver solver) { solver_ = std::move(solver); }

    void Start(const RealDiodeRequest& request);
    // Nothing is reported for the running solve.
    void Cancel();

    // Whether the newest request is still being solved.
    bool Busy() const { return static_cast<bool>(newest_); }
    // How much of the newest solve is done, 0 … 1.
    double Progress() const;

signals:
    // The newest solve has ended, whatever its outcome; Solved or Failed follows.
    void Ended();
    void Solved(std::shared_ptr<const RealDiodeShown> solved);
    // The newest solve failed: the message says where and why.
    void Failed(const QString& message, const RealDiodeRequest& request);

private:
    struct Job;
    RealDiodeSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
