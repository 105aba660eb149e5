#include "realdiode/RealDiodeCurveTable.h"

#include "Curves.h"
#include "SwitchingCharts.h"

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
constexpr QRgb Teal = 0xFF008080;

// U+3000 ideographic space before the unit, U+03BC Greek small letter mu, as
// in the main window's titles.
constexpr const char* VoltageTitle = QT_TRANSLATE_NOOP("ChartPanels", "電圧\u3000[V]");
constexpr const char* PositionTitle = QT_TRANSLATE_NOOP("ChartPanels", "距離\u3000[\u03BCm]");

const AxisSettings NoAxis{false, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, ""};

// The frequency axis of the small-signal page: 1 Hz … 10 GHz, ten decades.
const AxisSettings FrequencyAxis{false, 1.0, 1e10, 0.0, true, AxisLabelPattern::Scientific,
                                 QT_TRANSLATE_NOOP("ChartPanels", "周波数 f\u3000[Hz]")};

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
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "|数値解の電流|"), "|I|", "A"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "|理想ダイオードの電流|"), "|I|", "A"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点 (数値解)"), "|I|", "A"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点 (理想)"), "|I|", "A"}}},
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
         {true, 0.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, QT_TRANSLATE_NOOP("ChartPanels", "局所理想係数 n")},
         NoAxis,
         false,
         {{"n = 1", false, Faint, 1, Qt::SolidLine},
          {"n = 2", false, Faint, 1, Qt::SolidLine},
          {"numerical", false, Red, 2, Qt::SolidLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "n = 1 (拡散電流だけ)"), "n", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "n = 2 (再結合電流だけ)"), "n", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の局所理想係数"), "n", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点"), "n", ""}}},
        {"ChartRealCarrierDensities",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "キャリア密度 n(x), p(x)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 熱平衡（0 V）の密度。縦の一点鎖線: 空乏近似の空乏層端 −xp と xn。\n"
                           "実線: 印加電圧での数値解。空乏層端は急ではなくデバイ長ほどでなめらかにつながり、順方向では注入された少数"
                           "キャリアが中性領域で再結合しながら減り、逆方向では接合近くの少数キャリアが引き抜かれる。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, 1.0, 1e20, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "キャリア密度\u3000[cm^-3]")},
         NoAxis,
         true,
         {{"n equilibrium", false, Red, 1, Qt::DashLine},
          {"p equilibrium", false, Blue, 1, Qt::DashLine},
          {"n", false, Red, 2, Qt::SolidLine},
          {"p", false, Blue, 2, Qt::SolidLine},
          {"edge -xp", false, Grey, 1, Qt::DashDotLine},
          {"edge xn", false, Grey, 1, Qt::DashDotLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電子密度 n (熱平衡)"), "n", "cm^-3"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "正孔密度 p (熱平衡)"), "p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電子密度 n"), "n", "cm^-3"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "正孔密度 p"), "p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏層端 −xp (空乏近似)"), "n, p", "cm^-3"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏層端 xn (空乏近似)"), "n, p", "cm^-3"}}},
        {"ChartRealBandDiagram",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "バンド図（印加電圧のもと）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "薄い線: 空乏近似の理想バンド図（フェルミ準位は中性領域ごとに一定で、空乏層の中にはない）。\n"
                           "実線: 数値解の Ec, Ev と擬フェルミ準位 Efn, Efp。電圧をかけると二つの擬フェルミ準位が電圧の分だけ分かれ、"
                           "空乏層内ではほぼ平らで、中性領域で少数キャリアが再結合するにつれて近づく。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -3.0, 3.0, 0.0, false, AxisLabelPattern::FixedUpToThree, QT_TRANSLATE_NOOP("ChartPanels", "エネルギー\u3000[eV]")},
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
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "伝導帯端 Ec (理想)"), "E", "eV"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "価電子帯端 Ev (理想)"), "E", "eV"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "フェルミ準位 (n 側, 理想)"), "E", "eV"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "フェルミ準位 (p 側, 理想)"), "E", "eV"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "伝導帯端 Ec"), "E", "eV"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "価電子帯端 Ev"), "E", "eV"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電子の擬フェルミ準位 Efn"), "E", "eV"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "正孔の擬フェルミ準位 Efp"), "E", "eV"}}},
        {"ChartRealChargeAndField",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空間電荷 ρ/q（左軸）と電界 E（右軸）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 空乏近似（空乏層内は多数キャリアが完全になく、外は中性。接合の詳細と同じ曲線）。\n"
                           "実線: 数値解。空乏層端はデバイ長ほどの幅でなめらかにつながるため、電界の最大値と空乏層幅は少し小さい。"
                           "左の軸が ρ/q、右の軸が E。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "空間電荷 ρ/q\u3000[cm^-3]")},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電界 E\u3000[V/cm]")},
         true,
         {{"rho/q", false, Red, 2, Qt::SolidLine},
          {"rho/q depletion approximation", false, Red, 1, Qt::DashLine},
          {"E", false, Blue, 2, Qt::SolidLine},
          {"E depletion approximation", false, Blue, 1, Qt::DashLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空間電荷 ρ/q"), "ρ/q", "cm^-3"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空間電荷 ρ/q (空乏近似)"), "ρ/q", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電界 E"), "E", "V/cm"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電界 E (空乏近似)"), "E", "V/cm"}}},
        {"ChartRealCurrents",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電流密度 Jn(x), Jp(x) と和"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "理想ダイオードは空乏層内で Jn と Jp がそれぞれ一定と仮定する。\n"
                           "数値解: 和 J = Jn + Jp はどこでも同じ（電流の保存）。中性領域では少数キャリアの拡散電流が再結合によって"
                           "多数キャリアの電流に受け渡され、空乏層内の再結合は空乏層の中でも受け渡しを起こす。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電流密度 J\u3000[A/cm^2]")},
         NoAxis,
         true,
         {{"Jn", false, Red, 2, Qt::SolidLine},
          {"Jp", false, Blue, 2, Qt::SolidLine},
          {"J = Jn + Jp", false, Black, 2, Qt::SolidLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電子電流 Jn"), "Jn", "A/cm^2"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "正孔電流 Jp"), "Jp", "A/cm^2"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "全電流 J = Jn + Jp"), "J", "A/cm^2"}}},
    };
    return charts;
}

