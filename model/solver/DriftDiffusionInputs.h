#pragma once

#include "Conditions.h"
#include "DeviceModels.h"
#include "JunctionRecords.h"

#include <cmath>
#include <memory>
#include <vector>

class GenerationTerm;

// What the drift–diffusion solution of the abrupt junction is computed from.
// The p side runs from -LengthP to 0 with acceptors, the n side from 0 to
// LengthN with donors; both ends are ohmic contacts, the bias on the p
// contact and the n contact at 0 V.

enum class RecombinationRegion {
    Everywhere,           // Shockley–Read–Hall recombination on the whole device
    OutsideIdealDepletion // none inside -xp … xn of the depletion approximation at the bias
};

struct DriftDiffusionInputs {
    MaterialConstants Constants;
    double DonorDensity = 0.0;     // Nd, m^-3
    double AcceptorDensity = 0.0;  // Na, m^-3
    double JunctionArea = 0.0;     // A, m^2
    double LengthP = 0.0;          // Wp, m: length of the p side
    double LengthN = 0.0;          // Wn, m: length of the n side
    RecombinationRegion Recombination = RecombinationRegion::Everywhere;
    // The surface recombination velocity of the minority carriers at each
    // contact (m/s): electrons at the p contact, holes at the n contact. The
    // majority carriers stay at the contact's equilibrium and the minority
    // carriers leave it at Jn = q·S·(n − n0) (p contact, towards −x) and
    // Jp = q·S·(p − p0) (n contact, towards +x). Infinite, the default, is
    // the ideal ohmic contact, which holds the minority carriers at n0 and
    // p0 too; zero is a contact that takes no minority carriers.
    double SurfaceRecombinationP = INFINITY;
    double SurfaceRecombinationN = INFINITY;
    // Sources of electron–hole pairs added to the continuity equations
    // (GenerationTerm.h); none by default.
    std::vector<std::shared_ptr<const GenerationTerm>> Generation;
    // The semiconductor of Constants and the physical models of the solution
    // (DeviceModels.h); the textbook models by default.
    Material Substance = Material::Silicon;
    DeviceModels Models;
};

// The junction with long neutral regions as the ideal diode assumes them:
// Wp = 5·Ln and Wn = 5·Lp.
DriftDiffusionInputs LongJunction(const MaterialConstants& constants, double donorDensity, double acceptorDensity,
                                  double junctionArea);
// The same with physical models: Ln and Lp those of the minority carriers
// with the models' mobilities and lifetimes (DeviceModelFields.h).
DriftDiffusionInputs LongJunction(const MaterialConstants& constants, double donorDensity, double acceptorDensity,
                                  double junctionArea, Material substance, const DeviceModels& models);

// How finely and how persistently the solution is sought. The defaults are
// what the program uses; tests change them to refine the mesh or to starve
// Newton's method.
struct SolverSettings {
    int MeshRefinement = 1;        // every cell of the mesh split into this many equal parts
    int MaxNewtonIterations = 40;  // per bias step (the equilibrium at the start has its own)
    int MaxStepHalvings = 12;      // a bias step is halved at most this often below MaxBiasStep
    double MaxBiasStep = 0.1;      // V, the largest step of the bias continuation
    int MaxBiasSteps = 4000;       // per change of bias, whatever the step lengths
};

// Throws BandwellError when an input is outside what the solver accepts:
// densities, area and lengths positive and finite, surface recombination
// velocities zero or more (infinite allowed), settings at least 1, every
// generation term given, the models fitting the material (CheckModels).
void CheckInputs(const DriftDiffusionInputs& inputs, const SolverSettings& settings);
