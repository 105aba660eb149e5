#include "ModelValues.h"

#include "DeviceModelFields.h"
#include "NumberText.h"
#include "Translatable.h"

namespace {

constexpr double PerSquareMetre = 1e4;  // cm² per m²

}  // namespace

std::vector<ShownValue> ModelValues(const DriftDiffusionInputs& inputs)
{
    const NeutralRegionModels v = NeutralRegionValues(inputs);
    auto mobility = [](double m) { return FormatNumberText(m * PerSquareMetre); };
    return {
        {"models", BANDWELL_TRANSLATABLE("ValueNames", "物理モデル"), ModelsText(inputs.Models, inputs.Substance), ""},
        {"electron_lifetime", BANDWELL_TRANSLATABLE("ValueNames", "電子の寿命 (p 側)"),
         FormatNumberText(v.ElectronLifetimeP), "s"},
        {"hole_lifetime", BANDWELL_TRANSLATABLE("ValueNames", "正孔の寿命 (n 側)"), FormatNumberText(v.HoleLifetimeN),
         "s"},
        {"electron_mobility_n_side", BANDWELL_TRANSLATABLE("ValueNames", "電子の移動度 (n 側)"),
         mobility(v.ElectronMobilityN), "cm^2/Vs"},
        {"hole_mobility_n_side", BANDWELL_TRANSLATABLE("ValueNames", "正孔の移動度 (n 側)"), mobility(v.HoleMobilityN),
         "cm^2/Vs"},
        {"electron_mobility_p_side", BANDWELL_TRANSLATABLE("ValueNames", "電子の移動度 (p 側)"),
         mobility(v.ElectronMobilityP), "cm^2/Vs"},
        {"hole_mobility_p_side", BANDWELL_TRANSLATABLE("ValueNames", "正孔の移動度 (p 側)"), mobility(v.HoleMobilityP),
         "cm^2/Vs"},
        {"ionised_donor_fraction", BANDWELL_TRANSLATABLE("ValueNames", "イオン化したドナーの割合"),
         FormatNumberText(v.IonisedDonorFraction), ""},
        {"ionised_acceptor_fraction", BANDWELL_TRANSLATABLE("ValueNames", "イオン化したアクセプタの割合"),
         FormatNumberText(v.IonisedAcceptorFraction), ""},
    };
}
