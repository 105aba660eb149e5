#include "Dopants.h"

#include "DopantRecords.h"
#include "Material.h"

#include <cmath>

namespace {

constexpr double BohrRadius = 0.0529177e-9;  // m, hydrogen
constexpr double Rydberg = 13.6057;          // eV, hydrogen's ionisation energy
// Mott's criterion: the transition where N^(1/3)·a* = 0.26 (P. P. Edwards and
// M. J. Sienko, Phys. Rev. B 17, 2575 (1978), for many hosts and dopants).
constexpr double MottConstant = 0.26;

// A hydrogen-like level in a medium of permittivity εr: E = Ry·(m*/m0)/εr²
// and a* = a0·εr·(m0/m*), so a* = a0·Ry/(εr·E) from the measured energy,
// and the Mott density (0.26/a*)³. For silicon this gives about 7E18 cm^-3
// (measured near 4E18 for P), for germanium 2E17 to 3E17 and for the silicon
// donor in gallium arsenide 2E16 cm^-3: the right order where it matters.
DopantLevel Level(double energy, double degeneracy, double relativePermittivity)
{
    const double radius = BohrRadius * Rydberg / (relativePermittivity * energy);
    const double mott = std::pow(MottConstant / radius, 3);
    return {energy, degeneracy, mott};
}

constexpr double DonorDegeneracy = 2;
constexpr double AcceptorDegeneracy = 4;

// Ionisation energies as measured, from S. M. Sze and K. K. Ng, Physics of
// Semiconductor Devices, 3rd ed., Wiley 2007, ch. 1, the figure of measured
// ionisation energies of impurities in Ge, Si and GaAs, as the table of
// species holds them (DopantRecords.cpp): silicon P 45 meV and B 45 meV;
// germanium P 12 meV and B 10 meV; gallium arsenide Si (on a Ga site, a
// donor) 5.8 meV and Be 28 meV (Zn lies close by, at 31 meV).
MaterialDopants DopantsFor(Material material)
{
    const double permittivity = MaterialRecordOf(material).RelativePermittivity;
    const double donor =
        materialmodels::RecordOf(material, materialmodels::DefaultDonor(material)).IonisationEnergy;
    const double acceptor =
        materialmodels::RecordOf(material, materialmodels::DefaultAcceptor(material)).IonisationEnergy;
    return {Level(donor, DonorDegeneracy, permittivity), Level(acceptor, AcceptorDegeneracy, permittivity)};
}

}  // namespace

double MottDensity(Material material, double ionisationEnergy)
{
    return Level(ionisationEnergy, DonorDegeneracy, MaterialRecordOf(material).RelativePermittivity).MottDensity;
}

const MaterialDopants& DopantsOf(Material material)
{
    static const MaterialDopants silicon = DopantsFor(Material::Silicon);
    static const MaterialDopants germanium = DopantsFor(Material::Germanium);
    static const MaterialDopants galliumArsenide = DopantsFor(Material::GalliumArsenide);
    switch (material) {
    case Material::Germanium: return germanium;
    case Material::GalliumArsenide: return galliumArsenide;
    case Material::Silicon: break;
    }
    return silicon;
}