const std::vector<AnalysisChartRow>& SmallSignalPageCharts()
{
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartSmallSignalCapacitanceVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "小信号容量 C–V（設定の周波数で）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想接合。灰色が空乏近似の空乏層容量 Cj = εA/W（接合の詳細と同じ式）、青緑が長い中性領域の"
                           "理想ダイオードの拡散容量 Cd = (τn·In + τp·Ip)/(2Vt)、青がその和 Cj + Cd。\n"
                           "実線: ドリフト拡散方程式の小信号解析による容量 C = Im Y/ω。逆方向では空乏層容量に一致し、順方向では"
                           "注入された少数キャリアの拡散容量が指数関数的に増える。拡散容量は蓄積された少数キャリアの電荷の傾き "
                           "τ·dI/dV の半分: 中性領域の奥の少数キャリアは電圧の変化に遅れて応答する。"),
         {false, -10.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 1.0, 1e5, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "容量 C\u3000[pF]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal Cj + Cd", false, Blue, 1, Qt::DashLine},
          {"ideal depletion Cj", false, Grey, 1, Qt::DashLine},
          {"ideal diffusion Cd", false, Teal, 1, Qt::DashLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の容量"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想の容量 Cj + Cd"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏層容量 Cj (空乏近似)"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "拡散容量 Cd (理想)"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点"), "C", "pF"}}},
        {"ChartSmallSignalInverseSquare",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "1/C² – V と電圧軸との交点"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 空乏近似の 1/Cj² = 2(Vbi − V)/(qεA²N)。直線で、電圧軸とは拡散電位 Vbi で交わる。\n"
                           "実線: 数値解の 1/C²。逆方向の点に当てはめた直線（灰色の破線）は電圧軸と V0 で交わる。空乏層の端の"
                           "多数キャリアのすそ（デバイ長ほど）のため V0 は Vbi より小さく、両側の密度が同じなら 2kT/q 小さい。"
                           "片側接合では濃い側の端も急ではなく、差はもう少し大きい。順方向では拡散容量のため 1/C² が急に 0 に近づく。"),
         {false, -10.0, 1.0, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "1/C²\u3000[pF^-2]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"depletion approximation", false, Blue, 1, Qt::DashLine},
          {"fitted line", false, Grey, 1, Qt::DashLine},
          {"intercept", true, Lime, 1, Qt::SolidLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の 1/C²"), "1/C²", "pF^-2"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "1/Cj² (空乏近似)"), "1/C²", "pF^-2"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "当てはめた直線"), "1/C²", "pF^-2"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電圧軸との交点 V0"), "1/C²", "pF^-2"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点"), "1/C²", "pF^-2"}}},
        {"ChartSmallSignalConductance",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "コンダクタンス G(f)（動作点の電圧で）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 長い中性領域の理想ダイオードのアドミタンス G0·√(1 + jωτ) の実部。ωτ が 1 を超えると少数"
                           "キャリアが一周期に拡散する距離 √(D/ω) が拡散長より短くなり、G は √ω に比例して増える。\n"
                           "実線: 数値解。低い周波数では直流の dI/dV に一致する。高い周波数では容量に流れる電流が中性領域の"
                           "抵抗 R を通るため、G が ω²C²R ほど増える。"),
         FrequencyAxis,
         {true, 1e-12, 1.0, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "コンダクタンス G\u3000[S]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal long diode", false, Blue, 1, Qt::DashLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "f", "Hz",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解のコンダクタンス"), "G", "S"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想ダイオードのコンダクタンス"), "G", "S"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点"), "G", "S"}}},
        {"ChartSmallSignalCapacitance",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "容量 C(f)（動作点の電圧で）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想ダイオードの C = Cj + Im[G0·√(1 + jωτ)]/ω。拡散容量は ωτ が 1 を超えると 1/√ω で減り、"
                           "空乏層容量 Cj だけが残る。\n"
                           "実線: 数値解。逆方向ではほぼ一定の空乏層容量。周波数が高くなると中性領域の抵抗が効いて、端子から"
                           "見た容量は小さくなる。"),
         FrequencyAxis,
         {true, 1.0, 1e5, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "容量 C\u3000[pF]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal long diode", false, Blue, 1, Qt::DashLine},
          {"operating point", true, Lime, 1, Qt::SolidLine}},
         "f", "Hz",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の容量"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想ダイオードの容量"), "C", "pF"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "動作点"), "C", "pF"}}},
        {"ChartSmallSignalProfile",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "C–V から読む不純物密度 N(x)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 実際の不純物密度 Na·Nd/(Na + Nd)（片側接合なら薄い側の密度）。\n"
                           "実線: 数値解の逆方向の C–V から N = 2/(qεA²·d(1/C²)/dV) を、空乏層幅 x = εA/C の位置として"
                           "読んだ分布。逆方向電圧の大きい深い位置では実際の密度に一致し、0 V に近い浅い位置では多数"
                           "キャリアのすそのためにずれる。"),
         {false, 0.0, 10.0, 0.001, false, AxisLabelPattern::FixedOneToThree,
          QT_TRANSLATE_NOOP("ChartPanels", "空乏層幅 x = εA/C\u3000[\u03BCm]")},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "不純物密度 N\u3000[cm^-3]")},
         NoAxis,
         true,
         {{"from C-V", false, Red, 2, Qt::SolidLine}, {"doping", false, Blue, 1, Qt::DashLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "C–V から読んだ密度"), "N", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "不純物密度 Na·Nd/(Na + Nd)"), "N", "cm^-3"}}},
    };
    return charts;
}

