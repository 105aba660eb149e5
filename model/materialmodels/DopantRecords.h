#pragma once

#include "Conditions.h"

#include <span>
#include <string>

// The dopant species whose levels the incomplete ionisation uses, per
// material, with their ionisation energies (from the band edge they give
// their carrier to) and degeneracy factors. The conditions' freeze-out note
// reads the default species of each material (Dopants.h).

namespace materialmodels {

enum class Dopant {
    Phosphorus,
    Arsenic,
    Antimony,
    Boron,
    Aluminium,
    Gallium,
    Silicon,  // a donor on the gallium site of gallium arsenide
    Zinc,
    Beryllium,
    Carbon,
};

struct DopantRecord {
    Dopant Kind;
    Material Host;
    bool Donor;
    const char* Key;          // the command line's word: "P", "As", … (any case)
    double IonisationEnergy;  // eV: Ec − Ed for a donor, Ea − Ev for an acceptor
};

// Degeneracy factors of the ground state: 2 for a donor (either spin of its
// electron), 4 for an acceptor in a semiconductor with degenerate light- and
// heavy-hole bands at k = 0 (Sze and Ng, Physics of Semiconductor Devices,
// 3rd ed., 2007, section 1.4). A level's ionised fraction at the reduced
// Fermi level η of its band (η = (E_Fn − Ec)/kT for a donor, (Ev − E_Fp)/kT
// for an acceptor) is N+/N = 1/(1 + g·exp(η + ΔE/kT)) (Sze and Ng,
// eqs. 1.32–1.33); the solver's CarrierStatistics.h computes it.
constexpr double DonorDegeneracy = 2.0;
constexpr double AcceptorDegeneracy = 4.0;

// The species known for a material: donors first, the default of each kind first.
std::span<const DopantRecord> SpeciesOf(Material material);
// The record of a species in a material; throws BandwellError for a species
// the material does not list.
const DopantRecord& RecordOf(Material material, Dopant dopant);
// Phosphorus and boron for silicon and germanium; silicon and beryllium for gallium arsenide.
Dopant DefaultDonor(Material material);
Dopant DefaultAcceptor(Material material);
// The species of `material` with that key and kind (donor or acceptor), or false.
bool DopantOfKey(Material material, bool donor, const std::string& key, Dopant& dopant);

}  // namespace materialmodels
