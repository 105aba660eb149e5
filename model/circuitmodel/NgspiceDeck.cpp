/*
 * Writes the ngspice input that exercises a model card and parses the text files the run leaves.
 * The two halves are a pair: CheckNetlist fixes the file names, the vectors and their order, and
 * ReadSpiceOutputs indexes columns by that same order, so a changed wrdata line needs a matching
 * change in the reader. Both must get the same plan, because its bias count sets the column count
 * and its rise time sets the zero of time.
 */
#include "NgspiceDeck.h"

#include "BandwellError.h"

#include <cmath>
#include <sstream>

namespace {

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// The rows of a wrdata file, each the numbers of one line.
std::vector<std::vector<double>> Rows(const std::string& text, std::size_t columns, const std::string& file)
{
    std::vector<std::vector<double>> rows;
    std::istringstream lines(text);
    std::string line;
    // Reading a line stops at the first text that is not a number. A line that starts with none is
    // skipped, while one cut short fails the column test.
    while (std::getline(lines, line)) {
        std::istringstream numbers(line);
        std::vector<double> row;
        double value;
        while (numbers >> value) row.push_back(value);
        if (row.empty()) continue;
        if (row.size() != columns)
            throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice の出力 %1 の列の数が違います"), file);
        rows.push_back(std::move(row));
    }
    if (rows.empty()) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice の出力 %1 が空です"), file);
    return rows;
}

}  // namespace

std::string CheckNetlist(const SpiceModelCard& card, const SpiceCheckPlan& plan)
{
    // TEMP and TNOM are set equal so that ngspice uses the card's parameters without rescaling
    // them for temperature. 300 K becomes 26.85.
    const std::string celsius = Number(plan.Temperature - 273.15);
    // SPICE takes the first line of a deck as its title, so this line has to stay in front of the
    // card.
    std::string deck = "* Bandwell: the model card checked against the numerical junction\n";
    deck += ModelCardText(card, {});
    deck += ".options TEMP=" + celsius + " TNOM=" + celsius + "\n";
    deck += "VF f 0 DC 0\nDF f 0 " + card.Name + "\n";
    deck += "VR r 0 DC 0\nDR r 0 " + card.Name + "\n";
    // The index keeps nodes and elements apart: bias 0 gets source VC0 and diode DC0 on node c0.
    // The first letter tells SPICE the element type.
    for (std::size_t i = 0; i < plan.CapacitanceBias.size(); ++i) {
        const std::string k = std::to_string(i);
        deck += "VC" + k + " c" + k + " 0 DC " + Number(plan.CapacitanceBias[i]) + " AC 1\n";
        deck += "DC" + k + " c" + k + " 0 " + card.Name + "\n";
    }
    const SwitchingCircuit& s = plan.Circuit;
    // The source holds its first level until RiseTime and reaches the second at 2·RiseTime, which
    // puts the ramp's midpoint at 1.5·RiseTime.
    deck += "VS s 0 PWL(0 " + Number(s.SourceBefore) + " " + Number(plan.RiseTime) + " " + Number(s.SourceBefore) + " " +
            Number(2 * plan.RiseTime) + " " + Number(s.SourceAfter) + ")\n";
    deck += "RS s j " + Number(s.Resistance) + "\nDS j 0 " + card.Name + "\n";
    // Makes wrdata write the scale column once per file instead of before each vector; the
    // reader's column counts rest on this.
    deck += ".control\nset wr_singlescale\n";
    const double step = plan.ForwardBias.size() > 1 ? plan.ForwardBias[1] - plan.ForwardBias[0] : 0.01;
    // Half a step past the last bias keeps rounding from dropping the final point: a sweep to 0.8
    // V in 10 mV steps is asked to end at 0.805 V.
    deck += "dc VF " + Number(plan.ForwardBias.front()) + " " + Number(plan.ForwardBias.back() + step / 2) + " " +
            Number(step) + "\nwrdata forward.txt i(VF)\n";
    // ReverseEnd is negative, so the step is positive: −100 V sweeps up to 0 in steps of 0.1 V.
    deck += "dc VR " + Number(plan.ReverseEnd) + " 0 " + Number(-plan.ReverseEnd / 1000) + "\nwrdata reverse.txt i(VR)\n";
    deck += "ac lin 1 " + Number(plan.Frequency) + " " + Number(plan.Frequency) + "\nwrdata capacitance.txt";
    for (std::size_t i = 0; i < plan.CapacitanceBias.size(); ++i) deck += " i(VC" + std::to_string(i) + ")";
    const double stepTime = plan.StopTime / 4000;
    // The last number caps the internal time step, so the solver cannot stride over the switching
    // edge with longer steps of its own choice.
    deck += "\ntran " + Number(stepTime) + " " + Number(plan.StopTime) + " 0 " + Number(stepTime) +
            "\nwrdata switching.txt v(j) i(VS)\nquit\n.endc\n.end\n";
    return deck;
}

