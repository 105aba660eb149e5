#include "DriftDiffusionSolver.h"

#include "BandMatrix.h"
#include "DiscreteEquations.h"
#include "EquilibriumPotential.h"
#include "GenerationShare.h"
#include "JunctionMesh.h"
#include "Linearisation.h"
#include "ScaledJunction.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Newton's method has converged when no unknown moves by more than this
// (in units of Vt): quadratic convergence has then left the solution within
// rounding of the exact one of the discrete equations.
constexpr double UpdateTolerance = 1e-10;
// Each unknown moves by at most this in one Newton step (in units of Vt), so
// that no exponential overflows on the way. Each is limited alone: a scarce
// carrier's potential, whose update can reach 1e17 Vt where its density
// underflows, would otherwise shorten every other unknown's update with it,
// and a reverse bias step of a few volts took some 30 iterations.
constexpr double MaxUpdate = 4.0;
// Once an update is this short (in units of Vt), the next iterations keep the
// factorised Jacobian and only evaluate the residual: near the solution
// that converges as fast as Newton's method at a fraction of the cost.
constexpr double ReuseJacobianBelow = 1e-3;
// A step that converged in this many iterations lets the next one be twice as long.
constexpr int QuickIterations = 4;

// Newton's method runs away when a scarce carrier's potential takes the
// whole shortened step, its density falls by e^MaxUpdate and its next
// update grows by as much, while every other unknown stands still: a step
// longer than MaxUpdate and more than twice the last, this many times in a
// row, ends the attempt (the bias step is then halved) instead of using up
// its iterations.
constexpr int RunawayIterations = 3;

// How far (in units of Vt) a predicted carrier density's logarithm may lie
// beyond the last solution's and the secant's (Predict).
constexpr double PredictionSlack = 1.0;

// Switching the generation on in steps: each step multiplies its share by at
// most e^this (halved where Newton's method needs it, as the bias steps are).
constexpr double GenerationShareStep = 8.0;

bool Diverging(double length, double lastLength, int& growing)
{
    growing = length > MaxUpdate && length > 2 * lastLength ? growing + 1 : 0;
    return growing >= RunawayIterations;
}

std::string NumberText(double value)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr;
    return std::string(text, end);
}

double MaxAbs(const std::vector<double>& values)
{
    double largest = 0.0;
    for (double v : values) {
        if (!std::isfinite(v)) return v;
        largest = std::max(largest, std::fabs(v));
    }
    return largest;
}

}  // namespace

ConvergenceError::ConvergenceError(double bias, double residual)
    : BandwellError(BANDWELL_TRANSLATABLE("Messages", "ドリフト拡散方程式の解が印加電圧 %1 V で収束しません (残差 %2)"),
                    {NumberText(bias), NumberText(residual)}),
      bias_(bias),
      residual_(residual)
{
}

struct DriftDiffusionSolver::Workspace {
    explicit Workspace(int unknowns) : Jacobian(unknowns, LowerBands, UpperBands) {}
    BandMatrix Jacobian;
    std::vector<double> Residual;
    std::vector<double> Update;
};

struct DriftDiffusionSolver::Attempt {
    bool Converged = false;
    int Iterations = 0;
    double Residual = 0.0;
    double FirstLength = 0.0;  // of the first update, in units of Vt
};

DriftDiffusionSolver::DriftDiffusionSolver(const DriftDiffusionInputs& inputs, const SolverSettings& settings)
    : inputs_(inputs), settings_(settings)
{
    CheckInputs(inputs, settings);
    junction_ = std::make_unique<ScaledJunction>(ScaleJunction(inputs, JunctionMesh(inputs, settings.MeshRefinement)));
    unknowns_ = NeutralGuess(*junction_);
    // The equilibrium's potential first; the coupled equations then start
    // at their solution, or, with generation terms, next to it. Where that
    // is too far for Newton's method, the generation is switched on in steps.
    if (SolveEquilibriumPotential(*junction_, unknowns_) < 0) throw ConvergenceError(0.0, HUGE_VAL);
    workspace_ = std::make_unique<Workspace>(static_cast<int>(unknowns_.size()));
    std::vector<double> lit = unknowns_;
    const Attempt equilibrium = Newton(0.0, lit, settings_.MaxNewtonIterations, inputs_.Generation);
    if (equilibrium.Converged) {
        unknowns_ = std::move(lit);
        lastIterations_ = equilibrium.Iterations;
    } else if (inputs_.Generation.empty()) {
        throw ConvergenceError(0.0, equilibrium.Residual);
    } else {
        SwitchOnGeneration(equilibrium);
    }
    Settle(0.0, 0.0 / junction_->ThermalVoltage);
}

