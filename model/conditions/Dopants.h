#pragma once

#include "Conditions.h"

// The dopants each material is taken to hold, as levels in its gap: what
// decides how far they stay ionised in the cold.

struct DopantLevel {
    double IonisationEnergy;  // eV, from the conduction band edge (donor) or the valence band edge (acceptor)
    double Degeneracy;        // g: 2 for a donor (spin), 4 for an acceptor (spin and the two valence bands)
    // At and above this density (m^-3) the levels' orbits overlap and merge
    // with the band (Mott's metal–insulator transition): no freeze-out.
    double MottDensity;
};

struct MaterialDopants {
    DopantLevel Donor;
    DopantLevel Acceptor;
};

// The default species of each material (DopantRecords.h): phosphorus and
// boron in silicon and germanium, silicon and beryllium in gallium arsenide.
const MaterialDopants& DopantsOf(Material material);

// The Mott density (m^-3) of a level of that ionisation energy (eV) in the material.
double MottDensity(Material material, double ionisationEnergy);