SpiceCurves ReadSpiceOutputs(const SpiceModelCard& card, const SpiceCheckPlan& plan, const std::vector<std::string>& texts)
{
    const std::vector<std::string>& files = SpiceOutputFiles();
    SpiceCurves curves;
    for (const std::vector<double>& row : Rows(texts.at(0), 2, files[0])) {
        curves.ForwardBias.push_back(row[0]);
        curves.ForwardCurrent.push_back(-row[1]);
    }
    // Extra rows pass; fewer than the planned biases mean the sweep broke off early.
    if (curves.ForwardBias.size() < plan.ForwardBias.size())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice の出力 %1 の行が足りません"), files[0]);
    for (const std::vector<double>& row : Rows(texts.at(1), 2, files[1])) {
        curves.ReverseBias.push_back(row[0]);
        curves.ReverseCurrent.push_back(-row[1]);
    }
    const std::vector<std::vector<double>> ac = Rows(texts.at(2), 1 + 2 * plan.CapacitanceBias.size(), files[2]);
    const double omega = 2 * M_PI * plan.Frequency;
    for (std::size_t i = 0; i < plan.CapacitanceBias.size(); ++i) {
        curves.CapacitanceBias.push_back(plan.CapacitanceBias[i]);
        // Column 0 is the frequency, then each bias has a real and an imaginary part, so bias i
        // has its imaginary part at 2 + 2i. At 1 kHz an imaginary part of −6.283e-8 A gives 10 pF.
        curves.Capacitance.push_back(-ac.front()[2 + 2 * i] / omega);
    }
    // The switch is the midpoint of the source's ramp; Vj = v(j) − RS·I.
    const double switchTime = 1.5 * plan.RiseTime;
    curves.StorageTime = NAN;
    for (const std::vector<double>& row : Rows(texts.at(3), 3, files[3])) {
        const double current = -row[2];
        curves.Time.push_back(row[0] - switchTime);
        curves.Current.push_back(current);
        curves.JunctionVoltage.push_back(row[1] - card.RS * current);
        const std::size_t n = curves.Time.size();
        // Takes the first fall through 0 V after the switch; the NaN test keeps later crossings
        // from replacing it.
        if (std::isnan(curves.StorageTime) && n > 1 && curves.Time[n - 1] > 0 && curves.JunctionVoltage[n - 2] > 0 &&
            curves.JunctionVoltage[n - 1] <= 0) {
            // Linear interpolation between the two samples: 0.2 V at 10 ns and −0.1 V at 13 ns
            // give 12 ns. v0 > 0 ≥ v1 keeps the divisor positive.
            const double v0 = curves.JunctionVoltage[n - 2], v1 = curves.JunctionVoltage[n - 1];
            curves.StorageTime = curves.Time[n - 2] + (curves.Time[n - 1] - curves.Time[n - 2]) * v0 / (v0 - v1);
        }
    }
    return curves;
}
