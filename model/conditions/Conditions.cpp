#include "Conditions.h"

#include "NumberText.h"
#include "Translatable.h"

#include <algorithm>
#include <cctype>

const char* MaterialKey(Material material)
{
    switch (material) {
    case Material::Germanium: return "ge";
    case Material::GalliumArsenide: return "gaas";
    case Material::Silicon: break;
    }
    return "si";
}

const char* MaterialName(Material material)
{
    switch (material) {
    case Material::Germanium: return BANDWELL_TRANSLATABLE("Materials", "ゲルマニウム");
    case Material::GalliumArsenide: return BANDWELL_TRANSLATABLE("Materials", "ヒ化ガリウム");
    case Material::Silicon: break;
    }
    return BANDWELL_TRANSLATABLE("Materials", "シリコン");
}

bool MaterialOfKey(const std::string& key, Material& material)
{
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (Material m : AllMaterials)
        if (lower == MaterialKey(m)) {
            material = m;
            return true;
        }
    return false;
}

TemperatureIntake ReadTemperatureText(const std::string& text)
{
    double t = ParseNumberText(text);
    // The comparison is written so that an infinity of either sign is clamped too.
    if (!(t >= MinimumTemperature)) t = MinimumTemperature;
    if (t > MaximumTemperature) t = MaximumTemperature;
    return {t, FormatNumberText(t)};
}
