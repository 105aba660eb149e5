#pragma once

#include "ChartSeries.h"
#include "Conditions.h"
#include "DeviceModels.h"
#include "JunctionRecords.h"
#include "ParameterIntake.h"
#include "TextField.h"

#include <map>
#include <string>
#include <vector>

// The texts of the window that the calculation run reads and writes.
enum class TextId {
    EditDonorDensity,
    EditAcceptorDensity,
    EditJunctionArea,
    EditBias,
    LabelDonorDensity,
    LabelAcceptorDensity,
    LabelJunctionArea,
    LabelBias,
    LabelDiffusionPotential,
    LabelDiffusionCurrentN,
    LabelDiffusionCurrentP,
};

// What the calculation run sees of the main window.
class CalculationWindow {
public:
    virtual ~CalculationWindow() = default;
    virtual TextField& Field(TextId id) = 0;
    // Throws BandwellError for an index the chart does not have.
    virtual ChartSeries& Series(Chart chart, int index) = 0;
};

// The series that draws a curve.
inline ChartSeries& SeriesOf(CalculationWindow& window, Curve curve)
{
    return window.Series(RowOf(curve).On, RowOf(curve).Index);
}

// An input the intake of a run brought into its range.
struct ClampedInput {
    TextId Input;  // the edit field: EditDonorDensity, EditAcceptorDensity, EditJunctionArea, EditBias
    InputClamp Clamp;
    double DiffusionPotential = 0.0;  // V, the Vbi of the run, which the bias limit lies below
};

// The model state the window owns; every completed run rewrites all of it.
struct JunctionModel {
    // The material and temperature each run takes its constants for; set
    // from outside the run (the conditions dialog), never by it.
    CalculationConditions Conditions;
    // The physical models of the drift–diffusion solution, also set from
    // outside (the real junction's settings): with any of them on, the
    // densities are taken up to inputs::PhysicalDensityMaximum.
    DeviceModels Models;
    MaterialConstants Constants;
    JunctionParameters Parameters;
    JunctionResults Results;
    IvSweep Sweep;
    PositionProfile Profile;
    // The inputs the last run brought into their ranges, in the order it
    // reads them; rewritten by every run, also one that stops at a bad text
    // (then those it read before).
    std::vector<ClampedInput> Clamps;
};

// Below this magnitude a voltage is kept off the logarithmic chart.
constexpr double NearZeroVoltage = 0.001;

// One press of Calculate: reads the four inputs, computes the model, writes
// the echo and result texts and refills the eleven series. A text that is not
// a number throws EConvertError at its intake and leaves what was written so far.
void RunCalculation(CalculationWindow& window, JunctionModel& model);

// The four input texts as typed (UTF-8); by default those of a freshly
// opened window.
struct InputTexts {
    std::string Donor;     // cm^-3
    std::string Acceptor;  // cm^-3
    std::string Area;      // mm^2
    std::string Bias;      // V
};
InputTexts DefaultInputTexts();

// Every text of the window, by its id.
using RunTexts = std::map<TextId, std::string>;

// One calculation on plain texts, without a window, e.g. on the command line:
// the intake of `inputs` with its clamping, the model filled as RunCalculation
// fills it, and the eleven texts as a completed run leaves them. Throws
// EConvertError for a text that is not a number.
RunTexts CalculateTexts(const InputTexts& inputs, JunctionModel& model);

// The texts of a freshly opened window, in the order the window writes them.
void WriteDefaultTexts(CalculationWindow& window);

// Reset: the default texts, then all eleven series emptied.
void ResetWindow(CalculationWindow& window);
