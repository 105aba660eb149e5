#pragma once

#include "GenerationTerm.h"
#include "Illumination.h"

#include <vector>

// The pairs light generates: with d(x) the depth below the lit face,
//   G(x) = Σ over the beams of Φ·α·exp(−α·d(x))
// (Φ already after the front reflection, no back reflection; Beer–Lambert).

// The depth of each position (m) below the lit face of a device from
// front() to back() of `positions`.
double DepthBelowLitFace(LitSide side, double first, double last, double x);

// G at each of `positions` (m^-3 s^-1), the device running from the first
// to the last of them.
std::vector<double> GenerationProfile(const std::vector<PhotonBeam>& beams, LitSide side,
                                      const std::vector<double>& positions);

// The pairs generated per m² and s in each control volume of the mesh
// `nodes` (midpoint to midpoint, the ends' halves at the contacts), each the
// exact integral of G over it: Φ·(exp(−α·d₁) − exp(−α·d₂)) for a volume from
// depth d₁ to d₂, so that the volumes of the whole device sum to
// Φ·(1 − exp(−α·W)) however coarse the mesh.
std::vector<double> PairsPerControlVolume(const std::vector<PhotonBeam>& beams, LitSide side,
                                          const std::vector<double>& nodes);

// The photon flux absorbed in a layer from depth d₁ to d₂: Σ Φ·(exp(−α·d₁) − exp(−α·d₂)).
double AbsorbedFlux(const std::vector<PhotonBeam>& beams, double fromDepth, double toDepth);

// The light's generation term for the solver, on the mesh it is given
// (JunctionMesh of the same inputs and refinement): the pairs of each
// control volume, independent of the unknowns. Throws BandwellError when
// the solver's mesh is another.
class LightGeneration final : public GenerationTerm {
public:
    LightGeneration(const std::vector<PhotonBeam>& beams, LitSide side, const std::vector<double>& nodes);
    void Add(const DiscreteState& state, const std::vector<double>& unknowns, PairGeneration& pairs) const override;
    const std::vector<double>& Pairs() const { return pairs_; }  // m^-2 s^-1 per control volume

private:
    std::vector<double> nodes_;
    std::vector<double> pairs_;
};
