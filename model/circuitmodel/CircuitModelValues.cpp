/*
 * Turns a SPICE model card into a list of value rows, each with a key, a translatable label, a
 * formatted number and a unit. Rows follow a fixed order: the junction parameters, the breakdown
 * pair if the card has one, the temperature parameters, then the fit errors if a check is passed.
 */
#include "CircuitModelValues.h"

#include "NumberText.h"
#include "Translatable.h"

#include <cmath>

std::vector<ShownValue> CircuitModelValues(const CircuitModelExtraction& extraction, const CircuitModelCheck* check)
{
    const SpiceModelCard& c = extraction.Card;
    // The card keeps farads and seconds, so CJO and TT are scaled here to match their unit texts:
    // 2.5e-11 F is shown as 25 pF, 4e-9 s as 4 ns.
    std::vector<ShownValue> values{
        {"spice_is", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 飽和電流 IS"), FormatNumberText(c.IS), "A"},
        {"spice_n", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 放出係数 N"), FormatNumberText(c.N), ""},
        {"spice_isr", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 再結合電流 ISR"), FormatNumberText(c.ISR), "A"},
        {"spice_nr", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 再結合の放出係数 NR"), FormatNumberText(c.NR), ""},
        {"spice_rs", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 直列抵抗 RS"), FormatNumberText(c.RS), "ohm"},
        {"spice_cjo", BANDWELL_TRANSLATABLE("ValueNames", "SPICE ゼロバイアス接合容量 CJO"), FormatNumberText(c.CJO * 1e12), "pF"},
        {"spice_vj", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 接合電位 VJ"), FormatNumberText(c.VJ), "V"},
        {"spice_m", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 傾斜係数 M"), FormatNumberText(c.M), ""},
        {"spice_tt", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 走行時間 TT"), FormatNumberText(c.TT * 1e9), "ns"},
    };
    // BV and IBV come as a pair or not at all. An infinite or NaN BV drops both, which moves the
    // later rows up, so a row's position does not identify it; its key does.
    if (std::isfinite(c.BV)) {
        values.push_back({"spice_bv", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 降伏電圧 BV"), FormatNumberText(c.BV), "V"});
        values.push_back({"spice_ibv", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 降伏電流 IBV"), FormatNumberText(c.IBV), "A"});
    }
    values.push_back({"spice_eg", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 活性化エネルギー EG"), FormatNumberText(c.EG), "eV"});
    values.push_back({"spice_xti", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 飽和電流の温度指数 XTI"), FormatNumberText(c.XTI), ""});
    // A null check leaves the card rows alone.
    if (check) {
        values.push_back({"spice_fit_current_error", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 順方向電流の誤差 (RMS)"),
                          FormatNumberText(check->CurrentError), "%"});
        values.push_back({"spice_fit_capacitance_error", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 逆方向容量の誤差 (RMS)"),
                          FormatNumberText(check->CapacitanceError), "%"});
        values.push_back({"spice_fit_storage_time_error", BANDWELL_TRANSLATABLE("ValueNames", "SPICE 蓄積時間の誤差"),
                          FormatNumberText(check->StorageTimeError), "%"});
    }
    return values;
}