DriftDiffusionSolver::~DriftDiffusionSolver() = default;
DriftDiffusionSolver::DriftDiffusionSolver(const DriftDiffusionSolver& other)
    : inputs_(other.inputs_),
      settings_(other.settings_),
      junction_(std::make_unique<ScaledJunction>(*other.junction_)),
      workspace_(std::make_unique<Workspace>(*other.workspace_)),
      unknowns_(other.unknowns_),
      bias_(other.bias_),
      contactPotential_(other.contactPotential_),
      recombinationVolume_(other.recombinationVolume_),
      earlierUnknowns_(other.earlierUnknowns_),
      earlierBiases_(other.earlierBiases_),
      lastIterations_(other.lastIterations_),
      biasSteps_(other.biasSteps_),
      newtonIterations_(other.newtonIterations_)
{
}

DriftDiffusionSolver& DriftDiffusionSolver::operator=(const DriftDiffusionSolver& other)
{
    if (this != &other) *this = DriftDiffusionSolver(other);
    return *this;
}

DriftDiffusionSolver::DriftDiffusionSolver(DriftDiffusionSolver&&) noexcept = default;
DriftDiffusionSolver& DriftDiffusionSolver::operator=(DriftDiffusionSolver&&) noexcept = default;

int DriftDiffusionSolver::MeshNodes() const { return junction_->Nodes(); }

DriftDiffusionSolver::Attempt DriftDiffusionSolver::Newton(double bias, std::vector<double>& u, int iterationBudget,
                                                           Generation generation)
{
    const std::vector<double> volumes = RecombinationVolumes(*junction_, inputs_, bias);
    const DiscreteState state{*junction_, volumes, bias / junction_->ThermalVoltage, generation};
    ApplyContacts(state, u);
    BandMatrix& jacobian = workspace_->Jacobian;
    std::vector<double>& residual = workspace_->Residual;
    std::vector<double>& update = workspace_->Update;
    Attempt attempt;
    bool factored = false;
    double lastLength = HUGE_VAL;
    int growing = 0;
    for (int iteration = 1; iteration <= iterationBudget; ++iteration) {
        const bool reuse = factored && lastLength <= ReuseJacobianBelow;
        AssembleEquations(state, u, residual, reuse ? nullptr : &jacobian);
        attempt.Residual = MaxAbs(residual);
        attempt.Iterations = iteration;
        ++newtonIterations_;
        if (!std::isfinite(attempt.Residual)) return attempt;
        if (!reuse) {
            factored = jacobian.Factor();
            if (!factored) return attempt;
        }
        update.resize(residual.size());
        std::transform(residual.begin(), residual.end(), update.begin(), [](double r) { return -r; });
        jacobian.SolveFactored(update);
        const double length = MaxAbs(update);
        if (iteration == 1) attempt.FirstLength = length;
        if (!std::isfinite(length)) return attempt;
        if (Diverging(length, lastLength, growing)) return attempt;
        for (std::size_t i = 0; i < u.size(); ++i) u[i] += std::clamp(update[i], -MaxUpdate, MaxUpdate);
        if (length <= UpdateTolerance) {
            attempt.Converged = true;
            return attempt;
        }
        lastLength = length;
    }
    return attempt;
}

