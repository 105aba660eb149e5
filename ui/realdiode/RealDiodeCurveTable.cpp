#include "realdiode/RealDiodeCurveTable.h"

#include "Curves.h"

#include <QtGlobal>

namespace {

constexpr QRgb Red = colours::Red;
constexpr QRgb Blue = colours::Blue;
constexpr QRgb Lime = colours::Lime;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Grey = 0xFF606060;
constexpr QRgb Faint = 0xFFB4B4B4;
constexpr QRgb FaintRed = 0xFFFFB4B4;
constexpr QRgb FaintBlue = 0xFFB4B4FF;
constexpr QRgb FaintFuchsia = 0xFFF0B4F0;

// U+3000 ideographic space before the unit, U+03BC Greek small letter mu, as
// in the main window's titles.
constexpr const char* VoltageTitle = "電圧\u3000[V]";
constexpr const char* PositionTitle = "距離\u3000[\u03BCm]";

const AxisSettings NoAxis{false, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, ""};

}  // namespace

const std::vector<AnalysisChartRow>& DirectCurrentCharts()
{
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartRealCurrentVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電流–電圧特性（対数）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想ダイオード（ショックレーの式）。空乏層内の再結合と生成、中性領域の抵抗、高注入をすべて無視する。\n"
                           "実線: ドリフト拡散方程式の数値解。低い順方向電圧では空乏層内の再結合が電流を増やし、逆方向では空乏層内の"
                           "生成で電流が飽和しない。高い順方向電圧では高注入と中性領域の抵抗で曲線が寝る。"),
         {false, -1.0, 0.8, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 1e-15, 1.0, 0.0, true, AxisLabelPattern::Scientific, "| I |  [A]"},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal", false, Blue, 1, Qt::DashLine},
          {"operating point numerical", true, Lime, 1, Qt::SolidLine},
          {"operating point ideal", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{"|数値解の電流|", "|I|", "A"}, {"|理想ダイオードの電流|", "|I|", "A"},
          {"動作点 (数値解)", "|I|", "A"}, {"動作点 (理想)", "|I|", "A"}}},
        {"ChartRealIdealityFactor",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "局所理想係数 n(V) = (1/Vt)·dV/d ln(I/(1 − e^(−V/Vt)))"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "薄い線: n = 1（中性領域の拡散電流だけ、理想ダイオード）と n = 2（空乏層内の再結合電流だけ）。\n"
                           "実線: 数値解の電流から求めた n。1 − e^(−V/Vt) で割って逆方向の分を除くので、理想ダイオードなら 0 V の近くでも 1。"
                           "再結合が強いのは空乏層のうち n と p が同じほどの狭い帯だけなので、シリコンの既定値では低い電圧で 1.3 ほどの山に"
                           "とどまって 2 には近づかず、中ほどでは拡散が勝って 1 に近く、高い電圧では高注入と抵抗で大きくなる。"
                           "温度が低いとき（拡散電流は ni² で、再結合電流は ni でしか減らない）、寿命が短いとき、ヒ化ガリウムのように "
                           "ni が小さいときは再結合電流が勝ち、n は 2 に近づく。"),
         {false, 0.0, 0.8, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 0.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, "局所理想係数 n"},
         NoAxis,
         false,
         {{"n = 1", false, Faint, 1, Qt::SolidLine},
          {"n = 2", false, Faint, 1, Qt::SolidLine},
          {"numerical", false, Red, 2, Qt::SolidLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{"n = 1", "n", ""}, {"n = 2", "n", ""}, {"数値解の局所理想係数", "n", ""}, {"動作点", "n", ""}}},
        {"ChartRealCarrierDensities",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "キャリア密度 n(x), p(x)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 熱平衡（0 V）の密度。縦の一点鎖線: 空乏近似の空乏層端 −xp と xn。\n"
                           "実線: 印加電圧での数値解。空乏層端は急ではなくデバイ長ほどでなめらかにつながり、順方向では注入された少数"
                           "キャリアが中性領域で再結合しながら減り、逆方向では接合近くの少数キャリアが引き抜かれる。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, 1.0, 1e20, 0.0, true, AxisLabelPattern::Scientific, "キャリア密度\u3000[cm^-3]"},
         NoAxis,
         true,
         {{"n equilibrium", false, Red, 1, Qt::DashLine},
          {"p equilibrium", false, Blue, 1, Qt::DashLine},
          {"n", false, Red, 2, Qt::SolidLine},
          {"p", false, Blue, 2, Qt::SolidLine},
          {"edge -xp", false, Grey, 1, Qt::DashDotLine},
          {"edge xn", false, Grey, 1, Qt::DashDotLine}},
         "x", "\u03BCm",
         {{"電子密度 n (熱平衡)", "n", "cm^-3"}, {"正孔密度 p (熱平衡)", "p", "cm^-3"},
          {"電子密度 n", "n", "cm^-3"}, {"正孔密度 p", "p", "cm^-3"},
          {"空乏層端 −xp (空乏近似)", "n, p", "cm^-3"}, {"空乏層端 xn (空乏近似)", "n, p", "cm^-3"}}},
        {"ChartRealBandDiagram",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "バンド図（印加電圧のもと）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "薄い線: 空乏近似の理想バンド図（フェルミ準位は中性領域ごとに一定で、空乏層の中にはない）。\n"
                           "実線: 数値解の Ec, Ev と擬フェルミ準位 Efn, Efp。電圧をかけると二つの擬フェルミ準位が電圧の分だけ分かれ、"
                           "空乏層内ではほぼ平らで、中性領域で少数キャリアが再結合するにつれて近づく。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -3.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, "エネルギー\u3000[eV]"},
         NoAxis,
         true,
         {{"ideal Ec", false, FaintRed, 2, Qt::SolidLine},
          {"ideal Ev", false, FaintBlue, 2, Qt::SolidLine},
          {"ideal Fermi level n", false, FaintFuchsia, 1, Qt::DashDotLine},
          {"ideal Fermi level p", false, FaintFuchsia, 1, Qt::DashDotLine},
          {"Ec", false, Red, 2, Qt::SolidLine},
          {"Ev", false, Blue, 2, Qt::SolidLine},
          {"Efn", false, Red, 1, Qt::DashDotLine},
          {"Efp", false, Blue, 1, Qt::DashDotLine}},
         "x", "\u03BCm",
         {{"伝導帯端 Ec (理想)", "E", "eV"}, {"価電子帯端 Ev (理想)", "E", "eV"},
          {"フェルミ準位 (n 側, 理想)", "E", "eV"}, {"フェルミ準位 (p 側, 理想)", "E", "eV"},
          {"伝導帯端 Ec", "E", "eV"}, {"価電子帯端 Ev", "E", "eV"},
          {"電子の擬フェルミ準位 Efn", "E", "eV"}, {"正孔の擬フェルミ準位 Efp", "E", "eV"}}},
        {"ChartRealChargeAndField",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空間電荷 ρ/q（左軸）と電界 E（右軸）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 空乏近似（空乏層内は多数キャリアが完全になく、外は中性。接合の詳細と同じ曲線）。\n"
                           "実線: 数値解。空乏層端はデバイ長ほどの幅でなめらかにつながるため、電界の最大値と空乏層幅は少し小さい。"
                           "左の軸が ρ/q、右の軸が E。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "空間電荷 ρ/q\u3000[cm^-3]"},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "電界 E\u3000[V/cm]"},
         true,
         {{"rho/q", false, Red, 2, Qt::SolidLine},
          {"rho/q depletion approximation", false, Red, 1, Qt::DashLine},
          {"E", false, Blue, 2, Qt::SolidLine},
          {"E depletion approximation", false, Blue, 1, Qt::DashLine}},
         "x", "\u03BCm",
         {{"空間電荷 ρ/q", "ρ/q", "cm^-3"}, {"空間電荷 ρ/q (空乏近似)", "ρ/q", "cm^-3"},
          {"電界 E", "E", "V/cm"}, {"電界 E (空乏近似)", "E", "V/cm"}}},
        {"ChartRealCurrents",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電流密度 Jn(x), Jp(x) と和"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "理想ダイオードは空乏層内で Jn と Jp がそれぞれ一定と仮定する。\n"
                           "数値解: 和 J = Jn + Jp はどこでも同じ（電流の保存）。中性領域では少数キャリアの拡散電流が再結合によって"
                           "多数キャリアの電流に受け渡され、空乏層内の再結合は空乏層の中でも受け渡しを起こす。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, "電流密度 J\u3000[A/cm^2]"},
         NoAxis,
         true,
         {{"Jn", false, Red, 2, Qt::SolidLine},
          {"Jp", false, Blue, 2, Qt::SolidLine},
          {"J = Jn + Jp", false, Black, 2, Qt::SolidLine}},
         "x", "\u03BCm",
         {{"電子電流 Jn", "Jn", "A/cm^2"}, {"正孔電流 Jp", "Jp", "A/cm^2"}, {"全電流 J = Jn + Jp", "J", "A/cm^2"}}},
    };
    return charts;
}
