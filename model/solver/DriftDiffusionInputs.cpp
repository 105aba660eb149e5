#include "DriftDiffusionInputs.h"

#include "BandwellError.h"

#include <cmath>
#include <string>

DriftDiffusionInputs LongJunction(const MaterialConstants& constants, double donorDensity, double acceptorDensity,
                                  double junctionArea)
{
    DriftDiffusionInputs inputs;
    inputs.Constants = constants;
    inputs.DonorDensity = donorDensity;
    inputs.AcceptorDensity = acceptorDensity;
    inputs.JunctionArea = junctionArea;
    inputs.LengthP = 5 * constants.ElectronDiffusionLength;
    inputs.LengthN = 5 * constants.HoleDiffusionLength;
    return inputs;
}

void CheckInputs(const DriftDiffusionInputs& inputs, const SolverSettings& settings)
{
    const struct {
        double value;
        const char* name;
    } positive[] = {
        {inputs.DonorDensity, "ドナー密度"},
        {inputs.AcceptorDensity, "アクセプタ密度"},
        {inputs.JunctionArea, "接合面積"},
        {inputs.LengthP, "p 領域の長さ"},
        {inputs.LengthN, "n 領域の長さ"},
        {settings.MaxBiasStep, "電圧の刻み"},
    };
    for (const auto& p : positive)
        if (!(p.value > 0 && std::isfinite(p.value)))
            throw BandwellError(std::string(p.name) + "が正の有限な値ではありません");
    for (const double velocity : {inputs.SurfaceRecombinationP, inputs.SurfaceRecombinationN})
        if (!(velocity >= 0)) throw BandwellError("表面再結合速度が 0 以上の値ではありません");
    if (settings.MeshRefinement < 1 || settings.MaxNewtonIterations < 1 || settings.MaxStepHalvings < 0 ||
        settings.MaxBiasSteps < 1)
        throw BandwellError("ドリフト拡散計算の設定が範囲外です");
    for (const auto& term : inputs.Generation)
        if (!term) throw BandwellError("ドリフト拡散計算の生成項がありません");
}