const std::vector<AnalysisChartRow>& LightPageCharts()
{
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartLightCurrentVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "光のもとと暗所の電流–電圧特性"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想ダイオード（ショックレーの式）を長いベースの光電流（空乏層と両側の拡散長の内で生じた対）だけ"
                           "下げた曲線と、その暗所の曲線。\n"
                           "実線: 光の生成項を入れたドリフト拡散方程式の数値解と暗所の数値解。低注入では光のもとの曲線は暗所の曲線を"
                           "短絡電流 I_sc だけ下にずらしたもの。第四象限（V > 0, I < 0）で電池は電力を出し、灰色の長方形は最大出力点 "
                           "(V_mp, I_mp) までの面積 P_max = FF·V_oc·I_sc。"),
         {false, -0.1, 0.7, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電流 I\u3000[mA]")},
         NoAxis,
         false,
         {{"light", false, Red, 2, Qt::SolidLine},
          {"dark", false, Black, 1, Qt::SolidLine},
          {"ideal light", false, Blue, 1, Qt::DashLine},
          {"ideal dark", false, FaintBlue, 1, Qt::DashLine},
          {"maximum power rectangle", false, Grey, 1, Qt::DashLine},
          {"maximum power point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "光のもとの電流 (数値解)"), "I", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "暗所の電流 (数値解)"), "I", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "光のもとの電流 (理想)"), "I", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "暗所の電流 (理想)"), "I", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "最大出力の長方形"), "I", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "最大出力点"), "I", "mA"}}},
        {"ChartLightPower",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "取り出す電力 P = −V·I"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想ダイオードの光のもとの曲線から求めた電力。\n"
                           "実線: 数値解の電力 P = −V·I。0 V（短絡）でも開放電圧 V_oc でも 0 で、その間の最大出力点 V_mp で最大に"
                           "なる。曲線因子 FF = P_max/(V_oc·I_sc) は電流–電圧特性の「肩」の角ばり具合。"),
         {false, 0.0, 0.7, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電力 P\u3000[mW]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal", false, Blue, 1, Qt::DashLine},
          {"maximum power point", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の電力"), "P", "mW"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想ダイオードの電力"), "P", "mW"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "最大出力点"), "P", "mW"}}},
        {"ChartLightQuantumEfficiency",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "外部・内部量子効率 EQE(λ), IQE(λ)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "灰色の破線: 吸収される割合 (1 − R)(1 − e^(−αW))、EQE の上限。青の破線: 長いベースの理想モデルの EQE"
                           "（空乏層と両側の拡散長の内で吸収される割合）。\n"
                           "実線: 短絡のもとで各波長の光子一個あたりに取り出す電子の数 EQE と、吸収された光子あたりの IQE = EQE/吸収率。"
                           "青い光は表面のすぐ近くで吸収され、電極に近いため対の多くが電極で失われる。赤外では吸収が弱く光が素子を"
                           "通り抜け、バンドギャップより長い波長では吸収も EQE も 0。"),
         {false, 300.0, 1200.0, 1.0, false, AxisLabelPattern::FixedUpToThree, QT_TRANSLATE_NOOP("ChartPanels", "波長 λ\u3000[nm]")},
         {true, 0.0, 1.05, 0.0, false, AxisLabelPattern::FixedUpToThree, QT_TRANSLATE_NOOP("ChartPanels", "量子効率")},
         NoAxis,
         false,
         {{"EQE", false, Red, 2, Qt::SolidLine},
          {"IQE", false, Teal, 2, Qt::SolidLine},
          {"absorbed fraction", false, Grey, 1, Qt::DashLine},
          {"ideal EQE", false, Blue, 1, Qt::DashLine}},
         "λ", "nm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "外部量子効率 EQE"), "EQE", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "内部量子効率 IQE"), "IQE", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "吸収される割合"), "A", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想モデルの EQE"), "EQE", ""}}},
        {"ChartLightGeneration",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "光による対の生成率 G(x)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "G(x) = ∫ Φ(λ)(1 − R)·α(λ)·e^(−α(λ)d) dλ、d は光の入る面からの深さ（ランベルト–ベールの法則、裏面の反射なし）。"
                           "灰色の帯: 0 V の空乏層（空乏近似の −xp から xn）。\n"
                           "短い波長は表面の近くで吸収されて G は表面で大きく、長い波長は奥まで届く。空乏層とその両側の拡散長の内で"
                           "生じた対が電流になる。横軸は接合の近くで線形、その先は対数。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, 1.0, 1e20, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "生成率 G\u3000[cm^-3 s^-1]")},
         NoAxis,
         true,
         {{"G", false, Red, 2, Qt::SolidLine}, {"depletion region", false, Faint, 1, Qt::SolidLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "生成率 G"), "G", "cm^-3 s^-1"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏層 (0 V, 空乏近似)"), "G", "cm^-3 s^-1"}}},
    };
    return charts;
}

