#include "GenerationShare.h"

#include <utility>

namespace {

// Passes a term's pairs and slopes on, scaled.
class ScaledPairs final : public PairGeneration {
public:
    ScaledPairs(PairGeneration& out, double share) : out_(out), share_(share) {}
    void AddPairs(int node, double pairs) override { out_.AddPairs(node, share_ * pairs); }
    void AddSlope(int node, int unknown, double slope) override { out_.AddSlope(node, unknown, share_ * slope); }
    bool WantsSlopes() const override { return out_.WantsSlopes(); }

private:
    PairGeneration& out_;
    double share_;
};

}  // namespace

GenerationShare::GenerationShare(std::shared_ptr<const GenerationTerm> term, double share)
    : term_(std::move(term)), share_(share)
{
}

void GenerationShare::Add(const DiscreteState& state, const std::vector<double>& unknowns, PairGeneration& pairs) const
{
    ScaledPairs scaled(pairs, share_);
    term_->Add(state, unknowns, scaled);
}

std::vector<std::shared_ptr<const GenerationTerm>> ShareOf(const std::vector<std::shared_ptr<const GenerationTerm>>& terms,
                                                           double share)
{
    std::vector<std::shared_ptr<const GenerationTerm>> shared;
    shared.reserve(terms.size());
    for (const auto& term : terms) shared.push_back(std::make_shared<GenerationShare>(term, share));
    return shared;
}
