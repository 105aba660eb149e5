#include "QuasiFermiRefinement.h"

#include <algorithm>
#include <cmath>

namespace {

// Electrons then holes, twice: the second pass takes up what the other
// carrier's refinement moved through recombination.
constexpr int Passes = 2;
// Newton iterations per carrier and pass: each equation is close to linear
// in its own potential near the solution.
constexpr int RefinementIterations = 2;

// One carrier's equations at the nodes between the contacts, in its own
// potentials: a tridiagonal matrix (lower, diagonal, upper) whose columns
// each sum to the recombination's slope, ≥ 0: the Scharfetter–Gummel
// fluxes' derivatives cancel down each column, so the diagonal dominates
// its column. Elimination without row exchanges (the Thomas algorithm) is
// then stable and keeps each equation's own digits; exchanges chosen by
// partial pivoting mix the rows of plentiful carriers into those of scarce
// ones and lose the scarce carrier's current. Solves in place into `rhs`;
// false for a zero pivot.
bool SolveTridiagonal(std::vector<double> lower, std::vector<double> diagonal, const std::vector<double>& upper,
                      std::vector<double>& rhs)
{
    const std::size_t size = rhs.size();
    for (std::size_t i = 1; i < size; ++i) {
        if (diagonal[i - 1] == 0.0) return false;
        const double factor = lower[i] / diagonal[i - 1];
        diagonal[i] -= factor * upper[i - 1];
        rhs[i] -= factor * rhs[i - 1];
    }
    for (std::size_t i = size; i-- > 0;) {
        if (diagonal[i] == 0.0) return false;
        const double above = i + 1 < size ? upper[i] * rhs[i + 1] : 0.0;
        rhs[i] = (rhs[i] - above) / diagonal[i];
    }
    return true;
}

}  // namespace

bool RefineQuasiFermiPotentials(const DiscreteState& state, std::vector<double>& unknowns)
{
    const int nodes = state.Junction.Nodes();
    const int inner = nodes - 2;  // the contacts hold their values
    BandMatrix coupled(static_cast<int>(unknowns.size()), LowerBands, UpperBands);
    std::vector<double> residual;
    std::vector<double> lower(inner), diagonal(inner), upper(inner), step(inner);
    for (int pass = 0; pass < Passes; ++pass) {
        for (const Unknown which : {Unknown::ElectronQuasiFermi, Unknown::HoleQuasiFermi}) {
            for (int iteration = 0; iteration < RefinementIterations; ++iteration) {
                // The carrier's equations and its potentials' columns out of
                // the coupled Jacobian.
                AssembleEquations(state, unknowns, residual, &coupled);
                for (int i = 0; i < inner; ++i) {
                    const int row = UnknownIndex(i + 1, which);
                    lower[i] = i > 0 ? coupled.At(row, UnknownIndex(i, which)) : 0.0;
                    diagonal[i] = coupled.At(row, UnknownIndex(i + 1, which));
                    upper[i] = i + 1 < inner ? coupled.At(row, UnknownIndex(i + 2, which)) : 0.0;
                    step[i] = -residual[row];
                    // A carrier whose density underflows to zero where it
                    // does not recombine has no equation there: its
                    // potential stays.
                    if (lower[i] == 0.0 && diagonal[i] == 0.0 && upper[i] == 0.0) {
                        diagonal[i] = 1.0;
                        step[i] = 0.0;
                    }
                }
                if (!SolveTridiagonal(lower, diagonal, upper, step)) return false;
                for (int i = 0; i < inner; ++i) {
                    if (!std::isfinite(step[i])) return false;
                    unknowns[UnknownIndex(i + 1, which)] += step[i];
                }
            }
        }
    }
    return true;
}
