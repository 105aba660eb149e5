#pragma once

#include "DriftDiffusionInputs.h"
#include "JunctionRecords.h"
#include "SolarCell.h"

#include <atomic>
#include <cmath>
#include <optional>

// What the real junction's light page solves: the junction of a completed
// calculation (Nd, Na, A as it used them, its constants, material and
// physical models) with the page's side lengths and contacts, under its light.
struct SolarCellRequest {
    MaterialConstants Constants;
    JunctionParameters Parameters;
    Material Substance = Material::Silicon;  // the material of Constants
    DeviceModels Models;
    Illumination Light;
    double LengthP = 0.0;  // m; 0: five diffusion lengths (LongJunction)
    double LengthN = 0.0;
    double SurfaceRecombinationP = INFINITY;  // m/s, infinite: the ohmic contact
    double SurfaceRecombinationN = INFINITY;
};

// The dark solver inputs of the request.
DriftDiffusionInputs SolarCellInputsOf(const SolarCellRequest& request);

// RunSolarCell of the request's inputs; none once `cancelled` is set.
// Throws as RunSolarCell does, SideTooShortError for sides the solver cannot mesh.
std::optional<SolarCellRun> SolveSolarCell(const SolarCellRequest& request, const std::atomic<bool>& cancelled);