const std::vector<AnalysisChartRow>& BreakdownPageCharts()
{
    static const AxisSettings reverseVoltage{false, 0.0, 100.0, 0.01, false, AxisLabelPattern::FixedTwoToThree,
                                             QT_TRANSLATE_NOOP("ChartPanels", "逆方向電圧 |V|\u3000[V]")};
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartBreakdownCurrentVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "逆方向の電流–電圧特性（降伏まで、対数）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 理想ダイオードの飽和電流 Is。理想ダイオードの逆方向電流はいつまでも Is のままで、降伏しない。\n"
                           "実線: インパクトイオン化とバンド間トンネルを加えたドリフト拡散方程式の数値解。膝までは電圧を刻み、膝では"
                           "電流を与えて解くので、曲線は縦に立ち上がる。緑の点が降伏電圧 BV（電流密度 1 A/cm² の電圧）。"),
         reverseVoltage,
         {true, 1e-15, 1e-3, 0.0, true, AxisLabelPattern::Scientific, "| I |  [A]"},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal saturation current", false, Blue, 1, Qt::DashLine},
          {"breakdown voltage", true, Lime, 1, Qt::SolidLine}},
         "|V|", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "|数値解の電流|"), "|I|", "A"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想ダイオードの飽和電流 Is"), "|I|", "A"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "降伏電圧 BV"), "|I|", "A"}}},
        {"ChartBreakdownField",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "降伏電圧での電界分布"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 臨界電界 Ec = 4·10⁵/(1 − ⅓·log10(N/10¹⁶)) V/cm（シリコンの経験式）。\n"
                           "実線: 電離積分 ∫α dx が 1 になる逆方向電圧での数値解の電界 |E|。なだれ降伏では最大電界がほぼ臨界電界に"
                           "なる。薄い側が濃いほど空乏層は狭く、降伏にはより強い電界が要る。"),
         {false, -1.0, 1.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, 0.0, 1e6, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電界 |E|\u3000[V/cm]")},
         NoAxis,
         true,
         {{"field at BV", false, Red, 2, Qt::SolidLine}, {"critical field", false, Blue, 1, Qt::DashLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "降伏電圧での電界"), "|E|", "V/cm"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "臨界電界 Ec"), "|E|", "V/cm"}}},
        {"ChartBreakdownMultiplication",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "増倍率 M(V)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "縦の線: 降伏電圧 BV。\n"
                           "実線: 増倍率 M = I / I(イオン化とトンネルなし)、同じ電圧での比。BV に近づくと M はミラーの式 "
                           "1/(1 − (V/BV)^n) のように発散する。"),
         reverseVoltage,
         {true, 0.5, 1e3, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "増倍率 M")},
         NoAxis,
         false,
         {{"multiplication", false, Red, 2, Qt::SolidLine}, {"breakdown voltage", false, Grey, 1, Qt::DashLine}},
         "|V|", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "増倍率 M"), "M", ""},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "降伏電圧 BV"), "M", ""}}},
        {"ChartBreakdownDoping",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "降伏電圧と薄い側の不純物密度"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 空乏近似の BV = εEc²/(2qN)（青）と Sze の経験式 60·(Eg/1.1)^{3/2}·(N/10¹⁶)^{−3/4} V（灰色）。\n"
                           "実線: 数値解の電離積分が 1 になる電圧（van Overstraeten–de Man の係数）。経験式は古い係数に合わせた"
                           "もので、数値解は −30 % から +35 % ずれる。発表されたイオン化係数のばらつきも学ぶことの一つ。"
                           "緑の点がこの接合。"),
         {false, 1e14, 1e18, 0.0, true, AxisLabelPattern::Scientific,
          QT_TRANSLATE_NOOP("ChartPanels", "薄い側の不純物密度 N\u3000[cm^-3]")},
         {true, 1.0, 1e4, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "降伏電圧 BV\u3000[V]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ideal", false, Blue, 1, Qt::DashLine},
          {"empirical", false, Grey, 1, Qt::DashLine},
          {"this junction", true, Lime, 1, Qt::SolidLine}},
         "N", "cm^-3",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の降伏電圧"), "BV", "V"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏近似の降伏電圧"), "BV", "V"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "Sze の経験式"), "BV", "V"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "この接合"), "BV", "V"}}},
    };
    return charts;
}

