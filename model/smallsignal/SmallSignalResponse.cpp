#include "SmallSignalResponse.h"

#include "BandwellError.h"
#include "DiscreteEquations.h"
#include "DriftDiffusionSolver.h"
#include "ScaledJunction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// J + jω·M has no inverse at the frequency (Hz) quoted.
class SingularSystemError : public BandwellError {
public:
    explicit SingularSystemError(double frequency)
        : BandwellError(BANDWELL_TRANSLATABLE("Messages", "周波数 %1 Hz の小信号の連立方程式が特異で解けません"),
                        Text(frequency))
    {
    }

private:
    static std::string Text(double value)
    {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
        return std::string(text, end);
    }
};

}  // namespace

SmallSignalResponse::SmallSignalResponse(const DriftDiffusionSolver& solver, double junctionArea)
    : jacobian_(UnknownsPerNode * solver.MeshNodes(), LowerBands, UpperBands),
      mass_(solver.MeshNodes()),
      system_(UnknownsPerNode * solver.MeshNodes(), LowerBands, UpperBands),
      response_(UnknownsPerNode * solver.MeshNodes())
{
    const ScaledJunction& junction = solver.Junction();
    timeUnit_ = junction.Time;
    // δV = 1 in units of Vt gives δj in the current-density unit.
    admittanceUnit_ = junction.CurrentDensity * junctionArea / junction.ThermalVoltage;
    Relinearise(solver);
}

void SmallSignalResponse::Relinearise(const DriftDiffusionSolver& solver)
{
    const DiscreteState state = solver.State();
    const std::vector<double>& u = solver.Unknowns();
    AssembleEquations(state, u, residual_, &jacobian_, &biasSlope_);
    mass_ = AssembleMass(state, u);
    TerminalCurrentDensity(state, u, &currentSlope_, &currentBiasSlope_);
    storedBiasSlope_.assign(u.size(), 0.0);
    for (int node = 0; node < mass_.Nodes(); ++node)
        for (int column = 0; column < UnknownsPerNode; ++column) {
            if (!FollowsBias(state, UnknownsPerNode * node + column)) continue;
            for (int row = 0; row < UnknownsPerNode; ++row)
                storedBiasSlope_[UnknownsPerNode * node + row] += mass_.At(node, row, column);
        }

    // S = Σ V_i·n_i − (ψ_N−1 − ψ_N−2)/h, Σ V_i·n_i = −Σ Q of the electron rows.
    const int electronRow = static_cast<int>(Unknown::ElectronQuasiFermi);
    chargeSlope_.assign(u.size(), 0.0);
    chargeBiasSlope_ = 0.0;
    for (int node = 0; node < mass_.Nodes(); ++node) {
        for (int column = 0; column < UnknownsPerNode; ++column)
            chargeSlope_[UnknownsPerNode * node + column] -= mass_.At(node, electronRow, column);
        chargeBiasSlope_ -= storedBiasSlope_[UnknownsPerNode * node + electronRow];
    }
    const int nContact = mass_.Nodes() - 1;
    const double lastCell = state.Junction.Cell.back();
    chargeSlope_[UnknownIndex(nContact, Unknown::Potential)] -= 1 / lastCell;
    chargeSlope_[UnknownIndex(nContact - 1, Unknown::Potential)] += 1 / lastCell;
    bias_ = solver.Bias();
}

Admittance SmallSignalResponse::At(double frequency)
{
    const double omega = 2 * std::numbers::pi * frequency;
    const double scaledOmega = omega * timeUnit_;
    const BandMatrix& jacobian = jacobian_;
    const int size = jacobian.Size();
    const int lower = jacobian.LowerBands();
    const int upper = jacobian.UpperBands();

    // Every entry of the band, so that nothing of the last factors is left;
    // the rows the pivoting fills LAPACK clears itself.
    for (int column = 0; column < size; ++column) {
        const int last = std::min(size - 1, column + lower);
        for (int row = std::max(0, column - upper); row <= last; ++row)
            system_.At(row, column) = jacobian.At(row, column);
    }
    // The stored carriers couple the unknowns of one node only.
    const MassMatrix& mass = mass_;
    for (int node = 0; node < mass.Nodes(); ++node)
        for (int row = 0; row < UnknownsPerNode; ++row)
            for (int column = 0; column < UnknownsPerNode; ++column) {
                const double m = mass.At(node, row, column);
                if (m != 0.0)
                    system_.At(UnknownsPerNode * node + row, UnknownsPerNode * node + column) +=
                        std::complex<double>(0.0, scaledOmega * m);
            }
    if (!system_.Factor()) throw SingularSystemError(frequency);

    // δV = 1 (in units of Vt): the right-hand side −(∂F/∂V + jω·∂Q/∂V).
    for (int i = 0; i < size; ++i)
        response_[i] = -std::complex<double>(biasSlope_[i], scaledOmega * storedBiasSlope_[i]);
    system_.SolveFactored(response_);

    std::complex<double> steady = currentBiasSlope_;
    std::complex<double> charge = chargeBiasSlope_;
    for (int i = 0; i < size; ++i) {
        steady += currentSlope_[i] * response_[i];
        charge += chargeSlope_[i] * response_[i];
    }
    const std::complex<double> current = steady + std::complex<double>(0.0, scaledOmega) * charge;

    const std::complex<double> y = current * admittanceUnit_;
    return {frequency, y.real(), y.imag() / omega};
}