// From the equilibrium in unknowns_, after `whole`, the attempt at the whole
// generation at once, failed. Light raises the scarce carriers at 0 V from
// their dark densities n0 to about G·τ: some 50 times in a silicon cell at
// 300 K, e^153 times at 77 K, where ni² is 1e-60 of its value at 300 K.
// Newton's steps, shortened to MaxUpdate, cover the first in a few
// iterations but not the second within the budget (each raises those
// carriers by less than e^MaxUpdate). The generation is then switched on in
// steps of its share s, each solve starting at the last. The first update
// of `whole` is the dark solution's linear response, proportional to s: at
// s = 1/(its length) no unknown moves by more than about one Vt. Each step
// after multiplies s by up to e^step, raising the scarce carriers by about
// as much, until s = 1, where the terms themselves are solved.
void DriftDiffusionSolver::SwitchOnGeneration(const Attempt& whole)
{
    if (!(whole.FirstLength > 0 && std::isfinite(whole.FirstLength))) throw ConvergenceError(0.0, whole.Residual);
    double first = std::min(1.0, 1.0 / whole.FirstLength);
    Attempt attempt = whole;
    double share = 0.0;  // the share of the solution in unknowns_
    double step = GenerationShareStep;
    const double shortest = std::ldexp(GenerationShareStep, -settings_.MaxStepHalvings);
    for (int attempts = 0; share < 1.0; ++attempts) {
        if (attempts == settings_.MaxBiasSteps) throw ConvergenceError(0.0, attempt.Residual);
        const double tried = share == 0.0 ? first : std::min(1.0, share * std::exp(step));
        std::vector<double> guess = unknowns_;
        attempt = tried == 1.0 ? Newton(0.0, guess, settings_.MaxNewtonIterations, inputs_.Generation)
                               : Newton(0.0, guess, settings_.MaxNewtonIterations, ShareOf(inputs_.Generation, tried));
        if (attempt.Converged) {
            unknowns_ = std::move(guess);
            share = tried;
            lastIterations_ = attempt.Iterations;
            if (attempt.Iterations <= QuickIterations) step = std::min(2 * step, GenerationShareStep);
        } else {
            if (step / 2 < shortest) throw ConvergenceError(0.0, attempt.Residual);
            step /= 2;
            if (share == 0.0) first *= std::exp(-step);
        }
    }
}

std::vector<double> DriftDiffusionSolver::Predict(double bias) const
{
    std::vector<double> guess = unknowns_;
    const std::size_t earlier = earlierBiases_.size();
    if (earlier == 2) {
        // The parabola through the last three solutions (Lagrange form).
        const double v0 = bias_, v1 = earlierBiases_[0], v2 = earlierBiases_[1];
        const double w0 = (bias - v1) * (bias - v2) / ((v0 - v1) * (v0 - v2));
        const double w1 = (bias - v0) * (bias - v2) / ((v1 - v0) * (v1 - v2));
        const double w2 = (bias - v0) * (bias - v1) / ((v2 - v0) * (v2 - v1));
        const std::vector<double>& u1 = earlierUnknowns_[0];
        const std::vector<double>& u2 = earlierUnknowns_[1];
        for (std::size_t i = 0; i < guess.size(); ++i) guess[i] = w0 * unknowns_[i] + w1 * u1[i] + w2 * u2[i];
        // Deeper into reverse bias, where a depletion edge passes a node, its
        // carrier densities turn sharply and the parabola overshoots their
        // logarithms by tens of Vt; Newton's method then lowers a density
        // that starts too high by only one Vt per iteration (a reverse step
        // of 17 V took 20 to 40 iterations). Each predicted ln n = ψ − φn and
        // ln p = φp − ψ is kept between the last solution's and the secant's
        // through the last two, give or take PredictionSlack, which leaves
        // the parabola's curvature where it is smooth (without the slack, the
        // capacitance's and the lit junction's sweeps took some 8 % longer).
        // Elsewhere the parabola alone is the better guess (a sweep from
        // −1 V into forward bias takes 20 % more iterations with the limit).
        if (!(bias < v0 && v0 < v1 && v1 <= 0.0)) return guess;
        const double t = (bias - v0) / (v0 - v1);
        for (std::size_t i = 0; i < guess.size(); i += UnknownsPerNode) {
            for (const auto& [carrier, sign] : {std::pair{1, 1.0}, std::pair{2, -1.0}}) {
                const double last = sign * (unknowns_[i] - unknowns_[i + carrier]);
                const double secant = last + t * (last - sign * (u1[i] - u1[i + carrier]));
                const double predicted = sign * (guess[i] - guess[i + carrier]);
                const double limited = std::clamp(predicted, std::min(last, secant) - PredictionSlack,
                                                  std::max(last, secant) + PredictionSlack);
                guess[i + carrier] = guess[i] - sign * limited;
            }
        }
        return guess;
    }
    if (earlier == 1) {
        // The secant through the last two solutions.
        const double t = (bias - bias_) / (bias_ - earlierBiases_[0]);
        for (std::size_t i = 0; i < guess.size(); ++i) guess[i] += t * (unknowns_[i] - earlierUnknowns_[0][i]);
        return guess;
    }
    // The first step from equilibrium (or from a driven contact's
    // solution): the potential takes the change of the bias in proportion
    // to how far each node lies from the n contact's potential; the
    // quasi-Fermi potentials keep their offsets.
    const double step = (bias - bias_) / junction_->ThermalVoltage;
    const double pContact = unknowns_.front();
    const double nContact = unknowns_[unknowns_.size() - UnknownsPerNode];
    for (std::size_t i = 0; i < guess.size(); i += UnknownsPerNode)
        guess[i] += step * (unknowns_[i] - nContact) / (pContact - nContact);
    return guess;
}

