#pragma once

#include "Conditions.h"
#include "ShownResults.h"

#include <string>
#include <vector>

// The conditions as they leave the program with the numbers and curves.

// material (its command-line word), temperature (K) and band_gap (eV, Eg at
// that temperature), in this order.
std::vector<ShownValue> ConditionValues(const CalculationConditions& conditions);

// Puts ConditionValues first when the conditions are not silicon at 300 K:
// at the defaults the numbers stay as they have always been.
void PrependConditionValues(std::vector<ShownValue>& values, const CalculationConditions& conditions);

// The comment lines a saved file's header adds for the conditions ("material:
// ge", "temperature [K]: 400", "band gap [eV]: …"); none at the defaults.
std::vector<std::string> ConditionHeaderLines(const CalculationConditions& conditions);
