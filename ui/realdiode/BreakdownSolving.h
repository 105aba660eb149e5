#pragma once

#include "RealDiodeCharts.h"
#include "BreakdownCharts.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// What analyses a request: SolveBreakdownPage, or a stand-in in a test.
using BreakdownSolver =
    std::function<std::optional<BreakdownPageRun>(const BreakdownRequest& request, const std::atomic<bool>& cancelled)>;

// An analysis with its charts, both made on the solving thread.
struct BreakdownShown {
    BreakdownRequest Request;
    BreakdownPageRun Run;
    std::vector<RealDiodeChartData> Charts;
};

// The breakdown analysis on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops after its sweep under way and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class BreakdownSolving : public QObject {
    Q_OBJECT

public:
    explicit BreakdownSolving(QObject* parent = nullptr);
    // Cancels the running analysis and waits for it to stop.
    ~BreakdownSolving() override;

    void SetSolver(BreakdownSolver solver) { solver_ = std::move(solver); }

    void Start(const BreakdownRequest& request);
    // Nothing is reported for the running analysis.
    void Cancel();

    // Whether the newest request is still being analysed.
    bool Busy() const { return static_cast<bool>(newest_); }

signals:
    void Solved(std::shared_ptr<const BreakdownShown> solved);
    // The newest analysis failed: the message says why.
    void Failed(const QString& message, const BreakdownRequest& request);

private:
    struct Job;
    BreakdownSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