void DriftDiffusionSolver::Accept(double bias, std::vector<double> unknowns, int iterations)
{
    // A step back to an earlier bias replaces that solution: the
    // extrapolation needs three different biases.
    for (std::size_t k = earlierBiases_.size(); k-- > 0;) {
        if (earlierBiases_[k] == bias) {
            earlierBiases_.erase(earlierBiases_.begin() + k);
            earlierUnknowns_.erase(earlierUnknowns_.begin() + k);
        }
    }
    earlierUnknowns_.insert(earlierUnknowns_.begin(), std::move(unknowns_));
    earlierBiases_.insert(earlierBiases_.begin(), bias_);
    if (earlierBiases_.size() > 2) {
        earlierUnknowns_.pop_back();
        earlierBiases_.pop_back();
    }
    unknowns_ = std::move(unknowns);
    Settle(bias, bias / junction_->ThermalVoltage);
    lastIterations_ = iterations;
}

bool DriftDiffusionSolver::MoveToFrom(double bias, std::vector<double> start, int iterationBudget)
{
    if (!std::isfinite(bias)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "印加電圧が数値ではありません"), {});
    if (start.size() != unknowns_.size()) return false;
    const Attempt attempt = Newton(bias, start, iterationBudget, inputs_.Generation);
    ++biasSteps_;
    if (!attempt.Converged) return false;
    Accept(bias, std::move(start), attempt.Iterations);
    return true;
}

void DriftDiffusionSolver::MoveTo(double bias)
{
    if (!std::isfinite(bias)) throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "印加電圧が数値ではありません"), {});
    const double minimumStep = std::ldexp(settings_.MaxBiasStep, -settings_.MaxStepHalvings);
    double step = settings_.MaxBiasStep;
    Attempt attempt;
    double tried = bias_;
    for (int attempts = 0; bias_ != bias; ++attempts) {
        if (attempts == settings_.MaxBiasSteps) throw ConvergenceError(tried, attempt.Residual);
        const double remaining = bias - bias_;
        tried = std::fabs(remaining) <= step ? bias : bias_ + std::copysign(step, remaining);
        std::vector<double> guess = Predict(tried);
        attempt = Newton(tried, guess, settings_.MaxNewtonIterations, inputs_.Generation);
        ++biasSteps_;
        if (attempt.Converged) {
            Accept(tried, std::move(guess), attempt.Iterations);
            if (attempt.Iterations <= QuickIterations) step = std::min(2 * step, settings_.MaxBiasStep);
        } else {
            if (step / 2 < minimumStep) throw ConvergenceError(tried, attempt.Residual);
            step /= 2;
        }
    }
}

struct DriftDiffusionSolver::Tangent {
    std::vector<double> Unknowns;  // du/dλ
    double Contact = 0.0;          // dVc/dλ
};

