#pragma once

#include "Translatable.h"

#include <cstdint>
#include <iterator>
#include <optional>

// The window's four charts and every curve they draw, in one table: where
// each curve lives (chart and series index), its name in words, and its look.
// Counts, names, readouts, exports, pinned copies and the chart panels all
// read it; a new curve is one new row.

enum class Chart { IV, LnIV, EnergyBand, Voltage };

// The four charts of the window, in the order they are shown, refilled and saved.
inline constexpr Chart AllCharts[] = {Chart::IV, Chart::LnIV, Chart::EnergyBand, Chart::Voltage};

enum class Curve {
    IvForward,
    IvOperatingPoint,
    IvReverse,
    LogForward,
    LogOperatingPoint,
    LogReverse,
    ConductionBand,
    ValenceBand,
    FermiLevelN,
    FermiLevelP,
    Potential,
};

// How a curve is drawn, without naming a toolkit: a line with a pen, or
// square markers (MarkerPixels wide, outline included) without a line.
enum class LineStyle { Solid, DashDot };
struct CurveLook {
    bool Markers;
    std::uint32_t Colour;  // 0xAARRGGBB
    int Width;             // pixels
    LineStyle Style;
};
constexpr int MarkerPixels = 9;

struct CurveRow {
    Curve Id;
    Chart On;
    int Index;               // the series' place in its chart's list of series
    const char* SeriesName;  // the window's name for the series, e.g. "Series1"
    const char* Key;         // in English words, as files name it: "forward", "Ec", …
    const char* Words;       // in Japanese words, as the readout names it: "順方向", …
    CurveLook Look;
};

namespace colours {
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Blue = 0xFF0000FF;
constexpr std::uint32_t Lime = 0xFF00FF00;
constexpr std::uint32_t Fuchsia = 0xFFFF00FF;
}  // namespace colours

// In series order chart by chart.
inline constexpr CurveRow CurveTable[] = {
    {Curve::IvForward, Chart::IV, 0, "Series1", "forward", BANDWELL_TRANSLATABLE("ChartValueTracer", "順方向"), {false, colours::Red, 1, LineStyle::Solid}},
    {Curve::IvOperatingPoint, Chart::IV, 1, "Series12", "operating point", BANDWELL_TRANSLATABLE("ChartValueTracer", "動作点"),
     {true, colours::Lime, 1, LineStyle::Solid}},
    {Curve::IvReverse, Chart::IV, 2, "Series10", "reverse", BANDWELL_TRANSLATABLE("ChartValueTracer", "逆方向"), {false, colours::Blue, 1, LineStyle::Solid}},
    {Curve::LogForward, Chart::LnIV, 0, "Series2", "forward", BANDWELL_TRANSLATABLE("ChartValueTracer", "順方向"), {false, colours::Red, 1, LineStyle::Solid}},
    {Curve::LogOperatingPoint, Chart::LnIV, 1, "Series11", "operating point", BANDWELL_TRANSLATABLE("ChartValueTracer", "動作点"),
     {true, colours::Lime, 1, LineStyle::Solid}},
    {Curve::LogReverse, Chart::LnIV, 2, "Series13", "reverse", BANDWELL_TRANSLATABLE("ChartValueTracer", "逆方向"), {false, colours::Blue, 1, LineStyle::Solid}},
    {Curve::ConductionBand, Chart::EnergyBand, 0, "Series3", "Ec", BANDWELL_TRANSLATABLE("ChartValueTracer", "伝導帯端 Ec"),
     {false, colours::Red, 2, LineStyle::Solid}},
    {Curve::ValenceBand, Chart::EnergyBand, 1, "Series4", "Ev", BANDWELL_TRANSLATABLE("ChartValueTracer", "価電子帯端 Ev"),
     {false, colours::Blue, 2, LineStyle::Solid}},
    {Curve::FermiLevelN, Chart::EnergyBand, 2, "Series5", "Fermi level n", BANDWELL_TRANSLATABLE("ChartValueTracer", "フェルミ準位 (n 側)"),
     {false, colours::Red, 1, LineStyle::DashDot}},
    {Curve::FermiLevelP, Chart::EnergyBand, 3, "Series6", "Fermi level p", BANDWELL_TRANSLATABLE("ChartValueTracer", "フェルミ準位 (p 側)"),
     {false, colours::Blue, 1, LineStyle::DashDot}},
    {Curve::Potential, Chart::Voltage, 0, "Series9", "potential", BANDWELL_TRANSLATABLE("ChartValueTracer", "電位"), {false, colours::Red, 1, LineStyle::Solid}},
};

