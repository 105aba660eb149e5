#pragma once

#include "BandwellError.h"
#include "ContactDrive.h"
#include "DriftDiffusionInputs.h"
#include "DriftDiffusionSolution.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// Newton's method did not converge at a bias: no result is made from the
// last iterate.
class ConvergenceError : public BandwellError {
public:
    ConvergenceError(double bias, double residual);
    double Bias() const { return bias_; }          // V, where the last attempt failed
    double Residual() const { return residual_; }  // largest scaled residual of that attempt

private:
    double bias_;
    double residual_;
};

class GenerationTerm;
struct DiscreteState;
struct Linearisation;
struct ScaledJunction;

// The drift–diffusion solution of one junction, moved from bias to bias.
// It starts in equilibrium (0 V) and keeps the solution of the last bias
// reached, the start of the next move. A move that fails throws
// ConvergenceError and leaves the solver at the last bias it reached.
class DriftDiffusionSolver {
public:
    // Builds the mesh and solves the equilibrium; throws BandwellError for
    // inputs outside the accepted ones and ConvergenceError.
    explicit DriftDiffusionSolver(const DriftDiffusionInputs& inputs, const SolverSettings& settings = {});
    ~DriftDiffusionSolver();
    DriftDiffusionSolver(const DriftDiffusionSolver& other);
    DriftDiffusionSolver& operator=(const DriftDiffusionSolver& other);
    DriftDiffusionSolver(DriftDiffusionSolver&&) noexcept;
    DriftDiffusionSolver& operator=(DriftDiffusionSolver&&) noexcept;

    // Bias continuation from the present bias to `bias` (V) on the ideal
    // ohmic contact: steps of at most MaxBiasStep, halved where Newton's
    // method needs it, each started from the two solutions before it.
    void MoveTo(double bias);
    // Continuation to a drive of the p contact (ContactDrive.h). A voltage
    // is MoveTo(volts). Through a resistor or at a current, the contact's
    // potential is one more unknown with the drive's equation; each step of
    // the drive moves the contact by at most about MaxBiasStep and starts
    // from the tangent of the solutions there.
    void MoveTo(const ContactDrive& drive);
    // Newton's method at `bias` (V) from `start`, unknowns of the same mesh
    // (e.g. another solver's solution of nearby equations), within
    // `iterationBudget` iterations. Returns whether it converged; the solver
    // stays where it was if not. Cheaper than continuation where the start
    // lies close to the solution.
    bool MoveToFrom(double bias, std::vector<double> start, int iterationBudget);

    double Bias() const { return bias_; }  // V, on the p contact itself
    double Current() const;  // A, at Bias()
    // dI/dV at Bias(), A/V: the steady solutions' slope (the small-signal
    // conductance at zero frequency).
    double Conductance() const;
    int MeshNodes() const;
    int LastNewtonIterations() const { return lastIterations_; }  // of the step that reached Bias()
    int BiasSteps() const { return biasSteps_; }  // bias steps tried, failed ones included, since the start
    int NewtonIterations() const { return newtonIterations_; }  // all of them since the start

    // Every profile at Bias().
    DriftDiffusionSolution Solution() const;

    // The discrete equations at the present solution, for analyses about it
    // (DiscreteEquations.h). The state refers to this solver and holds while
    // it stays at this solution.
    const ScaledJunction& Junction() const { return *junction_; }
    const std::vector<double>& Unknowns() const { return unknowns_; }
    DiscreteState State() const;
    // Assembled and factorised anew at the solution (Newton's last iterations
    // may have kept an earlier Jacobian).
    Linearisation Linearise() const;

private:
    struct Attempt;
    struct Workspace;
    struct Tangent;
    using Generation = std::span<const std::shared_ptr<const GenerationTerm>>;
    Attempt Newton(double bias, std::vector<double>& unknowns, int iterationBudget, Generation generation);
    void SwitchOnGeneration(const Attempt& whole);
    std::vector<double> Predict(double bias) const;
    void Accept(double bias, std::vector<double> unknowns, int iterations);
    void Settle(double bias, double contactPotential);
    Attempt DrivenNewton(const ContactEquation& contact, double drive, std::vector<double>& unknowns,
                         double& contactPotential, int iterationBudget);
    Tangent DriveTangent(const ContactEquation& contact) const;

    DriftDiffusionInputs inputs_;
    SolverSettings settings_;
    std::unique_ptr<ScaledJunction> junction_;
    std::unique_ptr<Workspace> workspace_;
    std::vector<double> unknowns_;
    double bias_ = 0.0;
    double contactPotential_ = 0.0;  // Bias() in units of Vt, as the equations were solved at it
    std::vector<double> recombinationVolume_;  // at Bias()
    // Up to two solutions reached before the present one, the latest first:
    // the start of the next step is extrapolated through them.
    std::vector<std::vector<double>> earlierUnknowns_;
    std::vector<double> earlierBiases_;
    int lastIterations_ = 0;
    int biasSteps_ = 0;
    int newtonIterations_ = 0;
};

// The solution at one bias, reached from equilibrium.
DriftDiffusionSolution SolveDriftDiffusion(const DriftDiffusionInputs& inputs, double bias,
                                           const SolverSettings& settings = {});