// Newton's method on the unknowns and the contact's potential Vc together:
//   [ J   ∂F/∂V ] [δu ]     [F]
//   [ gᵤ  g_V   ] [δVc] = − [g],  gᵤ = ∂g/∂j·∂j/∂u, g_V = ∂g/∂V + ∂g/∂j·∂j/∂V,
// solved by block elimination with J's banded factors: x = J⁻¹·F, y = J⁻¹·∂F/∂V,
// δVc = −(g − gᵤ·x)/(g_V − gᵤ·y), δu = −x − δVc·y.
DriftDiffusionSolver::Attempt DriftDiffusionSolver::DrivenNewton(const ContactEquation& contact, double drive,
                                                                 std::vector<double>& u, double& contactPotential,
                                                                 int iterationBudget)
{
    const double vt = junction_->ThermalVoltage;
    BandMatrix& jacobian = workspace_->Jacobian;
    std::vector<double>& residual = workspace_->Residual;
    std::vector<double>& update = workspace_->Update;
    std::vector<double> response;
    std::vector<double> currentSlope;
    Attempt attempt;
    bool factored = false;
    double lastLength = HUGE_VAL;
    int growing = 0;
    for (int iteration = 1; iteration <= iterationBudget; ++iteration) {
        // Where the depletion region does not recombine, its extent follows
        // the contact's potential, outside the Jacobian.
        const std::vector<double> volumes = RecombinationVolumes(*junction_, inputs_, contactPotential * vt);
        const DiscreteState state{*junction_, volumes, contactPotential, inputs_.Generation};
        if (iteration == 1) ApplyContacts(state, u);
        const bool reuse = factored && lastLength <= ReuseJacobianBelow;
        AssembleEquations(state, u, residual, reuse ? nullptr : &jacobian, &response);
        double currentBiasSlope = 0.0;
        const double current = TerminalCurrentDensity(state, u, &currentSlope, &currentBiasSlope);
        const double g = contact.Value(drive, contactPotential, current);
        attempt.Residual = std::max(MaxAbs(residual), std::fabs(g));
        attempt.Iterations = iteration;
        ++newtonIterations_;
        if (!std::isfinite(attempt.Residual)) return attempt;
        if (!reuse) {
            factored = jacobian.Factor();
            if (!factored) return attempt;
        }
        update = residual;
        jacobian.SolveFactored(update);
        jacobian.SolveFactored(response);
        const double gj = contact.CurrentSlope();
        double gx = 0.0;
        double gy = 0.0;
        for (std::size_t i = 0; i < u.size(); ++i) {
            gx += gj * currentSlope[i] * update[i];
            gy += gj * currentSlope[i] * response[i];
        }
        const double gv = contact.ContactSlope() + gj * currentBiasSlope;
        const double contactUpdate = -(g - gx) / (gv - gy);
        for (std::size_t i = 0; i < u.size(); ++i) update[i] = -update[i] - contactUpdate * response[i];
        const double length = std::max(MaxAbs(update), std::fabs(contactUpdate));
        if (!std::isfinite(length)) return attempt;
        if (Diverging(length, lastLength, growing)) return attempt;
        for (std::size_t i = 0; i < u.size(); ++i) u[i] += std::clamp(update[i], -MaxUpdate, MaxUpdate);
        contactPotential += std::clamp(contactUpdate, -MaxUpdate, MaxUpdate);
        if (length <= UpdateTolerance) {
            attempt.Converged = true;
            return attempt;
        }
        lastLength = length;
    }
    return attempt;
}

// The direction in which the solution moves with the drive λ: the same
// system with the right-hand side −(0, ∂g/∂λ), so δu = −δVc·y and
// δVc = −∂g/∂λ/(g_V − gᵤ·y).
DriftDiffusionSolver::Tangent DriftDiffusionSolver::DriveTangent(const ContactEquation& contact) const
{
    const Linearisation l = Linearise();
    std::vector<double> response = l.BiasSlope;
    l.Factors.SolveFactored(response);
    const double gj = contact.CurrentSlope();
    double gy = 0.0;
    for (std::size_t i = 0; i < response.size(); ++i) gy += gj * l.CurrentSlope[i] * response[i];
    const double gv = contact.ContactSlope() + gj * l.CurrentBiasSlope;
    Tangent t;
    t.Contact = -contact.DriveSlope() / (gv - gy);
    t.Unknowns.resize(response.size());
    for (std::size_t i = 0; i < response.size(); ++i) t.Unknowns[i] = -t.Contact * response[i];
    return t;
}