constexpr const CurveRow& RowOf(Curve curve) { return CurveTable[static_cast<int>(curve)]; }

// The number of series of a chart.
constexpr int CurveCount(Chart chart)
{
    int count = 0;
    for (const CurveRow& row : CurveTable) count += row.On == chart ? 1 : 0;
    return count;
}

// The row of series `index` of a chart; nothing for an index it does not have.
constexpr std::optional<CurveRow> RowAt(Chart chart, int index)
{
    for (const CurveRow& row : CurveTable)
        if (row.On == chart && row.Index == index) return row;
    return std::nullopt;
}

// The quantity and unit of one axis of a chart, in each of the forms the
// program writes them.
struct AxisQuantity {
    const char* Symbol;   // the readout's symbol, e.g. "V", "|I|", "x"
    const char* Unit;     // the readout's unit, e.g. "V", "μm"
    const char* Heading;  // the files' column heading, e.g. "V [V]", "x [um]"
    const char* Title;    // the chart's axis title, e.g. "電圧　[V]"
};

struct ChartRow {
    Chart Id;
    const char* FileStem;  // file name without extension, e.g. "current-voltage"
    AxisQuantity X;
    AxisQuantity Y;
};

// U+3000 ideographic space, U+03BC Greek small letter mu.
inline constexpr ChartRow ChartTable[] = {
    {Chart::IV, "current-voltage", {"V", "V", "V [V]", BANDWELL_TRANSLATABLE("ChartPanels", "電圧\u3000[V]")}, {"I", "A", "I [A]", BANDWELL_TRANSLATABLE("ChartPanels", "電流 I\u3000[A]")}},
    {Chart::LnIV, "current-voltage-log", {"|V|", "V", "|V| [V]", BANDWELL_TRANSLATABLE("ChartPanels", "電圧\u3000[V]")}, {"|I|", "A", "|I| [A]", "| I |  [A]"}},
    {Chart::EnergyBand, "band-diagram", {"x", "\u03BCm", "x [um]", BANDWELL_TRANSLATABLE("ChartPanels", "距離\u3000[\u03BCm]")},
     {"E", "eV", "E [eV]", BANDWELL_TRANSLATABLE("ChartPanels", "エネルギー\u3000[eV]")}},
    {Chart::Voltage, "potential", {"x", "\u03BCm", "x [um]", BANDWELL_TRANSLATABLE("ChartPanels", "距離\u3000[\u03BCm]")},
     {"V", "V", "potential [V]", BANDWELL_TRANSLATABLE("ChartPanels", "電圧\u3000[V]")}},
};

constexpr const ChartRow& RowOf(Chart chart) { return ChartTable[static_cast<int>(chart)]; }

// Checked once here so that RowOf may index the tables.
constexpr bool TablesInEnumOrder()
{
    for (int i = 0; i < static_cast<int>(std::size(CurveTable)); ++i)
        if (static_cast<int>(CurveTable[i].Id) != i) return false;
    for (int i = 0; i < static_cast<int>(std::size(ChartTable)); ++i)
        if (static_cast<int>(ChartTable[i].Id) != i) return false;
    for (const CurveRow& row : CurveTable)
        if (row.Index < 0 || row.Index >= CurveCount(row.On)) return false;
    return true;
}
static_assert(TablesInEnumOrder(), "the curve and chart tables follow their enums, indices without gaps");
