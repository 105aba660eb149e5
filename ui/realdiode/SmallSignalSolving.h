#pragma once

#include "RealDiodeCharts.h"
#include "SmallSignalRun.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// What analyses a request: SolveSmallSignal, or a stand-in in a test.
using SmallSignalSolver =
    std::function<std::optional<SmallSignalRun>(const SmallSignalRequest& request, const std::atomic<bool>& cancelled)>;

// An analysis with its charts, both made on the solving thread.
struct SmallSignalShown {
    SmallSignalRequest Request;
    SmallSignalRun Run;
    std::vector<RealDiodeChartData> Charts;
};

// The small-signal analysis on a thread of its own, one request at a time,
// never on the window's thread, as RealDiodeSolving does the DC solve: a new
// request cancels the one before, which stops at its next bias and whose
// outcome is dropped; only the newest request's outcome is reported, on the
// thread of this object.
class SmallSignalSolving : public QObject {
    Q_OBJECT

public:
    explicit SmallSignalSolving(QObject* parent = nullptr);
    // Cancels the running analysis and waits for it to stop.
    ~SmallSignalSolving() override;

    void SetSolver(SmallSignalSolver solver) { solver_ = std::move(solver); }

    void Start(const SmallSignalRequest& request);
    // Nothing is reported for the running analysis.
    void Cancel();

    // Whether the newest request is still being analysed.
    bool Busy() const { return static_cast<bool>(newest_); }

signals:
    void Solved(std::shared_ptr<const SmallSignalShown> solved);
    // The newest analysis failed: the message says why.
    void Failed(const QString& message, const SmallSignalRequest& request);

private:
    struct Job;
    SmallSignalSolver solver_;
    QThreadPool pool_;
    std::shared_ptr<Job> newest_;
};
