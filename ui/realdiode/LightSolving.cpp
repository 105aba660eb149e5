#include "realdiode/LightSolving.h"

#include "SolarCellCharts.h"

LightSolving::LightSolving(QObject* parent) : BackgroundSolve(parent), solver_(SolveSolarCell) {}

void LightSolving::Start(const SolarCellRequest& request)
{
    Run(ShownWork<LightShown>(solver_, request, SolarCellCharts),
        ShownReport(this, &LightSolving::Solved, &LightSolving::Failed, request));
}
