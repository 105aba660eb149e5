#pragma once

#include "CircuitModelRun.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// What analyses a request: RunCircuitModel with ngspice (RunNgspice), or a
// stand-in in a test.
using CircuitModelSolver = std::function<std::optional<CircuitModelRun>(const CircuitModelRequest& request,
                                                                        const std::atomic<bool>& cancelled)>;

// An analysis with its charts, both made on the solving thread.
struct CircuitModelShown {
    CircuitModelRequest Request;
    CircuitModelRun Run;
    std::vector<RealDiodeChartData> Charts;
};

// The extraction and ngspice's check on a thread of its own, one request
// at a time, never on the window's thread, as SmallSignalSolving does: a new
// request cancels the one before, whose outcome is dropped; only the newest
// request's outcome is reported, on the thread of this object.
class CircuitModelSolving : public QObject {
    Q_OBJECT

public:
    explicit CircuitModelSolving(QObject* parent = nullptr);
    // Cancels the running analysis and waits for it to stop.
    ~CircuitModelSolving() override;

    void SetSolver(CircuitModelSolver solver) { solver_ = std::move(solver); }

    void Start(const CircuitModelRequest& request);
    void Cancel();
    bool Busy() const { return static_cast<bool>(newest_); }

signals:
    void Solved(std::shared_ptr<const CircuitModelShown> solved);
    void Failed(const QString& message, const CircuitModelRequest& request);

private:
    struct Job;
    CircuitModelSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
