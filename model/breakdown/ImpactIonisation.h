#pragma once

#include "GenerationTerm.h"
#include "IonisationCoefficients.h"

// Impact ionisation as a source of pairs in the continuity equations:
//   G_ii = (αn(E∥n)·|Jn| + αp(E∥p)·|Jp|)/q,
// α of IonisationCoefficients in the field along each carrier's current,
// E∥ = E·sign(J): the drift parts q·µn·n·E and q·µp·p·E of both currents
// run along E, so a carrier that runs with its current gains energy from a
// positive E∥; where it diffuses against the field (a forward-biased
// junction) E∥ ≤ 0 and it ionises nothing. On each cell the field
// −(ψ_k+1 − ψ_k)/h and the Scharfetter–Gummel currents of the cell give the
// cell's rate; each node takes half of each cell next to it. The slopes are
// the derivatives of exactly these pairs.
class ImpactIonisation final : public GenerationTerm {
public:
    explicit ImpactIonisation(IonisationCoefficients coefficients) : coefficients_(coefficients) {}
    void Add(const DiscreteState& state, const std::vector<double>& unknowns, PairGeneration& pairs) const override;

private:
    IonisationCoefficients coefficients_;
};
