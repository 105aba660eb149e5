#pragma once

#include "RealDiodeCharts.h"
#include "SolarCellRequest.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// What solves a request under light: SolveSolarCell, or a stand-in in a test.
using LightSolver =
    std::function<std::optional<SolarCellRun>(const SolarCellRequest& request, const std::atomic<bool>& cancelled)>;

// A solar cell run with its charts, both made on the solving thread.
struct LightShown {
    SolarCellRequest Request;
    SolarCellRun Run;
    std::vector<RealDiodeChartData> Charts;
};

// The solar cell under light on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops at its next bias and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class LightSolving : public QObject {
    Q_OBJECT

public:
    explicit LightSolving(QObject* parent = nullptr);
    // Cancels the running solve and waits for it to stop.
    ~LightSolving() override;

    void SetSolver(LightSolver solver) { solver_ = std::move(solver); }

    void Start(const SolarCellRequest& request);
    // Nothing is reported for the running solve.
    void Cancel();

    // Whether the newest request is still being solved.
    bool Busy() const { return static_cast<bool>(newest_); }

signals:
    void Solved(std::shared_ptr<const LightShown> solved);
    // The newest solve failed: the message says why.
    void Failed(const QString& message, const SolarCellRequest& request);

private:
    struct Job;
    LightSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
