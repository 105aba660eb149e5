#include "JunctionMesh.h"

#include <algorithm>
#include <cmath>

namespace {

// The cell at the junction is this fraction of the lighter side's Debye
// length, and each cell is this much longer than the one before it. The
// pair keeps the current within 0.1 % of that on a mesh of half the step.
constexpr double JunctionCellPerDebyeLength = 1.0 / 8.0;
constexpr double Growth = 1.05;
// A short side still gets this many cells.
constexpr int MinimumCellsPerSide = 8;

// Distances of the nodes from the junction, 0 first and `length` last.
std::vector<double> SideNodes(double length, double firstCell)
{
    const double first = std::min(firstCell, length / MinimumCellsPerSide);
    std::vector<double> cells;
    double sum = 0.0;
    for (double cell = first; sum < length; cell *= Growth) {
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
    const double lighter = std::min(inputs.DonorDensity, inputs.AcceptorDensity);
    const double firstCell = JunctionCellPerDebyeLength * DebyeLength(inputs.Constants, lighter);

    // Distances from the junction, the same rule on both sides, so that a
    // mirrored junction gets the mirrored mesh.
    const std::vector<double> pSide = SideNodes(inputs.LengthP, firstCell);
    const std::vector<double> nSide = SideNodes(inputs.LengthN, firstCell);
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
