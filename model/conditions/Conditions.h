#pragma once

#include <string>

// The conditions of a calculation: the semiconductor and its temperature.
// Silicon at 300 K is the default, the junction the window was made for.

enum class Material { Silicon, Germanium, GalliumArsenide };

inline constexpr Material AllMaterials[] = {Material::Silicon, Material::Germanium, Material::GalliumArsenide};

constexpr double ReferenceTemperature = 300.0;  // K, where the material tables hold
constexpr double MinimumTemperature = 77.0;     // K, liquid nitrogen
constexpr double MaximumTemperature = 500.0;    // K

struct CalculationConditions {
    Material Substance = Material::Silicon;
    double Temperature = ReferenceTemperature;  // K

    bool operator==(const CalculationConditions&) const = default;
};

// True for silicon at 300 K, where nothing about the conditions is shown.
inline bool IsDefault(const CalculationConditions& conditions) { return conditions == CalculationConditions{}; }

// "si", "ge", "gaas": the command line's words.
const char* MaterialKey(Material material);
// シリコン, ゲルマニウム, ヒ化ガリウム (UTF-8).
const char* MaterialName(Material material);
// The material of a key (any case), or false when there is none.
bool MaterialOfKey(const std::string& key, Material& material);

// Typed temperature in K, clamped to 77 … 500 K; the text that is written
// back into the field (the value actually used). Throws EConvertError for a
// text that is not a number, before anything is written.
struct TemperatureIntake {
    double Kelvin;
    std::string Text;
};
TemperatureIntake ReadTemperatureText(const std::string& text);

