#pragma once

#include "JunctionRecords.h"

struct PlotPoint {
    double X = 0.0;
    double Y = 0.0;
};

// A Fermi level segment: position in m, energy in eV.
struct FermiLine {
    PlotPoint Start;
    PlotPoint End;
};

struct FermiLines {
    FermiLine N;  // over the neutral n region, at 0 eV
    FermiLine P;  // over the neutral p region, at -V eV
};

// Fills ConductionBandEdge and ValenceBandEdge from the potential profile.
FermiLines ComputeBandDiagram(const MaterialConstants& c, const JunctionParameters& parameters,
                              PositionProfile& profile);
