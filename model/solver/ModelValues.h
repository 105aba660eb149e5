#pragma once

#include "DriftDiffusionInputs.h"
#include "ShownResults.h"

#include <vector>

// The physical models of a solution as value lines: models (their words,
// ModelsText), electron_lifetime (τn on the p side, s), hole_lifetime (τp on
// the n side, s), electron_mobility_n_side, hole_mobility_n_side,
// electron_mobility_p_side, hole_mobility_p_side (cm^2/Vs),
// ionised_donor_fraction and ionised_acceptor_fraction (of the neutral
// regions, 1 when fully ionised).
std::vector<ShownValue> ModelValues(const DriftDiffusionInputs& inputs);
