/*
 * Joins the breakdown solver and its chart builder to the background thread, and its outcomes to
 * the two signals.
 */
#include "realdiode/BreakdownSolving.h"

#include "BreakdownCharts.h"

BreakdownSolving::BreakdownSolving(QObject* parent) : BackgroundSolve(parent), solver_(SolveBreakdownPage) {}

void BreakdownSolving::Start(const BreakdownRequest& request)
{
    Run(ShownWork<BreakdownShown>(solver_, request, BreakdownCharts),
        ShownReport(this, &BreakdownSolving::Solved, &BreakdownSolving::Failed, request));
}
