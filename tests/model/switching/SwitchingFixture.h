#pragma once

#include "DeviceModelFields.h"
#include "DriftDiffusionInputs.h"
#include "Material.h"
#include "SwitchingTransient.h"

#include <ostream>

// The junctions the switching tests run, 1 mm² with long sides (5 L) unless
// a test shortens them. Densities in m^-3.
namespace switchingtest {

constexpr double Area = 1e-6;

inline DriftDiffusionInputs Junction(Material material, double donors, double acceptors, double lifetimeFactor = 1.0)
{
    const CalculationConditions conditions{material, ReferenceTemperature};
    const MaterialConstants constants = ConstantsFor(conditions);
    DeviceModels models;
    if (lifetimeFactor != 1.0) {
        // The lifetimes τ = L²/D of the material's table, scaled.
        models.ElectronLifetime = lifetimeFactor * constants.ElectronDiffusionLength *
                                  constants.ElectronDiffusionLength / constants.ElectronDiffusionCoefficient;
        models.HoleLifetime = lifetimeFactor * constants.HoleDiffusionLength * constants.HoleDiffusionLength /
                              constants.HoleDiffusionCoefficient;
    }
    return LongJunction(constants, donors, acceptors, Area, material, models);
}

// 1E15/1E15 cm^-3 silicon: the window's default junction.
inline DriftDiffusionInputs DefaultJunction() { return Junction(Material::Silicon, 1e21, 1e21); }
// The one-sided silicon junction p⁺n, 1E18/1E15 cm^-3.
inline DriftDiffusionInputs OneSided(double lifetimeFactor = 1.0)
{
    return Junction(Material::Silicon, 1e21, 1e24, lifetimeFactor);
}

inline double HoleLifetime(const DriftDiffusionInputs& in) { return NeutralRegionValues(in).HoleLifetimeN; }
inline double ElectronLifetime(const DriftDiffusionInputs& in) { return NeutralRegionValues(in).ElectronLifetimeP; }

struct JunctionCase {
    const char* name;
    DriftDiffusionInputs (*inputs)();
    SwitchingCircuit circuit;
    friend void PrintTo(const JunctionCase& c, std::ostream* os)
    {
        *os << c.name << ", " << c.circuit.SourceBefore << " V to " << c.circuit.SourceAfter << " V through "
            << c.circuit.Resistance << " ohm";
    }
};

}  // namespace switchingtest
