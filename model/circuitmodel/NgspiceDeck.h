#pragma once

#include "SpiceModelCard.h"
#include "SwitchingTransient.h"

#include <string>
#include <vector>

// The netlist that checks a model card in ngspice's batch mode (ngspice -b),
// and the reading of what it writes. One run holds four independent
// circuits, each a source and the diode to ground: a DC sweep of the
// forward I–V, a DC sweep in reverse past BV, one branch per reverse bias
// with an AC source of 1 V at 1 kHz (the C–V: C = −Im(i)/ω, as ngspice's
// source current flows into its + terminal) and the switching circuit, a
// piecewise-linear source stepping through a resistor. The control block
// writes each with wrdata (one scale column, then each vector's values; a
// complex vector's real and imaginary parts).
struct SpiceCheckPlan {
    double Temperature = 300.0;           // K
    std::vector<double> ForwardBias;      // V, ascending, 10 mV apart from 10 mV on
    double ReverseEnd = 0.0;              // V, the reverse sweep's end (negative)
    std::vector<double> CapacitanceBias;  // V, reverse
    double Frequency = 1000.0;            // Hz
    SwitchingCircuit Circuit;
    double RiseTime = 0.0;  // s: the source steps linearly over this, from RiseTime on
    double StopTime = 0.0;  // s
};

// The output files the netlist has ngspice write, in the folder it runs in.
inline const std::vector<std::string>& SpiceOutputFiles()
{
    static const std::vector<std::string> files{"forward.txt", "reverse.txt", "capacitance.txt", "switching.txt"};
    return files;
}

std::string CheckNetlist(const SpiceModelCard& card, const SpiceCheckPlan& plan);

// What ngspice computed, SI units, currents positive from anode to cathode.
struct SpiceCurves {
    std::vector<double> ForwardBias, ForwardCurrent;
    std::vector<double> ReverseBias, ReverseCurrent;  // V ascending (most negative first), A
    std::vector<double> CapacitanceBias, Capacitance;  // V, F
    std::vector<double> Time;             // s, from the switch (the source's midpoint)
    std::vector<double> Current;          // A
    std::vector<double> JunctionVoltage;  // V, the node less RS·I
    double StorageTime = 0.0;             // s, until the junction voltage crosses 0 V; NaN if it never does
};

// The files' texts in the order of SpiceOutputFiles. Throws BandwellError
// naming the file for a text without the columns and rows the plan asks for.
SpiceCurves ReadSpiceOutputs(const SpiceModelCard& card, const SpiceCheckPlan& plan, const std::vector<std::string>& texts);
