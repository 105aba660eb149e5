// The card extracted from a junction close to the circuit model's
// assumptions, run in ngspice and compared with the numerical curves it came
// from. These run the real ngspice (the Debian package, scripts/setup.sh).
#include "CircuitModelCheck.h"
#include "circuitmodel/NgspiceProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>

namespace {

// p⁺n 1E18/1E17 cm⁻³ of 1 mm², long sides, textbook models, no
// recombination in the depletion region: the ideal diode's assumptions.
CircuitModelRequest IdealJunction()
{
    CircuitModelRequest request;
    request.DonorDensity = 1e23;
    request.AcceptorDensity = 1e24;
    request.JunctionArea = 1e-6;
    request.Recombination = RecombinationRegion::OutsideIdealDepletion;
    return request;
}

const CircuitModelExtraction& IdealExtraction()
{
    static const CircuitModelExtraction extraction = ExtractCircuitModel(IdealJunction());
    return extraction;
}

SpiceRunner Ngspice()
{
    return [](const std::string& netlist) { return RunNgspice(netlist); };
}

TEST(CircuitModelRoundTripTest, ForwardCurrentAndReverseCapacitanceComeBackFromNgspice)
{
    const CircuitModelExtraction& e = IdealExtraction();
    // The ideal diode's values: N = 1, M = ½ for the abrupt junction, TT
    // near τp/2 of the long n side (τp = Lp²/Dp, somewhat less at 1 kHz).
    EXPECT_NEAR(e.Card.N, 1.0, 0.01);
    EXPECT_NEAR(e.Card.M, 0.5, 0.01);
    const double tau = std::pow(e.Inputs.Constants.HoleDiffusionLength, 2) / e.Inputs.Constants.HoleDiffusionCoefficient;
    EXPECT_NEAR(e.Card.TT / (tau / 2), 1.0, 0.1);
    EXPECT_EQ(e.Card.ISR, 0.0);
    const CircuitModelCheck check = CheckWithSpice(e, NumericalSwitching{}, Ngspice());
    // Three decades of current within 2 %, every reverse bias within 3 %.
    EXPECT_GE(std::log10(e.ForwardCurrent[e.Forward.Last] / e.ForwardCurrent[e.Forward.First]), 3.0);
    EXPECT_LT(check.CurrentLargestError, 2.0);
    EXPECT_LT(check.CapacitanceLargestError, 3.0);
    EXPECT_GE(check.Spice.CapacitanceBias.size(), 20u);
    // ngspice breaks down where the breakdown sweep did.
    EXPECT_NEAR(check.SpiceBreakdownVoltage, e.Card.BV, 0.01 * e.Card.BV);
}

// The storage time of the charge-control model with the card's TT against
// the drift–diffusion transient, on the ideal junction above and on p⁺n
// 1E16/1E15 cm⁻³ with recombination everywhere (the depletion region's
// recombination current a part of the forward current the card's N and ISR
// fit, and a store of lower doping).
TEST(CircuitModelRoundTripTest, StorageTimeOfNgspiceIsWithinAFifthOfTheNumerical)
{
    CircuitModelRequest lighter = IdealJunction();
    lighter.DonorDensity = 1e21;
    lighter.AcceptorDensity = 1e22;
    lighter.Recombination = RecombinationRegion::Everywhere;
    lighter.Breakdown = false;
    const struct {
        const char* name;
        CircuitModelExtraction extraction;
    } cases[] = {{"p+n 1E18/1E17, ideal", IdealExtraction()},
                 {"p+n 1E16/1E15, recombination everywhere", ExtractCircuitModel(lighter)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CircuitModelExtraction& e = c.extraction;
        const NumericalSwitching switching = RunCheckSwitching(e);
        ASSERT_TRUE(switching.Figures) << (switching.Failure ? switching.Failure->Message() : "");
        const CircuitModelCheck check = CheckWithSpice(e, switching, Ngspice());
        EXPECT_LT(std::fabs(check.StorageTimeError), 20.0) << check.Spice.StorageTime << " s against "
                                                         << switching.Figures->StorageTime << " s";
        // The charge-control estimate with the stored charge's Q/I = τ instead
        // (the other slope) misses by far more: the card's choice matters.
        const SwitchingFigures& f = *switching.Figures;
        const double withStoredCharge =
            f.StoredCharge / f.ForwardCurrent * std::log1p(f.ForwardCurrent / f.ReverseCurrent);
        EXPECT_GT(withStoredCharge / f.StorageTime - 1, 0.3);
    }
}

// What the runner reports when ngspice cannot give the curves: a missing
// program, an error in the netlist (with ngspice's own message) and a run
// stopped at the timeout.
TEST(NgspiceProcessTest, ReportsMissingFailingAndSlowRuns)
{
    const auto messageOf = [](auto run) {
        try {
            run();
        } catch (const BandwellError& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    EXPECT_NE(messageOf([] { RunNgspice("* x\n.end\n", NgspiceTimeoutMs, QStringLiteral("ngspice-not-installed")); })
                  .find("ngspice-not-installed"),
              std::string::npos);
    const std::string bad = messageOf([] {
        RunNgspice("* bad\nD1 a 0 NOMODEL\nV1 a 0 1\n.control\nop\nwrdata forward.txt i(v1)\nquit\n.endc\n.end\n");
    });
    EXPECT_NE(bad.find("nomodel"), std::string::npos) << bad;
    const std::string slow = messageOf([] {
        RunNgspice("* slow\nR1 a 0 1\nV1 a 0 1\n.control\nshell sleep 5\nquit\n.endc\n.end\n", 500);
    });
    EXPECT_NE(slow.find("0 "), std::string::npos) << slow;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
