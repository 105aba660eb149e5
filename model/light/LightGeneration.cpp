#include "LightGeneration.h"

#include "BandwellError.h"
#include "DiscreteEquations.h"

#include <cmath>

double DepthBelowLitFace(LitSide side, double first, double last, double x)
{
    return side == LitSide::P ? x - first : last - x;
}

std::vector<double> GenerationProfile(const std::vector<PhotonBeam>& beams, LitSide side,
                                      const std::vector<double>& positions)
{
    std::vector<double> rate(positions.size(), 0.0);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const double d = DepthBelowLitFace(side, positions.front(), positions.back(), positions[i]);
        for (const PhotonBeam& b : beams) rate[i] += b.Flux * b.Absorption * std::exp(-b.Absorption * d);
    }
    return rate;
}

double AbsorbedFlux(const std::vector<PhotonBeam>& beams, double fromDepth, double toDepth)
{
    double absorbed = 0.0;
    // exp(−α·d₁)·(1 − exp(−α·(d₂ − d₁))), which keeps its digits for a thin layer.
    for (const PhotonBeam& b : beams)
        absorbed += b.Flux * std::exp(-b.Absorption * fromDepth) * -std::expm1(-b.Absorption * (toDepth - fromDepth));
    return absorbed;
}

std::vector<double> PairsPerControlVolume(const std::vector<PhotonBeam>& beams, LitSide side,
                                          const std::vector<double>& nodes)
{
    const std::size_t count = nodes.size();
    // The depths of the volumes' boundaries, the lit face's first.
    std::vector<double> depth(count + 1);
    for (std::size_t k = 0; k <= count; ++k) {
        const double x = k == 0 ? nodes.front() : k == count ? nodes.back() : (nodes[k - 1] + nodes[k]) / 2;
        depth[k] = DepthBelowLitFace(side, nodes.front(), nodes.back(), x);
    }
    std::vector<double> pairs(count, 0.0);
    std::vector<double> transmitted(count + 1);
    for (const PhotonBeam& b : beams) {
        for (std::size_t k = 0; k <= count; ++k) transmitted[k] = std::exp(-b.Absorption * depth[k]);
        // What passes one boundary less what passes the other is absorbed between them.
        for (std::size_t i = 0; i < count; ++i) pairs[i] += b.Flux * std::fabs(transmitted[i] - transmitted[i + 1]);
    }
    return pairs;
}

LightGeneration::LightGeneration(const std::vector<PhotonBeam>& beams, LitSide side, const std::vector<double>& nodes)
    : nodes_(nodes), pairs_(PairsPerControlVolume(beams, side, nodes))
{
}

void LightGeneration::Add(const DiscreteState& state, const std::vector<double>&, PairGeneration& pairs) const
{
    const ScaledJunction& j = state.Junction;
    if (j.Position != nodes_) throw BandwellError("光の生成項が別のメッシュのために作られています");
    // Pairs per m² and s into the junction's unit, RecombinationRate × Length.
    const double unit = j.RecombinationRate * j.Length;
    for (int i = 0; i < j.Nodes(); ++i) pairs.AddPairs(i, pairs_[i] / unit);
}
