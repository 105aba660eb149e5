#include "DriftDiffusionInputs.h"

#include "BandwellError.h"
#include "DeviceModelFields.h"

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

DriftDiffusionInputs LongJunction(const MaterialConstants& constants, double donorDensity, double acceptorDensity,
                                  double junctionArea, Material substance, const DeviceModels& models)
{
    DriftDiffusionInputs inputs = LongJunction(constants, donorDensity, acceptorDensity, junctionArea);
    inputs.Substance = substance;
    inputs.Models = models;
    if (IsTextbook(models)) return inputs;
    CheckModels(models, substance);
    const NeutralRegionModels sides = NeutralRegionValues(inputs);
    inputs.LengthP = 5 * sides.ElectronDiffusionLengthP;
    inputs.LengthN = 5 * sides.HoleDiffusionLengthN;
    return inputs;
}

void CheckInputs(const DriftDiffusionInputs& inputs, const SolverSettings& settings)
{
    // One whole message each, so that every language words it its own way.
    const struct {
        double value;
        const char* message;
    } positive[] = {
        {inputs.DonorDensity, BANDWELL_TRANSLATABLE("Messages", "ドナー密度が正の有限な値ではありません")},
        {inputs.AcceptorDensity, BANDWELL_TRANSLATABLE("Messages", "アクセプタ密度が正の有限な値ではありません")},
        {inputs.JunctionArea, BANDWELL_TRANSLATABLE("Messages", "接合面積が正の有限な値ではありません")},
        {inputs.LengthP, BANDWELL_TRANSLATABLE("Messages", "p 領域の長さが正の有限な値ではありません")},
        {inputs.LengthN, BANDWELL_TRANSLATABLE("Messages", "n 領域の長さが正の有限な値ではありません")},
        {settings.MaxBiasStep, BANDWELL_TRANSLATABLE("Messages", "電圧の刻みが正の有限な値ではありません")},
    };
    for (const auto& p : positive)
        if (!(p.value > 0 && std::isfinite(p.value))) throw BandwellError(p.message, {});
    for (const double velocity : {inputs.SurfaceRecombinationP, inputs.SurfaceRecombinationN})
        if (!(velocity >= 0))
            throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "表面再結合速度が 0 以上の値ではありません"), {});
    if (settings.MeshRefinement < 1 || settings.MaxNewtonIterations < 1 || settings.MaxStepHalvings < 0 ||
        settings.MaxBiasSteps < 1)
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ドリフト拡散計算の設定が範囲外です"), {});
    for (const auto& term : inputs.Generation)
        if (!term) throw BandwellError("ドリフト拡散計算の生成項がありません");
    CheckModels(inputs.Models, inputs.Substance);
}
