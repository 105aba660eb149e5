#pragma once

#include "GenerationTerm.h"

#include <memory>
#include <vector>

// A generation term at a share of its strength: the pairs and slopes of
// `term`, each times `share`. The solver switches the generation on in
// such steps (DriftDiffusionSolver's constructor), the last at the whole.
class GenerationShare final : public GenerationTerm {
public:
    GenerationShare(std::shared_ptr<const GenerationTerm> term, double share);
    void Add(const DiscreteState& state, const std::vector<double>& unknowns, PairGeneration& pairs) const override;

private:
    std::shared_ptr<const GenerationTerm> term_;
    double share_;
};

// Each of `terms` at `share`.
std::vector<std::shared_ptr<const GenerationTerm>> ShareOf(const std::vector<std::shared_ptr<const GenerationTerm>>& terms,
                                                           double share);
