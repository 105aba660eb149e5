#include "JunctionMesh.h"

#include <algorithm>
#include <cmath>

namespace {

// The cell at the junction is a sixteenth of the lighter side's Debye
// length; cells grow by 3 % each over the 24 Debye lengths next to the
// junction, where the depletion region and its edges lie for every bias
// down to −10 V at the default densities, and by 6 % beyond. Towards each
// contact they shrink again to 1/500 of the side's length, where a high
// injection meets the contact's equilibrium. With these the current moves
// by less than 0.1 % when every cell is halved.
constexpr double JunctionCellPerDebyeLength = 1.0 / 16.0;
constexpr double NearDebyeLengths = 24.0;
constexpr double NearGrowth = 0.03;
constexpr double FarGrowth = 0.06;
constexpr double ContactCellPerLength = 0.002;
// A short side still gets this many cells.
constexpr int MinimumCellsPerSide = 8;

// Distances of the nodes from the junction, 0 first and `length` last.
std::vector<double> SideNodes(double length, double firstCell, double nearLength)
{
    const double first = std::min(firstCell, length / MinimumCellsPerSide);
    const double contactCell = std::max(first, length * ContactCellPerLength);
    std::vector<double> cells;
    double sum = 0.0;
    while (sum < length) {
        const double fromJunction = first + NearGrowth * std::min(sum, nearLength) +
                                    FarGrowth * std::max(0.0, sum - nearLength);
        const double fromContact = contactCell + FarGrowth * (length - sum);
        const double cell = std::min(fromJunction, fromContact);
        cells.push_back(cell);
        sum += cell;
    }
    // Shrinking every cell by the same factor ends the side on its contact.
    std::vector<double> nodes{0.0};
    double distance = 0.0;
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        distance += cells[i] * (length / sum);
        nodes.push_back(distance);
    }
    nodes.push_back(length);
    return nodes;
}

}  // namespace

double DebyeLength(const MaterialConstants& c, double density)
{
    return std::sqrt(c.RelativePermittivity * c.VacuumPermittivity * ThermalVoltage(c) /
                     (c.ElementaryCharge * density));
}

std::vector<double> JunctionMesh(const DriftDiffusionInputs& inputs, int refinement)
{
    const double lighterDebyeLength =
        DebyeLength(inputs.Constants, std::min(inputs.DonorDensity, inputs.AcceptorDensity));
    const double firstCell = JunctionCellPerDebyeLength * lighterDebyeLength;
    const double nearLength = NearDebyeLengths * lighterDebyeLength;

    // Distances from the junction, the same rule on both sides, so that a
    // mirrored junction gets the mirrored mesh.
    const std::vector<double> pSide = SideNodes(inputs.LengthP, firstCell, nearLength);
    const std::vector<double> nSide = SideNodes(inputs.LengthN, firstCell, nearLength);
    std::vector<double> coarse;
    coarse.reserve(pSide.size() + nSide.size() - 1);
    for (auto d = pSide.rbegin(); d != pSide.rend(); ++d) coarse.push_back(-*d);
    coarse.insert(coarse.end(), nSide.begin() + 1, nSide.end());

    std::vector<double> mesh;
    mesh.reserve((coarse.size() - 1) * refinement + 1);
    for (std::size_t i = 0; i + 1 < coarse.size(); ++i)
        for (int k = 0; k < refinement; ++k)
            mesh.push_back(coarse[i] + (coarse[i + 1] - coarse[i]) * k / refinement);
    mesh.push_back(coarse.back());
    return mesh;
}