const std::vector<AnalysisChartRow>& SwitchingPageCharts()
{
    // The time axis of the switching page, from before the switch.
    static const AxisSettings TimeAxis{false, 0.0, 1.0, 0.0, false, AxisLabelPattern::FixedOneToThree,
                                       QT_TRANSLATE_NOOP("ChartPanels", "時間 t\u3000[\u03BCs]")};
    // The eight profiles fade from the stored hump (deep red) to the
    // reverse-biased edge (pale).
    static const QRgb Fading[SwitchingProfileCount] = {0xFF800000, 0xFFA00010, 0xFFC02020, 0xFFD84040,
                                                      0xFFE86868, 0xFFF09090, 0xFFF4B4B4, 0xFFF8D0D0};
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartSwitchingCurrentVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電流 i(t)（左軸）と接合電圧 v(t)（右軸）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 長い中性領域の電荷制御モデル dQ/dt = i − Q/τ。切り替えの後は Q が 0 になるまで逆方向電流 −I_R が"
                           "一定に流れ、そこで 0 に戻る。\n"
                           "実線: ドリフト拡散方程式の時間解。蓄積された少数キャリアが抜けるまで接合は順方向のまま（蓄積時間 t_s、"
                           "接合電圧が 0 V を横切るまで）、その後、空乏層が広がるにつれて電流が I_R の 10 % まで下がる（下降時間 t_f）。"
                           "t_rr = t_s + t_f。空間電荷領域の電荷のため t_s は Kingston の式より長い。"),
         TimeAxis,
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電流 i\u3000[mA]")},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "接合電圧 v\u3000[V]")},
         false,
         {{"current", false, Red, 2, Qt::SolidLine},
          {"charge control", false, Blue, 1, Qt::DashLine},
          {"storage time", true, Lime, 1, Qt::SolidLine},
          {"recovery time", true, Black, 1, Qt::SolidLine},
          {"junction voltage", false, Teal, 2, Qt::SolidLine}},
         "t", "\u03BCs",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電流 i"), "i", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電荷制御モデルの電流"), "i", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "蓄積時間 t_s"), "i", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "逆回復時間 t_rr"), "i", "mA"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "接合電圧 v"), "v", "V"}}},
        {"ChartSwitchingStoredCharge",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "蓄積電荷 Q(t)"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "破線: 電荷制御モデル Q(t) = τ(I_F + I_R)e^(−t/τ) − τI_R（Q = 0 まで）。\n"
                           "実線: 両側の中性領域の過剰少数キャリア q·A·∫(p − p0) + q·A·∫(n − n0)。切り替えの前は "
                           "τp·Ip + τn·In に一致する。"),
         TimeAxis,
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "蓄積電荷 Q\u3000[pC]")},
         NoAxis,
         false,
         {{"stored charge", false, Red, 2, Qt::SolidLine}, {"charge control", false, Blue, 1, Qt::DashLine}},
         "t", "\u03BCs",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "蓄積電荷"), "Q", "pC"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "電荷制御モデルの蓄積電荷"), "Q", "pC"}}},
        {"ChartSwitchingProfiles",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "少数キャリア密度（p 側は n(x)、n 側は p(x)）"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "切り替えの前（濃い色）から、t_s の 1/5 ごと、下降の途中、t_rr（薄い色）まで。蓄積された山が接合の側から"
                           "引き抜かれ、接合の端の密度が平衡値より下がると接合が逆方向になる。"),
         {false, -3.0, 3.0, 0.001, false, AxisLabelPattern::FixedOneToThree, PositionTitle},
         {true, 1.0, 1e15, 0.0, true, AxisLabelPattern::Scientific,
          QT_TRANSLATE_NOOP("ChartPanels", "少数キャリア密度\u3000[cm^-3]")},
         NoAxis,
         true,
         {{"profile 1", false, Fading[0], 2, Qt::SolidLine}, {"profile 2", false, Fading[1], 1, Qt::SolidLine},
          {"profile 3", false, Fading[2], 1, Qt::SolidLine}, {"profile 4", false, Fading[3], 1, Qt::SolidLine},
          {"profile 5", false, Fading[4], 1, Qt::SolidLine}, {"profile 6", false, Fading[5], 2, Qt::SolidLine},
          {"profile 7", false, Fading[6], 1, Qt::SolidLine}, {"profile 8", false, Fading[7], 2, Qt::SolidLine}},
         "x", "\u03BCm",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "切り替えの前"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s の 1/5"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s の 2/5"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s の 3/5"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s の 4/5"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_s + t_f/2"), "n, p", "cm^-3"},
          {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "t_rr"), "n, p", "cm^-3"}}},
    };
    return charts;
}