void DriftDiffusionSolver::MoveTo(const ContactDrive& drive)
{
    if (drive.Type == ContactDrive::Kind::Voltage) {
        MoveTo(drive.Value);
        return;
    }
    const ContactEquation contact(drive, *junction_, inputs_.JunctionArea);
    const double vt = junction_->ThermalVoltage;
    // The solutions before were reached at other drives: no extrapolation
    // through them.
    earlierUnknowns_.clear();
    earlierBiases_.clear();
    const double target = contact.Target();
    double present = contact.DriveAt(contactPotential_, TerminalCurrentDensity(State(), unknowns_));
    // Steps of the contact's potential, in units of Vt, as MoveTo(bias) takes them.
    const double longest = settings_.MaxBiasStep / vt;
    const double shortest = std::ldexp(longest, -settings_.MaxStepHalvings);
    double step = longest;
    Attempt attempt;
    Tangent tangent = DriveTangent(contact);
    for (int attempts = 0; present != target; ++attempts) {
        const double predicted = contactPotential_ * vt;
        if (attempts == settings_.MaxBiasSteps) throw ConvergenceError(predicted, attempt.Residual);
        // The drive's step that moves the contact by `step` along the tangent.
        const double reach = step / std::fabs(tangent.Contact);
        const double remaining = target - present;
        const double tried = std::fabs(remaining) <= reach ? target : present + std::copysign(reach, remaining);
        const double along = tried - present;
        std::vector<double> guess = unknowns_;
        for (std::size_t i = 0; i < guess.size(); ++i) guess[i] += along * tangent.Unknowns[i];
        double contactPotential = contactPotential_ + along * tangent.Contact;
        const double guessedBias = contactPotential * vt;
        attempt = DrivenNewton(contact, tried, guess, contactPotential, settings_.MaxNewtonIterations);
        ++biasSteps_;
        if (attempt.Converged) {
            unknowns_ = std::move(guess);
            Settle(contactPotential * vt, contactPotential);
            present = tried;
            lastIterations_ = attempt.Iterations;
            if (attempt.Iterations <= QuickIterations) step = std::min(2 * step, longest);
            if (present != target) tangent = DriveTangent(contact);
        } else {
            if (step / 2 < shortest) throw ConvergenceError(guessedBias, attempt.Residual);
            step /= 2;
        }
    }
}

void DriftDiffusionSolver::Settle(double bias, double contactPotential)
{
    bias_ = bias;
    contactPotential_ = contactPotential;
    recombinationVolume_ = RecombinationVolumes(*junction_, inputs_, bias);
}

DiscreteState DriftDiffusionSolver::State() const
{
    return {*junction_, recombinationVolume_, contactPotential_, inputs_.Generation};
}

double DriftDiffusionSolver::Current() const
{
    return TerminalCurrentDensity(State(), unknowns_) * junction_->CurrentDensity * inputs_.JunctionArea;
}

Linearisation DriftDiffusionSolver::Linearise() const
{
    const DiscreteState state = State();
    const int size = static_cast<int>(unknowns_.size());
    Linearisation l{BandMatrix(size, LowerBands, UpperBands), BandMatrix(size, LowerBands, UpperBands), {},
                    AssembleMass(state, unknowns_), {}, 0.0};
    std::vector<double> residual;
    AssembleEquations(state, unknowns_, residual, &l.Jacobian, &l.BiasSlope);
    l.Factors = l.Jacobian;
    if (!l.Factors.Factor()) throw ConvergenceError(bias_, MaxAbs(residual));
    TerminalCurrentDensity(state, unknowns_, &l.CurrentSlope, &l.CurrentBiasSlope);
    return l;
}

double DriftDiffusionSolver::Conductance() const
{
    const ScaledJunction& j = *junction_;
    return Linearise().Conductance() * j.CurrentDensity * inputs_.JunctionArea / j.ThermalVoltage;
}

DriftDiffusionSolution SolveDriftDiffusion(const DriftDiffusionInputs& inputs, double bias,
                                           const SolverSettings& settings)
{
    DriftDiffusionSolver solver(inputs, settings);
    solver.MoveTo(bias);
    return solver.Solution();
}
