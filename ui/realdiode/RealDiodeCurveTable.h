#pragma once

#include "charts/ChartPanels.h"

#include <array>
#include <vector>

// The real junction's charts and their curves, one block per analysis page:
// each chart's title and its teaching tooltip, its axes, its curves in the
// order the model's chart data holds them (RealDiodeCharts.h) with their looks
// and readout words. A page builds its charts from its block (AnalysisCharts.h);
// a new analysis is one new block.
//
// Titles, tooltips and the curves' readout names are sources in the
// translation context "RealDiodeCurveTable", translated where they are shown;
// axis titles in the charts' context "ChartPanels".
struct AnalysisChartRow {
    const char* ObjectName;  // the plot's; its title label's is this and "Title"
    const char* Title;
    // What the dashed curve assumes and why the solid one differs.
    const char* Teaching;
    AxisSettings Bottom;
    AxisSettings Left;
    AxisSettings Right;  // a right axis only where its title is not empty
    // The x axis is the position: near the junction, or out to the contacts.
    bool PositionAxis;
    std::vector<SeriesSettings> Series;
    // The readout's words: the x quantity and unit, then per curve its
    // name, y quantity and unit.
    const char* XQuantity;
    const char* XUnit;
    std::vector<std::array<const char*, 3>> Curves;
};

// "直流": the six charts of the drift–diffusion solution beside the ideal
// junction, in the order of AllRealDiodeCharts.
const std::vector<AnalysisChartRow>& DirectCurrentCharts();

// "小信号": the five charts of the small-signal analysis beside the ideal
// junction, in the order of SmallSignalChart (SmallSignalCharts.h).
const std::vector<AnalysisChartRow>& SmallSignalPageCharts();

// "過渡": the three charts of the switching transient beside the
// charge-control model, in the order of SwitchingChart (SwitchingCharts.h).
const std::vector<AnalysisChartRow>& SwitchingPageCharts();
// "降伏": the four charts of the reverse sweep to and through breakdown, in
// the order of BreakdownChart (BreakdownCharts.h).
const std::vector<AnalysisChartRow>& BreakdownPageCharts();
// "光": the four charts of the solar cell under light beside the ideal
// diode, in the order of SolarCellChart (SolarCellCharts.h).
const std::vector<AnalysisChartRow>& LightPageCharts();
// "回路モデル": the three charts of the circuit model's check, ngspice over
// the numerical curves, in the order of CircuitModelChart (CircuitModelRun.h).
const std::vector<AnalysisChartRow>& CircuitModelPageCharts();
