#include "realdiode/SmallSignalSolving.h"

#include "SmallSignalCharts.h"

SmallSignalSolving::SmallSignalSolving(QObject* parent) : BackgroundSolve(parent), solver_(SolveSmallSignal) {}

void SmallSignalSolving::Start(const SmallSignalRequest& request)
{
    Run(ShownWork<SmallSignalShown>(solver_, request, SmallSignalCharts),
        ShownReport(this, &SmallSignalSolving::Solved, &SmallSignalSolving::Failed, request));
}
