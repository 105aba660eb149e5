#pragma once

#include <string>
#include <vector>

// The diode's model card of the circuit simulator (ngspice's diode, level
// 1), every parameter in the simulator's units: A, Ω, F, V, s, eV, °C.
struct SpiceModelCard {
    std::string Name = "DBANDWELL";
    double IS = 0.0;    // saturation current, A
    double N = 1.0;     // emission coefficient
    double ISR = 0.0;   // recombination saturation current, A
    double NR = 2.0;    // its emission coefficient
    double RS = 0.0;    // series resistance, Ω
    double CJO = 0.0;   // zero-bias depletion capacitance, F
    double VJ = 1.0;    // junction potential, V
    double M = 0.5;     // grading coefficient
    double FC = 0.5;    // where the depletion capacitance turns linear, of VJ
    double TT = 0.0;    // transit time, s
    double BV = 0.0;    // reverse breakdown voltage, V (positive); NaN: none found, left off the card
    double IBV = 0.0;   // current at BV, A
    double EG = 1.11;   // activation energy, eV
    double XTI = 3.0;   // saturation current's temperature exponent
    double TNOM = 27.0; // temperature the parameters hold at, °C
};

// The card as text: the comment lines given (each after "* "), then the
// ".model NAME D(" line and one "+ " continuation line of each group of
// parameters, every number with six significant digits, ending in ")".
std::string ModelCardText(const SpiceModelCard& card, const std::vector<std::string>& comments);

// A number with six significant digits as the simulator reads it ("1.23456e-14").
std::string SpiceNumber(double value);