const std::vector<AnalysisChartRow>& CircuitModelPageCharts()
{
    static const std::vector<AnalysisChartRow> charts = {
        {"ChartCircuitModelCurrentVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "順方向の電流–電圧特性: 数値解と ngspice"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "実線: ドリフト拡散方程式の数値解。緑の点の間が理想領域: 高注入の手前で電流が 3 桁にわたり、局所理想係数が"
                           "最も一定なところ。そこでの ln I の V への最小二乗直線が IS と N、その下に残る電流が ISR と NR、上での"
                           "電圧のずれが RS。\n"
                           "破線: そのモデルカードで ngspice が計算した直流の I–V。高注入（n → 2）は直列抵抗 RS で近似されるだけ。"),
         {false, 0.0, 0.8, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 1e-15, 1.0, 0.0, true, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電流 I\u3000[A]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"ngspice", false, Blue, 1, Qt::DashLine},
          {"fit region", true, Lime, 1, Qt::SolidLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の電流"), "I", "A"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "ngspice の電流"), "I", "A"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "理想領域の端"), "I", "A"}}},
        {"ChartCircuitModelCapacitanceVoltage",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "容量–電圧特性（1 kHz）: 数値解と ngspice"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "実線: 小信号解析の容量（1 kHz）。灰色の破線: そこから拡散容量 TT·G を引いた空乏層容量。これに "
                           "CJO/(1 − V/VJ)^M を当てはめる（階段接合なら M = 1/2）。\n"
                           "青の破線: ngspice の交流解析（1 kHz）の容量 C = −Im(i)/ω。逆方向の各電圧で求める。"),
         {false, -10.0, 0.5, 0.01, false, AxisLabelPattern::FixedTwoToThree, VoltageTitle},
         {true, 0.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "容量 C\u3000[pF]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine},
          {"depletion part", false, Grey, 1, Qt::DashLine},
          {"ngspice", false, Blue, 1, Qt::DashLine}},
         "V", "V",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の容量"), "C", "pF"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "空乏層容量 C − TT·G"), "C", "pF"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "ngspice の容量"), "C", "pF"}}},
        {"ChartCircuitModelSwitching",
         QT_TRANSLATE_NOOP("RealDiodeCurveTable", "スイッチングの過渡電流: 数値解と ngspice"),
         QT_TRANSLATE_NOOP("RealDiodeCurveTable",
                           "電源 5 V → −1 V、抵抗 10 kΩ の回路で t = 0 に切り替える。実線: ドリフト拡散方程式の時間発展 (IDA)。\n"
                           "破線: ngspice の過渡解析。電荷制御モデル Q = TT·I の蓄積時間は TT·ln(1 + I_F/I_R)。TT = τ/2 "
                           "(C_d/g_d) を使うのは、長い中性領域の奥の少数キャリアが逆流せずに再結合するため: 蓄積電荷の "
                           "TT = Q/I = τ では蓄積時間が 2 倍ほど長くなる。"),
         {false, 0.0, 100.0, 0.0, false, AxisLabelPattern::FixedOneToThree,
          QT_TRANSLATE_NOOP("ChartPanels", "時間 t\u3000[\u03BCs]")},
         {true, -1.0, 1.0, 0.0, false, AxisLabelPattern::Scientific, QT_TRANSLATE_NOOP("ChartPanels", "電流 i\u3000[mA]")},
         NoAxis,
         false,
         {{"numerical", false, Red, 2, Qt::SolidLine}, {"ngspice", false, Blue, 1, Qt::DashLine}},
         "t", "\u03BCs",
         {{QT_TRANSLATE_NOOP("RealDiodeCurveTable", "数値解の電流"), "i", "mA"}, {QT_TRANSLATE_NOOP("RealDiodeCurveTable", "ngspice の電流"), "i", "mA"}}},
    };
    return charts;
}
