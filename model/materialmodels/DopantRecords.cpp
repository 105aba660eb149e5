#include "DopantRecords.h"

#include "ModelChoiceError.h"

#include <algorithm>
#include <cctype>

namespace materialmodels {

namespace {

// Ionisation energies, eV.
// Silicon: S. M. Sze and K. K. Ng, Physics of Semiconductor Devices, 3rd ed.
// (Wiley 2007), Fig. 12 of chapter 1 (measured levels): donors P 0.045,
// As 0.054, Sb 0.039; acceptors B 0.045, Al 0.067, Ga 0.072.
// Germanium: the same figure, donors P 0.012, As 0.013, Sb 0.0096;
// acceptors B 0.010, Al 0.010, Ga 0.011 (C. Kittel's tables in Introduction
// to Solid State Physics give them to a tenth of a meV: 12.0, 12.7, 9.6;
// 10.4, 10.2, 10.8).
// Gallium arsenide: the same figure, the donor Si 0.0058 (on a Ga site);
// acceptors Be 0.028, Zn 0.031, C 0.026.
constexpr DopantRecord Silicon[] = {
    {Dopant::Phosphorus, Material::Silicon, true, "P", 0.045},
    {Dopant::Arsenic, Material::Silicon, true, "As", 0.054},
    {Dopant::Antimony, Material::Silicon, true, "Sb", 0.039},
    {Dopant::Boron, Material::Silicon, false, "B", 0.045},
    {Dopant::Aluminium, Material::Silicon, false, "Al", 0.067},
    {Dopant::Gallium, Material::Silicon, false, "Ga", 0.072},
};
constexpr DopantRecord Germanium[] = {
    {Dopant::Phosphorus, Material::Germanium, true, "P", 0.012},
    {Dopant::Arsenic, Material::Germanium, true, "As", 0.013},
    {Dopant::Antimony, Material::Germanium, true, "Sb", 0.0096},
    {Dopant::Boron, Material::Germanium, false, "B", 0.010},
    {Dopant::Aluminium, Material::Germanium, false, "Al", 0.010},
    {Dopant::Gallium, Material::Germanium, false, "Ga", 0.011},
};
constexpr DopantRecord GalliumArsenide[] = {
    {Dopant::Silicon, Material::GalliumArsenide, true, "Si", 0.0058},
    {Dopant::Beryllium, Material::GalliumArsenide, false, "Be", 0.028},
    {Dopant::Zinc, Material::GalliumArsenide, false, "Zn", 0.031},
    {Dopant::Carbon, Material::GalliumArsenide, false, "C", 0.026},
};

std::string Lower(const std::string& text)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::span<const DopantRecord> SpeciesOf(Material material)
{
    switch (material) {
    case Material::Germanium: return Germanium;
    case Material::GalliumArsenide: return GalliumArsenide;
    case Material::Silicon: break;
    }
    return Silicon;
}

const DopantRecord& RecordOf(Material material, Dopant dopant)
{
    for (const DopantRecord& r : SpeciesOf(material))
        if (r.Kind == dopant) return r;
    throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "この材料にない不純物の種類です: %1"), MaterialKey(material));
}

Dopant DefaultDonor(Material material)
{
    return material == Material::GalliumArsenide ? Dopant::Silicon : Dopant::Phosphorus;
}

Dopant DefaultAcceptor(Material material)
{
    return material == Material::GalliumArsenide ? Dopant::Beryllium : Dopant::Boron;
}

bool DopantOfKey(Material material, bool donor, const std::string& key, Dopant& dopant)
{
    for (const DopantRecord& r : SpeciesOf(material))
        if (r.Donor == donor && Lower(key) == Lower(r.Key)) {
            dopant = r.Kind;
            return true;
        }
    return false;
}

}  // namespace materialmodels
