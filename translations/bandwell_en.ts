<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>計算条件: Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V</source>
        <translation>Calculated for: Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V</translation>
    </message>
    <message>
        <source>灰色の曲線: %1</source>
        <translation>Grey curves: %1</translation>
    </message>
</context>
<context>
    <name>BreakdownPage</name>
    <message>
        <source>降伏</source>
        <translation>Breakdown</translation>
    </message>
    <message>
        <source>Sze の経験式は 1960 年代のイオン化係数に合わせた線で、ここで使う van Overstraeten–de Man の係数では数値解の降伏電圧が −30 % から +35 % ずれる。発表された係数のばらつきはそれほど大きい。</source>
        <translation>Sze&apos;s empirical line was fitted to the ionisation coefficients of the 1960s; with the van Overstraeten–de Man coefficients used here the numerical breakdown voltage lies −30 % to +35 % from it. Published coefficients spread that much.</translation>
    </message>
    <message>
        <source>計算を押すと、その接合を逆方向に降伏まで掃引した結果をここに示す。</source>
        <translation>Press Calculate to see the junction swept in reverse to and through breakdown here.</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の逆方向の掃引（電流密度 10 A/cm² まで、降伏時の空乏層が収まる長さの中性領域、インパクトイオン化とバンド間トンネルあり）</source>
        <translation>Reverse sweep of Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² (to 10 A/cm², neutral regions long enough to hold the depletion region at breakdown, with impact ionisation and band-to-band tunnelling)</translation>
    </message>
    <message>
        <source>降伏までの掃引ができません: %1</source>
        <translation>The sweep to breakdown failed: %1</translation>
    </message>
    <message>
        <source>表示中のグラフと値は前の入力のものです。</source>
        <translation>The charts and values shown are for the previous inputs.</translation>
    </message>
    <message>
        <source>10 K 離れた温度の掃引が収束しないため、温度係数はわかりません。</source>
        <translation>The sweep 10 K apart did not converge: the temperature coefficient is unknown.</translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>グラフを画像として保存</source>
        <translation>Save the chart as an image</translation>
    </message>
    <message>
        <source>グラフのデータをCSVで保存</source>
        <translation>Save the chart&apos;s data as CSV</translation>
    </message>
    <message>
        <source>画像として保存...</source>
        <translation>Save as image...</translation>
    </message>
    <message>
        <source>データをCSVで保存...</source>
        <translation>Save data as CSV...</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>データをコピー</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <source>印刷...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>表示範囲を元に戻す</source>
        <translation>Restore the range</translation>
    </message>
</context>
<context>
    <name>ChartPanels</name>
    <message>
        <source>電圧&#x3000;[V]</source>
        <translation>Voltage  [V]</translation>
    </message>
    <message>
        <source>電流 I&#x3000;[A]</source>
        <translation>Current I  [A]</translation>
    </message>
    <message>
        <source>距離&#x3000;[μm]</source>
        <translation>Position  [μm]</translation>
    </message>
    <message>
        <source>エネルギー&#x3000;[eV]</source>
        <translation>Energy  [eV]</translation>
    </message>
    <message>
        <source>空間電荷 ρ/q&#x3000;[cm^-3]</source>
        <translation>Space charge ρ/q  [cm^-3]</translation>
    </message>
    <message>
        <source>電界 E&#x3000;[V/cm]</source>
        <translation>Field E  [V/cm]</translation>
    </message>
    <message>
        <source>接合容量 Cj&#x3000;[pF]</source>
        <translation>Junction capacitance Cj  [pF]</translation>
    </message>
    <message>
        <source>1/Cj²&#x3000;[pF^-2]</source>
        <translation>1/Cj²  [pF^-2]</translation>
    </message>
    <message>
        <source>温度&#x3000;[K]</source>
        <translation>Temperature  [K]</translation>
    </message>
    <message>
        <source>飽和電流 Is&#x3000;[A]</source>
        <translation>Saturation current Is  [A]</translation>
    </message>
    <message>
        <source>局所理想係数 n</source>
        <translation>Local ideality factor n</translation>
    </message>
    <message>
        <source>キャリア密度&#x3000;[cm^-3]</source>
        <translation>Carrier density  [cm^-3]</translation>
    </message>
    <message>
        <source>周波数 f&#x3000;[Hz]</source>
        <translation>Frequency f  [Hz]</translation>
    </message>
    <message>
        <source>容量 C&#x3000;[pF]</source>
        <translation>Capacitance C  [pF]</translation>
    </message>
    <message>
        <source>1/C²&#x3000;[pF^-2]</source>
        <translation>1/C²  [pF^-2]</translation>
    </message>
    <message>
        <source>コンダクタンス G&#x3000;[S]</source>
        <translation>Conductance G  [S]</translation>
    </message>
    <message>
        <source>空乏層幅 x = εA/C&#x3000;[μm]</source>
        <translation>Depletion width x = εA/C  [μm]</translation>
    </message>
    <message>
        <source>不純物密度 N&#x3000;[cm^-3]</source>
        <translation>Doping N  [cm^-3]</translation>
    </message>
    <message>
        <source>電流密度 J&#x3000;[A/cm^2]</source>
        <translation>Current density J  [A/cm^2]</translation>
    </message>
    <message>
        <source>電流 I&#x3000;[mA]</source>
        <translation>Current I  [mA]</translation>
    </message>
    <message>
        <source>電力 P&#x3000;[mW]</source>
        <translation>Power P  [mW]</translation>
    </message>
    <message>
        <source>波長 λ&#x3000;[nm]</source>
        <translation>Wavelength λ  [nm]</translation>
    </message>
    <message>
        <source>量子効率</source>
        <translation>Quantum efficiency</translation>
    </message>
    <message>
        <source>逆方向電圧 |V|&#x3000;[V]</source>
        <translation>Reverse voltage |V|  [V]</translation>
    </message>
    <message>
        <source>電界 |E|&#x3000;[V/cm]</source>
        <translation>Field |E|  [V/cm]</translation>
    </message>
    <message>
        <source>増倍率 M</source>
        <translation>Multiplication M</translation>
    </message>
    <message>
        <source>薄い側の不純物密度 N&#x3000;[cm^-3]</source>
        <translation>Lighter side&apos;s doping N  [cm^-3]</translation>
    </message>
    <message>
        <source>降伏電圧 BV&#x3000;[V]</source>
        <translation>Breakdown voltage BV  [V]</translation>
    </message>
    <message>
        <source>時間 t&#x3000;[μs]</source>
        <translation>Time t  [μs]</translation>
    </message>
    <message>
        <source>電流 i&#x3000;[mA]</source>
        <translation>Current i  [mA]</translation>
    </message>
    <message>
        <source>接合電圧 v&#x3000;[V]</source>
        <translation>Junction voltage v  [V]</translation>
    </message>
    <message>
        <source>蓄積電荷 Q&#x3000;[pC]</source>
        <translation>Stored charge Q  [pC]</translation>
    </message>
    <message>
        <source>少数キャリア密度&#x3000;[cm^-3]</source>
        <translation>Minority-carrier density  [cm^-3]</translation>
    </message>
    <message>
        <source>生成率 G&#x3000;[cm^-3 s^-1]</source>
        <translation>Generation rate G  [cm^-3 s^-1]</translation>
    </message>
</context>
<context>
    <name>ChartTitleTip</name>
    <message>
        <source>理想ダイオード (ショックレーの式) の電流–電圧特性 I = Is·(exp(qV/kT) − 1)。−1 V から Vbi まで 1 mV ごとに計算しています (赤: 順方向、青: 逆方向、緑の点: 動作点)。
仮定: 階段接合と空乏近似、中性領域は拡散長より十分長い、空乏層の中での再結合と生成なし、低注入、中性領域と電極の抵抗なし、降伏なし。</source>
        <translation>The current–voltage characteristic of the ideal (Shockley) diode, I = Is·(exp(qV/kT) − 1), computed every 1 mV from −1 V to Vbi (red: forward, blue: reverse, green point: the operating point).
Assumed: an abrupt junction in the depletion approximation, neutral regions much longer than the diffusion lengths, no recombination or generation in the depletion region, low injection, no resistance of the neutral regions and contacts, no breakdown.</translation>
    </message>
    <message>
        <source>同じ理想ダイオードの |I| を対数目盛りで示します (逆方向は |V| に対して)。順方向の直線の傾きは 1 桁あたり ln10·kT/q (300 K で約 60 mV)、逆方向の電流は飽和電流 Is に近づきます。
仮定は電流–電圧特性のグラフと同じです。実際の接合 (Ctrl+R) では、空乏層での再結合が低い順方向電圧の電流を、生成が逆方向電流を大きくします。</source>
        <translation>The same ideal diode&apos;s |I| on a logarithmic axis (the reverse branch against |V|). The forward line rises one decade per ln10·kT/q (about 60 mV at 300 K); the reverse current approaches the saturation current Is.
The assumptions are those of the current–voltage chart. In the real junction (Ctrl+R), recombination in the depletion region raises the current at low forward bias, and generation there the reverse current.</translation>
    </message>
    <message>
        <source>空乏近似のエネルギーバンド図: Ec = EcN − qψ(x)、Ev = Ec − Eg。n 側中性領域のフェルミ準位を 0 eV とし、Ec はそこから ln(Nc/Nd)·kT/q 上にあります (ボルツマン統計、ドナーとアクセプタはすべてイオン化)。
一点鎖線のフェルミ準位は両側の中性領域だけに引き、バイアス V で qV だけずれます (空乏層の中の擬フェルミ準位は描きません)。位置の範囲は ±3 µm に固定です。</source>
        <translation>The energy band diagram in the depletion approximation: Ec = EcN − qψ(x), Ev = Ec − Eg. The n-side Fermi level is 0 eV, and Ec lies ln(Nc/Nd)·kT/q above it (Boltzmann statistics, every donor and acceptor ionised).
The dash-dotted Fermi levels are drawn over the two neutral regions only, qV apart under a bias V (no quasi-Fermi levels inside the depletion region). The positions are fixed at ±3 µm.</translation>
    </message>
    <message>
        <source>空乏近似の電位分布: 空乏層 (−xp 〜 xn) の電荷は一様 (p 側 −qNa、n 側 +qNd)、その外は中性です。電位は x = 0 でつながる 2 つの放物線で、n 側中性領域を 0 V として p 側中性領域は −(Vbi − V) です。
位置の範囲は ±3 µm に固定です。</source>
        <translation>The potential in the depletion approximation: the charge in the depletion region (−xp to xn) is uniform (−qNa on the p side, +qNd on the n side), neutral outside. The potential is two parabolas meeting at x = 0; with the neutral n region at 0 V, the neutral p region lies at −(Vbi − V).
The positions are fixed at ±3 µm.</translation>
    </message>
</context>
<context>
    <name>ChartValueTracer</name>
    <message>
        <source>順方向</source>
        <translation>forward</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>operating point</translation>
    </message>
    <message>
        <source>逆方向</source>
        <translation>reverse</translation>
    </message>
    <message>
        <source>伝導帯端 Ec</source>
        <translation>conduction band edge Ec</translation>
    </message>
    <message>
        <source>価電子帯端 Ev</source>
        <translation>valence band edge Ev</translation>
    </message>
    <message>
        <source>フェルミ準位 (n 側)</source>
        <translation>Fermi level (n side)</translation>
    </message>
    <message>
        <source>フェルミ準位 (p 側)</source>
        <translation>Fermi level (p side)</translation>
    </message>
    <message>
        <source>電位</source>
        <translation>potential</translation>
    </message>
    <message>
        <source>右クリック: メニュー
左ドラッグ: 拡大
右ドラッグ: 移動
ダブルクリック: 元の範囲に戻す</source>
        <translation>Right click: menu
Left drag: zoom in
Right drag: pan
Double click: whole range</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
</context>
<context>
    <name>CircuitModelPage</name>
    <message>
        <source>回路モデル</source>
        <translation>Circuit model</translation>
    </message>
    <message>
        <source>カードをコピー</source>
        <translation>Copy the card</translation>
    </message>
    <message>
        <source>SPICE モデルカード (.model 行) をクリップボードにコピーする</source>
        <translation>Copy the SPICE model card (the .model line) to the clipboard</translation>
    </message>
    <message>
        <source>数値解から抽出した ngspice のダイオードのモデルカード。選択してコピーできる</source>
        <translation>The ngspice diode model card extracted from the numerical solutions; it can be selected and copied</translation>
    </message>
    <message>
        <source>計算を押すと、その接合の SPICE モデルカードを数値解から抽出し、ngspice で確かめてここに示す。</source>
        <translation>Press Calculate: the junction&apos;s SPICE model card is extracted from its numerical solutions, checked in ngspice and shown here.</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の接合のモデルカード（両側とも長い中性領域、空乏層内の再結合あり）。IS と N は理想領域 %4 〜 %5 V の当てはめ、TT は C_d/g_d（長い中性領域では τ/2）。</source>
        <translation>Model card of the junction of Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² (long neutral regions on both sides, recombination in the depletion region). IS and N are fitted over the ideal region %4 to %5 V; TT is C_d/g_d (τ/2 for long neutral regions).</translation>
    </message>
    <message>
        <source>ngspice で確かめられませんでした。カードは数値解だけから求めています: %1</source>
        <translation>Could not check with ngspice; the card comes from the numerical solutions alone: %1</translation>
    </message>
    <message>
        <source>数値の過渡解析が解けないため、蓄積時間は比べられません: %1</source>
        <translation>The numerical transient could not be solved, so the storage times are not compared: %1</translation>
    </message>
    <message>
        <source>回路モデルを抽出できません: %1</source>
        <translation>Cannot extract the circuit model: %1</translation>
    </message>
    <message>
        <source>表示中のカードとグラフは前の入力のものです。</source>
        <translation>The card and charts shown are those of the previous inputs.</translation>
    </message>
    <message>
        <source>降伏の掃引が収束しないため、カードに BV と IBV はありません: %1</source>
        <translation>The breakdown sweep does not converge, so the card has no BV and IBV: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>余分な引数です: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>--language は en か ja です: %1</source>
        <translation>--language is en or ja: %1</translation>
    </message>
    <message>
        <source>--values か --export DIR を指定してください</source>
        <translation>Give --values or --export DIR</translation>
    </message>
    <message>
        <source>--format は --export と共に指定してください</source>
        <translation>--format goes with --export</translation>
    </message>
    <message>
        <source>--export のフォルダが空です</source>
        <translation>The folder of --export is empty</translation>
    </message>
    <message>
        <source>--format は png, svg, pdf のいずれかです: %1</source>
        <translation>--format is one of png, svg, pdf: %1</translation>
    </message>
    <message>
        <source>Ctrl+S と同じもの (CSV、画像、values.txt) を DIR に保存する</source>
        <translation>save what Ctrl+S saves (CSV, images, values.txt) into DIR</translation>
    </message>
    <message>
        <source>画像の形式: png (既定)、svg、pdf</source>
        <translation>image format: png (default), svg, pdf</translation>
    </message>
    <message>
        <source>この説明を表示する</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>バージョンを表示する</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>表示の言語: en (英語) または ja (日本語)</source>
        <translation>language of the texts: en (English) or ja (Japanese)</translation>
    </message>
    <message>
        <source>ドナー密度</source>
        <translation>donor density</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>acceptor density</translation>
    </message>
    <message>
        <source>接合面積</source>
        <translation>junction area</translation>
    </message>
    <message>
        <source>印加電圧</source>
        <translation>applied voltage</translation>
    </message>
    <message>
        <source>%1 [%2] の入力 (既定 %3)</source>
        <translation>%1 [%2] (default %3)</translation>
    </message>
    <message>
        <source>--length-p, --length-n, --ideal-depletion は --solve と共に指定してください</source>
        <translation>--length-p, --length-n and --ideal-depletion go with --solve</translation>
    </message>
    <message>
        <source>--%1 は数 [µm] です: %2</source>
        <translation>--%1 is a number [µm]: %2</translation>
    </message>
    <message>
        <source>材料: si (既定)、ge、gaas</source>
        <translation>material: si (default), ge, gaas</translation>
    </message>
    <message>
        <source>温度 [K] (77 〜 500、既定 300)</source>
        <translation>temperature [K] (77 to 500, default 300)</translation>
    </message>
    <message>
        <source>表示される数値をすべて「キー&lt;TAB&gt;テキスト&lt;TAB&gt;単位」で出力する</source>
        <translation>print every value shown as &quot;key&lt;TAB&gt;text&lt;TAB&gt;unit&quot;</translation>
    </message>
    <message>
        <source>ドリフト拡散方程式も解く (印加電圧は理想ダイオードの上限を超えて %1 V まで): --values に numerical_current、ideality_factor、numerical_bias、--export に numerical-current-voltage.csv と numerical-profiles.csv</source>
        <translation>also solve the drift-diffusion equations (at the bias typed, past the ideal diode&apos;s limit up to %1 V): numerical_current, ideality_factor and numerical_bias in --values, numerical-current-voltage.csv and numerical-profiles.csv in --export</translation>
    </message>
    <message>
        <source>--solve の p 領域の長さ [µm] (既定 5 Ln)</source>
        <translation>length of the p region for --solve [µm] (default 5 Ln)</translation>
    </message>
    <message>
        <source>--solve の n 領域の長さ [µm] (既定 5 Lp)</source>
        <translation>length of the n region for --solve [µm] (default 5 Lp)</translation>
    </message>
    <message>
        <source>--solve で空乏層 (-xp … xn) 内の再結合を止める</source>
        <translation>switch off recombination inside the depletion region (-xp … xn) for --solve</translation>
    </message>
    <message>
        <source>--%1: 「%2」は範囲外のため %3 を使いました
</source>
        <translation>--%1: &quot;%2&quot; is out of range, so %3 was used
</translation>
    </message>
    <message>
        <source>pn 接合ダイオードを一度計算し、数値を表示するか、グラフとデータをフォルダに保存します。
引数なしで、または --scale と --language だけで起動するとウィンドウが開きます。</source>
        <translation>Calculates a pn-junction diode once and prints the values, or saves the charts and data into a folder.
Started without arguments, or with only --scale and --language, it opens the window.</translation>
    </message>
    <message>
        <source>--scale はウィンドウの表示倍率です。--values や --export とは使えません</source>
        <translation>--scale is the window&apos;s scale; it cannot be used with --values or --export</translation>
    </message>
    <message>
        <source>ウィンドウの表示倍率 (%1〜%2)。単独で、または --language と共に指定するとウィンドウが開きます</source>
        <translation>the window&apos;s scale (%1 to %2); alone or with --language, it opens the window</translation>
    </message>
    <message>
        <source>--frequency は --ac と共に指定してください</source>
        <translation>--frequency must be given with --ac</translation>
    </message>
    <message>
        <source>--frequency は正の数 [Hz] です: %1</source>
        <translation>--frequency is a positive number [Hz]: %1</translation>
    </message>
    <message>
        <source>小信号解析: --values に ac_capacitance と ac_conductance、--export に capacitance-voltage-numerical.csv、admittance-frequency.csv、doping-profile.csv</source>
        <translation>small-signal analysis: ac_capacitance and ac_conductance in --values, capacitance-voltage-numerical.csv, admittance-frequency.csv and doping-profile.csv in --export</translation>
    </message>
    <message>
        <source>--ac の周波数 [Hz] (既定 1000)</source>
        <translation>frequency of --ac [Hz] (default 1000)</translation>
    </message>
    <message>
        <source>--solve: 数値解は %1 V で解きました（理想ダイオードは %2 V まで）
</source>
        <translation>--solve: solved at %1 V (the ideal diode goes up to %2 V)
</translation>
    </message>
    <message>
        <source>--%1 は --light と共に指定してください</source>
        <translation>--%1 needs --light</translation>
    </message>
    <message>
        <source>--power は単色光 (--light に波長) と共に指定してください</source>
        <translation>--power needs monochromatic light (a wavelength for --light)</translation>
    </message>
    <message>
        <source>--suns は --light am1.5g と共に指定してください</source>
        <translation>--suns needs --light am1.5g</translation>
    </message>
    <message>
        <source>--lit-side は p か n です: %1</source>
        <translation>--lit-side is p or n: %1</translation>
    </message>
    <message>
        <source>光を当てる: am1.5g か波長 [nm]。--values に short_circuit_current などの太陽電池の値、--export に light-current-voltage.csv、quantum-efficiency.csv、generation.csv</source>
        <translation>light on the junction: am1.5g or a wavelength [nm]; --values adds the solar cell&apos;s numbers (short_circuit_current and more), --export light-current-voltage.csv, quantum-efficiency.csv and generation.csv</translation>
    </message>
    <message>
        <source>AM1.5G の強さ [太陽の数] (既定 1、1000 W/m²)</source>
        <translation>AM1.5G intensity [suns] (default 1, 1000 W/m²)</translation>
    </message>
    <message>
        <source>単色光の強さ [W/m²] (既定 100)</source>
        <translation>monochromatic power density [W/m²] (default 100)</translation>
    </message>
    <message>
        <source>光が入る側: p (既定) か n</source>
        <translation>side the light enters: p (default) or n</translation>
    </message>
    <message>
        <source>光が入る面の反射率 0 … 1 (既定 0)</source>
        <translation>reflectance of the lit face, 0 … 1 (default 0)</translation>
    </message>
    <message>
        <source>p 側の電極の表面再結合速度 [cm/s] (既定 inf: オーム性電極)</source>
        <translation>surface recombination velocity at the p contact [cm/s] (default inf: ohmic contact)</translation>
    </message>
    <message>
        <source>n 側の電極の表面再結合速度 [cm/s] (既定 inf: オーム性電極)</source>
        <translation>surface recombination velocity at the n contact [cm/s] (default inf: ohmic contact)</translation>
    </message>
    <message>
        <source>--%1 は数です: %2</source>
        <translation>--%1 takes a number: %2</translation>
    </message>
    <message>
        <source>--light は am1.5g か波長 [nm] です: %1</source>
        <translation>--light is am1.5g or a wavelength [nm]: %1</translation>
    </message>
    <message>
        <source>--solve の物理モデル: textbook (既定、教科書の定数) または physical (すべて)。物理モデルではドナー・アクセプタ密度を 1E20 cm^-3 まで使います</source>
        <translation>physical models of --solve: textbook (default, the textbook&apos;s constants) or physical (all of them). With physical models the donor and acceptor densities are taken up to 1E20 cm^-3</translation>
    </message>
    <message>
        <source>移動度: constant (表の値) または doping (不純物密度と温度から)</source>
        <translation>mobility: constant (the table&apos;s) or doping (from the impurity density and the temperature)</translation>
    </message>
    <message>
        <source>SRH 寿命: constant (一定) または doping (不純物密度から、シリコン)</source>
        <translation>SRH lifetime: constant or doping (from the impurity density, silicon)</translation>
    </message>
    <message>
        <source>オージェ再結合を加える</source>
        <translation>add Auger recombination</translation>
    </message>
    <message>
        <source>高濃度ドーピングによるバンドギャップの縮小</source>
        <translation>band-gap narrowing by heavy doping</translation>
    </message>
    <message>
        <source>不純物の不完全イオン化 (キャリアの凍結)</source>
        <translation>incomplete ionisation of the dopants (carrier freeze-out)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計 (縮退)</source>
        <translation>Fermi–Dirac statistics (degeneracy)</translation>
    </message>
    <message>
        <source>電界による移動度の低下 (速度飽和、シリコン)</source>
        <translation>field-dependent mobility (velocity saturation, silicon)</translation>
    </message>
    <message>
        <source>電子の寿命 τn [s] (拡散長から決まる値の代わりに)</source>
        <translation>electron lifetime τn [s] (in place of the one the diffusion length implies)</translation>
    </message>
    <message>
        <source>正孔の寿命 τp [s]</source>
        <translation>hole lifetime τp [s]</translation>
    </message>
    <message>
        <source>ドナーの種類: P, As, Sb (Si, Ge)、Si (GaAs)</source>
        <translation>donor species: P, As, Sb (Si, Ge), Si (GaAs)</translation>
    </message>
    <message>
        <source>アクセプタの種類: B, Al, Ga (Si, Ge)、Be, Zn, C (GaAs)</source>
        <translation>acceptor species: B, Al, Ga (Si, Ge), Be, Zn, C (GaAs)</translation>
    </message>
    <message>
        <source> (密度の範囲は物理モデルで %1 〜 %2 cm^-3)</source>
        <translation> (the density range with the physical models is %1 to %2 cm^-3)</translation>
    </message>
    <message>
        <source> (密度の範囲は教科書モデルで %1 〜 %2 cm^-3、物理モデル (--models physical) では %3 まで)</source>
        <translation> (the density range with the textbook model is %1 to %2 cm^-3, with the physical models (--models physical) up to %3)</translation>
    </message>
    <message>
        <source>--%1 は --breakdown と共に指定してください</source>
        <translation>--%1 goes with --breakdown</translation>
    </message>
    <message>
        <source>--breakdown: 温度係数の 2 回目の掃引 (10 K 離れた温度) が収束しないため、breakdown_temperature_coefficient は NAN です: %1
</source>
        <translation>--breakdown: the temperature coefficient&apos;s second sweep (10 K apart) does not converge, so breakdown_temperature_coefficient is NAN: %1
</translation>
    </message>
    <message>
        <source>逆方向に降伏まで掃引する: --values に breakdown_voltage などの降伏の値、--export に breakdown.csv と breakdown-voltage-doping.csv</source>
        <translation>Sweep the reverse bias to breakdown: --values gains the breakdown values such as breakdown_voltage, --export writes breakdown.csv and breakdown-voltage-doping.csv</translation>
    </message>
    <message>
        <source>--breakdown でインパクトイオン化を止める</source>
        <translation>Switch impact ionisation off in --breakdown</translation>
    </message>
    <message>
        <source>--breakdown でバンド間トンネルを止める</source>
        <translation>Switch band-to-band tunnelling off in --breakdown</translation>
    </message>
    <message>
        <source>--%1 は --transient と共に指定してください</source>
        <translation>--%1 goes with --transient</translation>
    </message>
    <message>
        <source>順方向から逆方向への切り替えの過渡解析: --values に storage_time などの値、--export に switching.csv</source>
        <translation>switching transient from forward to reverse: --values adds storage_time and the other switching values, --export writes switching.csv</translation>
    </message>
    <message>
        <source>--transient の切り替え前の電源電圧 [V] (既定 1)</source>
        <translation>source voltage before the switch of --transient [V] (default 1)</translation>
    </message>
    <message>
        <source>--transient の切り替え後の電源電圧 [V] (既定 -1)</source>
        <translation>source voltage after the switch of --transient [V] (default -1)</translation>
    </message>
    <message>
        <source>--spice-model のファイル名が空です</source>
        <translation>The file name of --spice-model is empty</translation>
    </message>
    <message>
        <source>--spice: 数値の過渡解析が解けないため、蓄積時間の誤差は NAN です: %1
</source>
        <translation>--spice: the numerical transient could not be solved, so the storage time error is NAN: %1
</translation>
    </message>
    <message>
        <source>--spice: ngspice で確かめられませんでした (カードは出力します): %1
</source>
        <translation>--spice: could not check with ngspice (the card is still given): %1
</translation>
    </message>
    <message>
        <source>回路モデル: --values に SPICE モデルカードの spice_is などと、ngspice との誤差 spice_fit_*</source>
        <translation>circuit model: --values gains the SPICE model card (spice_is and more) and the errors against ngspice (spice_fit_*)</translation>
    </message>
    <message>
        <source>数値解から抽出した SPICE モデルカード (.model) を FILE に書く</source>
        <translation>write the SPICE model card (.model) extracted from the numerical solutions to FILE</translation>
    </message>
    <message>
        <source>--spice: 降伏の掃引が収束しないため、カードに BV と IBV はありません: %1
</source>
        <translation>--spice: the breakdown sweep does not converge, so the card has no BV and IBV: %1
</translation>
    </message>
    <message>
        <source>--transient の直列抵抗 [Ω] (既定 1000)</source>
        <translation>series resistance of --transient [Ω] (default 1000)</translation>
    </message>
</context>
<context>
    <name>ConditionsLink</name>
    <message>
        <source>条件...</source>
        <translation>Conditions...</translation>
    </message>
</context>
<context>
    <name>ConditionsOnWindow</name>
    <message>
        <source>%1半導体</source>
        <translation>%1 semiconductor</translation>
    </message>
</context>
<context>
    <name>DepletionEdgeNote</name>
    <message>
        <source>空乏層の端がグラフの範囲外です</source>
        <translation>The edge of the depletion region lies outside the chart</translation>
    </message>
</context>
<context>
    <name>DirectCurrentPage</name>
    <message>
        <source>直流</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>数値解の条件</source>
        <translation>Numerical solution settings</translation>
    </message>
    <message>
        <source>空乏層内の再結合</source>
        <translation>Recombination in the depletion region</translation>
    </message>
    <message>
        <source>外すと空乏近似の空乏層（−xp … xn）の中では再結合も生成も起こらない: 理想ダイオードの極限</source>
        <translation>Unchecked: no recombination or generation inside the depletion region of the depletion approximation (−xp … xn): the ideal-diode limit</translation>
    </message>
    <message>
        <source>p 側の長さ Wp [µm]</source>
        <translation>p-side length Wp [µm]</translation>
    </message>
    <message>
        <source>n 側の長さ Wn [µm]</source>
        <translation>n-side length Wn [µm]</translation>
    </message>
    <message>
        <source>位置のグラフを接触まで表示</source>
        <translation>Show position charts out to the contacts</translation>
    </message>
    <message>
        <source>計算中 %p%</source>
        <translation>Calculating %p%</translation>
    </message>
    <message>
        <source>計算を押すと、その入力の数値解をここに示す。</source>
        <translation>Press Calculate to show the numerical solution for those inputs here.</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V の数値解（メッシュ %5 点）</source>
        <translation>Numerical solution for Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V (mesh of %5 points)</translation>
    </message>
    <message>
        <source>印加電圧 %1 V の数値解が得られません: %2</source>
        <translation>No numerical solution at an applied voltage of %1 V: %2</translation>
    </message>
    <message>
        <source>表示中のグラフと値は前の入力のものです。</source>
        <translation>The charts and values shown are for the previous inputs.</translation>
    </message>
    <message>
        <source>教科書モデル（表の一定の移動度、拡散長から決まる寿命、完全イオン化、ボルツマン統計）</source>
        <translation>Textbook model (the table&apos;s constant mobilities, lifetimes from the diffusion lengths, full ionisation, Boltzmann statistics)</translation>
    </message>
    <message>
        <source>移動度（不純物密度と温度）</source>
        <translation>mobility (doping and temperature)</translation>
    </message>
    <message>
        <source>SRH 寿命（不純物密度）</source>
        <translation>SRH lifetime (doping)</translation>
    </message>
    <message>
        <source>オージェ再結合</source>
        <translation>Auger recombination</translation>
    </message>
    <message>
        <source>バンドギャップの縮小</source>
        <translation>band-gap narrowing</translation>
    </message>
    <message>
        <source>不完全イオン化 (%1, %2)</source>
        <translation>incomplete ionisation (%1, %2)</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計</source>
        <translation>Fermi–Dirac statistics</translation>
    </message>
    <message>
        <source>速度飽和</source>
        <translation>velocity saturation</translation>
    </message>
    <message>
        <source>τn = %1 s, τp = %2 s, Ln = %3 µm, Lp = %4 µm</source>
        <translation>τn = %1 s, τp = %2 s, Ln = %3 µm, Lp = %4 µm</translation>
    </message>
    <message>
        <source>教科書モデル、寿命を指定: %1</source>
        <translation>Textbook model with given lifetimes: %1</translation>
    </message>
    <message>
        <source>物理モデル: %1。%2</source>
        <translation>Physical models: %1. %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>検索 (例: Ctrl+D、空乏層、範囲)</source>
        <translation>Search (e.g. Ctrl+D, depletion, range)</translation>
    </message>
    <message>
        <source>見つかりません</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>%1 節</source>
        <translation>%1 sections</translation>
    </message>
</context>
<context>
    <name>InputTips</name>
    <message>
        <source>↑ / ↓: 1, 2, 5 × 10^n の次の値へ (例 %1)
Shift + ↑ / ↓: 10 倍 / 10 分の 1
マウスホイール: 1 目盛りで 1 段 (Shift で 10 倍)
どのキーでもすぐに計算します。</source>
        <translation>↑ / ↓: to the next value along 1, 2, 5 × 10^n (e.g. %1)
Shift + ↑ / ↓: ten times larger / smaller
Mouse wheel: one step per notch (with Shift a decade)
Each step calculates at once.</translation>
    </message>
    <message>
        <source>範囲 %1 〜 %2 cm^-3 (範囲外の値は端の値で計算し、欄に書き戻します)</source>
        <translation>Range %1 to %2 cm^-3 (a value outside is computed at the end of the range and written back)</translation>
    </message>
    <message>
        <source>ドナー密度 Nd (n 側) [cm^-3]</source>
        <translation>Donor density Nd (n side) [cm^-3]</translation>
    </message>
    <message>
        <source>アクセプタ密度 Na (p 側) [cm^-3]</source>
        <translation>Acceptor density Na (p side) [cm^-3]</translation>
    </message>
    <message>
        <source>接合面積 A [mm^2]</source>
        <translation>Junction area A [mm^2]</translation>
    </message>
    <message>
        <source>範囲 %1 〜 %2 mm^2 (範囲外の値は端の値で計算し、欄に書き戻します)</source>
        <translation>Range %1 to %2 mm^2 (a value outside is computed at the end of the range and written back)</translation>
    </message>
    <message>
        <source>印加電圧 V [V] (p 側が + の向きが順方向)</source>
        <translation>Applied voltage V [V] (forward with the positive side on p)</translation>
    </message>
    <message>
        <source>範囲 %1 V 〜 上限: 拡散電位 Vbi を 0.01 V 単位に切り下げた値 (Vbi より下)</source>
        <translation>Range %1 V up to the limit: the diffusion potential Vbi cut down to whole hundredths of a volt (below Vbi)</translation>
    </message>
    <message>
        <source>↑ / ↓: ±0.01 V (0.01 V の倍数へ)
Shift + ↑ / ↓: ±0.1 V (いまの値から)
マウスホイール: 1 目盛りで 1 段 (Shift で ±0.1 V)
どのキーでもすぐに計算します。</source>
        <translation>↑ / ↓: ±0.01 V (to the next whole hundredth)
Shift + ↑ / ↓: ±0.1 V (from the value as it stands)
Mouse wheel: one step per notch (with Shift ±0.1 V)
Each step calculates at once.</translation>
    </message>
</context>
<context>
    <name>JunctionDetails</name>
    <message>
        <source>接合の詳細...</source>
        <translation>Junction details...</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>言語の設定を %1 に書き込めません: 書き込みが許されていないか、フォルダを作れません</source>
        <translation>Cannot write the language setting to %1: writing is not allowed or the folder cannot be made</translation>
    </message>
    <message>
        <source>翻訳ファイルとして読めません</source>
        <translation>not a translation file</translation>
    </message>
    <message>
        <source>ファイルがありません</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>翻訳 %1 を読み込めません: %2</source>
        <translation>Cannot load the translation %1: %2</translation>
    </message>
</context>
<context>
    <name>LightPage</name>
    <message>
        <source>光</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>光の条件</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>スペクトル</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <source>AM1.5G（太陽光）</source>
        <translation>AM1.5G (sunlight)</translation>
    </message>
    <message>
        <source>単色光</source>
        <translation>Monochromatic</translation>
    </message>
    <message>
        <source>AM1.5G: ASTM G173-03 の地上の太陽光 (1000 W/m²)。単色光: 一つの波長の光</source>
        <translation>AM1.5G: the terrestrial sunlight of ASTM G173-03 (1000 W/m²). Monochromatic: light of one wavelength</translation>
    </message>
    <message>
        <source>強さ [太陽の数]</source>
        <translation>Intensity [suns]</translation>
    </message>
    <message>
        <source>AM1.5G の強さ。1 が 1000 W/m²</source>
        <translation>The intensity of AM1.5G; 1 is 1000 W/m²</translation>
    </message>
    <message>
        <source>波長 λ</source>
        <translation>Wavelength λ</translation>
    </message>
    <message>
        <source>単色光の波長。吸収係数の表の範囲の中で</source>
        <translation>The wavelength of the monochromatic light, within the range of the absorption table</translation>
    </message>
    <message>
        <source>強さ</source>
        <translation>Power density</translation>
    </message>
    <message>
        <source>単色光の強さ（面に入る前、反射の前）</source>
        <translation>The power density of the monochromatic light (incident, before the reflection)</translation>
    </message>
    <message>
        <source>光が入る側</source>
        <translation>Lit side</translation>
    </message>
    <message>
        <source>p 側の電極</source>
        <translation>p-side contact</translation>
    </message>
    <message>
        <source>n 側の電極</source>
        <translation>n-side contact</translation>
    </message>
    <message>
        <source>反射率 R</source>
        <translation>Reflectance R</translation>
    </message>
    <message>
        <source>光が入る面の反射率。裏面では反射しない</source>
        <translation>The reflectance of the lit face; the back face reflects nothing</translation>
    </message>
    <message>
        <source>p 側: オーム性電極 (S = ∞)</source>
        <translation>p side: ohmic contact (S = ∞)</translation>
    </message>
    <message>
        <source>n 側: オーム性電極 (S = ∞)</source>
        <translation>n side: ohmic contact (S = ∞)</translation>
    </message>
    <message>
        <source>電極での少数キャリアの表面再結合速度 S。オーム性電極は S = ∞ で、そこに着いた少数キャリアはすべて再結合する。S = 0 の電極は少数キャリアを通さない</source>
        <translation>The surface recombination velocity S of the minority carriers at the contact. The ohmic contact has S = ∞: every minority carrier that reaches it recombines. A contact with S = 0 lets no minority carriers through</translation>
    </message>
    <message>
        <source>p 側の長さ Wp [µm]</source>
        <translation>p-side length Wp [µm]</translation>
    </message>
    <message>
        <source>n 側の長さ Wn [µm]</source>
        <translation>n-side length Wn [µm]</translation>
    </message>
    <message>
        <source>5 拡散長</source>
        <translation>5 diffusion lengths</translation>
    </message>
    <message>
        <source>接合から電極までの長さ。最小の値は少数キャリアの拡散長の 5 倍</source>
        <translation>The length from the junction to the contact; the lowest value means five diffusion lengths of the minority carriers</translation>
    </message>
    <message>
        <source>計算を押すと、その接合に光を当てた太陽電池の特性をここに示す。</source>
        <translation>Press Calculate to see the junction as a solar cell under light here.</translation>
    </message>
    <message>
        <source>AM1.5G の %1 倍</source>
        <translation>%1 × AM1.5G</translation>
    </message>
    <message>
        <source>波長 %1 nm、%2 W/m² の単色光</source>
        <translation>monochromatic light of %1 nm at %2 W/m²</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², Wp = %4 µm, Wn = %5 µm に %6 を %7 側から当てる（反射率 %8）</source>
        <translation>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², Wp = %4 µm, Wn = %5 µm under %6 through the %7 side (reflectance %8)</translation>
    </message>
    <message>
        <source>光のもとの計算ができません: %1</source>
        <translation>The solar cell under light cannot be solved: %1</translation>
    </message>
    <message>
        <source>表示中のグラフと値は前の入力のものです。</source>
        <translation>The charts and values shown are for the previous inputs.</translation>
    </message>
</context>
<context>
    <name>LoadFailurePage</name>
    <message>
        <source>ネットワークにつながっていません</source>
        <translation>Not connected to a network</translation>
    </message>
    <message>
        <source>サーバーの名前が見つかりません</source>
        <translation>The server&apos;s name was not found</translation>
    </message>
    <message>
        <source>サーバーが接続を断りました</source>
        <translation>The server refused the connection</translation>
    </message>
    <message>
        <source>サーバーまで届きません</source>
        <translation>The server cannot be reached</translation>
    </message>
    <message>
        <source>サーバーが時間内に応えませんでした</source>
        <translation>The server did not answer in time</translation>
    </message>
    <message>
        <source>接続が途中で切れました</source>
        <translation>The connection was cut off</translation>
    </message>
    <message>
        <source>サーバーに接続できません</source>
        <translation>Cannot connect to the server</translation>
    </message>
    <message>
        <source>プロキシサーバーに接続できません</source>
        <translation>Cannot connect to the proxy server</translation>
    </message>
    <message>
        <source>サーバーから何も返ってきませんでした</source>
        <translation>The server sent nothing back</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>サーバーの証明書を確かめられません（%1）</source>
        <translation>The server&apos;s certificate cannot be verified (%1)</translation>
    </message>
    <message>
        <source>読み込めませんでした（%1）</source>
        <translation>Could not load (%1)</translation>
    </message>
    <message>
        <source>ページを表示できません</source>
        <translation>The page cannot be shown</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>en</translation>
    </message>
    <message>
        <source>アドレス:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>理由:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>もう一度読み込む</source>
        <translation>Load again</translation>
    </message>
</context>
<context>
    <name>Materials</name>
    <message>
        <source>ゲルマニウム</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>ヒ化ガリウム</source>
        <translation>Gallium arsenide</translation>
    </message>
    <message>
        <source>シリコン</source>
        <translation>Silicon</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>LAPACK を読み込めません: %1</source>
        <translation>Cannot load LAPACK: %1</translation>
    </message>
    <message>
        <source>libjpeg を読み込めません: %1</source>
        <translation>Cannot load libjpeg: %1</translation>
    </message>
    <message>
        <source>周波数 %1 Hz の小信号の連立方程式が特異で解けません</source>
        <translation>The small-signal equations at %1 Hz are singular and cannot be solved</translation>
    </message>
    <message>
        <source>接合の両側の長さは、それぞれのデバイ長の 5 倍以上にしてください: %1</source>
        <translation>Each side of the junction must be at least five Debye lengths long: %1</translation>
    </message>
    <message>
        <source>過渡解析: 時刻 %1 s で時間刻みが収束しませんでした</source>
        <translation>Transient: the time step at %1 s did not converge</translation>
    </message>
    <message>
        <source>直列抵抗は正の有限な値です</source>
        <translation>The series resistance must be positive and finite</translation>
    </message>
    <message>
        <source>電源電圧が数値ではありません</source>
        <translation>The source voltage is not a number</translation>
    </message>
    <message>
        <source>過渡解析: 時間刻みがありません</source>
        <translation>Transient: no time steps</translation>
    </message>
    <message>
        <source>反射率は 0 から 1 の間にしてください: %1</source>
        <translation>The reflectance must lie between 0 and 1: %1</translation>
    </message>
    <message>
        <source>太陽の数は 0 以上の有限な値にしてください: %1</source>
        <translation>The number of suns must be finite and not negative: %1</translation>
    </message>
    <message>
        <source>光の強さは 0 以上の有限な値にしてください: %1</source>
        <translation>The light&apos;s power must be finite and not negative: %1</translation>
    </message>
    <message>
        <source>波長は正の有限な値にしてください: %1</source>
        <translation>The wavelength must be positive and finite: %1</translation>
    </message>
    <message>
        <source>波長が吸収係数の表の範囲の外です: %1</source>
        <translation>The wavelength lies outside the absorption table: %1</translation>
    </message>
    <message>
        <source>寿命は正の有限な時間 [s] です: %1</source>
        <translation>A lifetime is a positive, finite time [s]: %1</translation>
    </message>
    <message>
        <source>この材料にない不純物の種類です: %1</source>
        <translation>This material has no dopant of that kind: %1</translation>
    </message>
    <message>
        <source>電界による移動度の低下はシリコンにだけあります: %1</source>
        <translation>Field-dependent mobility is available for silicon only: %1</translation>
    </message>
    <message>
        <source>--models は textbook か physical です: %1</source>
        <translation>--models is textbook or physical: %1</translation>
    </message>
    <message>
        <source>--mobility は constant か doping です: %1</source>
        <translation>--mobility is constant or doping: %1</translation>
    </message>
    <message>
        <source>--lifetime-model は constant か doping です: %1</source>
        <translation>--lifetime-model is constant or doping: %1</translation>
    </message>
    <message>
        <source>ドナー密度が正の有限な値ではありません</source>
        <translation>The donor density is not a positive finite value</translation>
    </message>
    <message>
        <source>アクセプタ密度が正の有限な値ではありません</source>
        <translation>The acceptor density is not a positive finite value</translation>
    </message>
    <message>
        <source>接合面積が正の有限な値ではありません</source>
        <translation>The junction area is not a positive finite value</translation>
    </message>
    <message>
        <source>p 領域の長さが正の有限な値ではありません</source>
        <translation>The length of the p region is not a positive finite value</translation>
    </message>
    <message>
        <source>n 領域の長さが正の有限な値ではありません</source>
        <translation>The length of the n region is not a positive finite value</translation>
    </message>
    <message>
        <source>電圧の刻みが正の有限な値ではありません</source>
        <translation>The voltage step is not a positive finite value</translation>
    </message>
    <message>
        <source>表面再結合速度が 0 以上の値ではありません</source>
        <translation>A surface recombination velocity is not zero or more</translation>
    </message>
    <message>
        <source>ドリフト拡散計算の設定が範囲外です</source>
        <translation>The settings of the drift-diffusion calculation are out of range</translation>
    </message>
    <message>
        <source>ドリフト拡散方程式の解が印加電圧 %1 V で収束しません (残差 %2)</source>
        <translation>The solution of the drift-diffusion equations does not converge at the bias %1 V (residual %2)</translation>
    </message>
    <message>
        <source>印加電圧が数値ではありません</source>
        <translation>The bias is not a number</translation>
    </message>
    <message>
        <source>材料は si, ge, gaas のいずれかです: &apos;%1&apos;</source>
        <translation>The material is one of si, ge, gaas: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>直列抵抗は 0 より大きく %1 Ω 以下です: %2</source>
        <translation>The series resistance must be above 0 and at most %1 Ω: %2</translation>
    </message>
    <message>
        <source>切り替え前後の電源電圧が同じです: %1 V</source>
        <translation>The source voltage is the same before and after the switch: %1 V</translation>
    </message>
    <message>
        <source>空乏層容量の当てはめには 3 点以上が要ります</source>
        <translation>The depletion capacitance fit needs three points or more</translation>
    </message>
    <message>
        <source>空乏層容量が正ではないため当てはめられません</source>
        <translation>The depletion capacitance is not positive, so it cannot be fitted</translation>
    </message>
    <message>
        <source>ngspice の出力 %1 の列の数が違います</source>
        <translation>ngspice&apos;s output %1 has the wrong number of columns</translation>
    </message>
    <message>
        <source>ngspice の出力 %1 が空です</source>
        <translation>ngspice&apos;s output %1 is empty</translation>
    </message>
    <message>
        <source>ngspice の出力 %1 の行が足りません</source>
        <translation>ngspice&apos;s output %1 has too few rows</translation>
    </message>
    <message>
        <source>XTI を求める温度がありません</source>
        <translation>There is no temperature to fit XTI at</translation>
    </message>
    <message>
        <source>順方向の容量がないため TT を求められません</source>
        <translation>There is no forward capacitance, so TT cannot be fitted</translation>
    </message>
    <message>
        <source>回路シミュレータ %1 が PATH に見つかりません (Debian パッケージ ngspice)</source>
        <translation>The circuit simulator %1 is not on PATH (Debian package ngspice)</translation>
    </message>
    <message>
        <source>ngspice の一時フォルダを作れません: %1</source>
        <translation>Cannot make ngspice&apos;s temporary folder: %1</translation>
    </message>
    <message>
        <source>ngspice のネットリストを書けません: %1</source>
        <translation>Cannot write ngspice&apos;s netlist: %1</translation>
    </message>
    <message>
        <source>ngspice を起動できません: %1</source>
        <translation>Cannot start ngspice: %1</translation>
    </message>
    <message>
        <source>ngspice が %1 秒で終わらないため止めました</source>
        <translation>ngspice did not finish within %1 s and was stopped</translation>
    </message>
    <message>
        <source>ngspice が失敗しました: %1</source>
        <translation>ngspice failed: %1</translation>
    </message>
    <message>
        <source>ngspice が %1 を書きませんでした: %2</source>
        <translation>ngspice did not write %1: %2</translation>
    </message>
    <message>
        <source>順方向電流の点が 3 つに満たないため、IS と N を求められません</source>
        <translation>Fewer than three forward currents, so IS and N cannot be fitted</translation>
    </message>
    <message>
        <source>--%1 は数です: &apos;%2&apos;</source>
        <translation>--%1 takes a number: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>過渡解析: 長い方の寿命の %1 倍 (%2 s) を過ぎても電流 %3 A が定常値 %4 A に落ち着きませんでした</source>
        <translation>Transient: after %1 times the longer lifetime (%2 s) the current %3 A has not settled to its steady value %4 A</translation>
    </message>
</context>
<context>
    <name>ModelsGroup</name>
    <message>
        <source>物理モデル</source>
        <translation>Physical models</translation>
    </message>
    <message>
        <source>教科書</source>
        <translation>Textbook</translation>
    </message>
    <message>
        <source>表の一定の移動度と拡散長から決まる寿命、完全イオン化、ボルツマン統計</source>
        <translation>The table&apos;s constant mobilities and the lifetimes the diffusion lengths imply, full ionisation, Boltzmann statistics</translation>
    </message>
    <message>
        <source>物理</source>
        <translation>Physical</translation>
    </message>
    <message>
        <source>下のモデルをすべて使う。ドナー・アクセプタ密度は 1E20 cm^-3 まで</source>
        <translation>All the models below; donor and acceptor densities up to 1E20 cm^-3</translation>
    </message>
    <message>
        <source>個別</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>不純物密度と温度による移動度</source>
        <translation>Mobility from doping and temperature</translation>
    </message>
    <message>
        <source>不純物密度による SRH 寿命 (Si)</source>
        <translation>SRH lifetime from doping (Si)</translation>
    </message>
    <message>
        <source>オージェ再結合</source>
        <translation>Auger recombination</translation>
    </message>
    <message>
        <source>バンドギャップの縮小</source>
        <translation>Band-gap narrowing</translation>
    </message>
    <message>
        <source>不完全イオン化</source>
        <translation>Incomplete ionisation</translation>
    </message>
    <message>
        <source>フェルミ・ディラック統計</source>
        <translation>Fermi–Dirac statistics</translation>
    </message>
    <message>
        <source>電界による移動度の低下 (Si)</source>
        <translation>Field-dependent mobility (Si)</translation>
    </message>
    <message>
        <source>ドナー、アクセプタ</source>
        <translation>Dopants</translation>
    </message>
    <message>
        <source>不完全イオン化のドナーの種類とそのイオン化エネルギー</source>
        <translation>The donor species of the incomplete ionisation and its ionisation energy</translation>
    </message>
    <message>
        <source>不完全イオン化のアクセプタの種類とそのイオン化エネルギー</source>
        <translation>The acceptor species of the incomplete ionisation and its ionisation energy</translation>
    </message>
    <message>
        <source>拡散長から</source>
        <translation>from the diffusion length</translation>
    </message>
</context>
<context>
    <name>Notes</name>
    <message>
        <source>ドーパントの一部がイオン化していません（キャリアの凍結、フリーズアウト）。このモデルはすべてイオン化しているとして計算しています。</source>
        <translation>Part of the dopants is not ionised (carrier freeze-out). The model calculates as if all of them were.</translation>
    </message>
    <message>
        <source>真性キャリア密度が薄い側の不純物密度の 1/10 を超え、接合は真性に近い状態です。</source>
        <translation>The intrinsic carrier density exceeds 1/10 of the doping on the lighter side; the junction is nearly intrinsic.</translation>
    </message>
    <message>
        <source>両側とも空乏層が接触まで届いています（リーチスルー）: 長さ Wp, Wn がこの電圧での空乏層幅 xp, xn より短く、理想ダイオードの式は成り立ちません。</source>
        <translation>The depletion region reaches both contacts (reach-through): the lengths Wp and Wn are shorter than the depletion widths xp and xn at this bias, and the ideal-diode formulas do not hold.</translation>
    </message>
    <message>
        <source>p 側の空乏層が接触まで届いています（リーチスルー）: 長さ Wp がこの電圧での空乏層幅 xp より短く、理想ダイオードの式は成り立ちません。</source>
        <translation>The depletion region reaches the p-side contact (reach-through): the length Wp is shorter than the depletion width xp at this bias, and the ideal-diode formulas do not hold.</translation>
    </message>
    <message>
        <source>n 側の空乏層が接触まで届いています（リーチスルー）: 長さ Wn がこの電圧での空乏層幅 xn より短く、理想ダイオードの式は成り立ちません。</source>
        <translation>The depletion region reaches the n-side contact (reach-through): the length Wn is shorter than the depletion width xn at this bias, and the ideal-diode formulas do not hold.</translation>
    </message>
    <message>
        <source>理想ダイオードの曲線は教科書の定数によるもので、1E18 cm^-3 を超える密度ではその定数（一定の移動度と寿命、バンドギャップ、ボルツマン統計）が成り立ちません。</source>
        <translation>The ideal diode&apos;s curves use the textbook&apos;s constants, which do not hold for densities above 1E18 cm^-3 (constant mobilities and lifetimes, band gap, Boltzmann statistics).</translation>
    </message>
    <message>
        <source>降伏電圧では空乏層が接触まで届いています（リーチスルー降伏）: 手で決めた長さが降伏時の空乏層幅より短く、降伏電圧はその長さで決まります。</source>
        <translation>At the breakdown voltage the depletion region reaches the contact (reach-through breakdown): a length set by hand is shorter than the depletion width at breakdown, and that length sets the breakdown voltage.</translation>
    </message>
    <message>
        <source>W は多数キャリアの不足から読む: p 側の ∫max(0, 1 − p/Na) dx と n 側の ∫max(0, 1 − n/Nd) dx の和</source>
        <translation>W is read from the missing majority carriers: the sum of ∫max(0, 1 − p/Na) dx on the p side and ∫max(0, 1 − n/Nd) dx on the n side</translation>
    </message>
</context>
<context>
    <name>PictureTips</name>
    <message>
        <source>pn 接合ダイオードに電圧 V をかける回路。p 側を + にする向きが順方向 (V &gt; 0)、逆向きが逆方向 (V &lt; 0) です。</source>
        <translation>The circuit that applies the voltage V to the pn-junction diode. With the positive side on p it is forward (V &gt; 0), the other way round reverse (V &lt; 0).</translation>
    </message>
    <message>
        <source>p 側の空乏層の端 x = −xp での電子 (少数キャリア) の拡散電流。長い中性領域の理想ダイオードの式です。</source>
        <translation>The diffusion current of electrons (the minority carriers) at the p-side edge of the depletion region, x = −xp: the ideal diode with long neutral regions.</translation>
    </message>
    <message>
        <source>n 側の空乏層の端 x = xn での正孔 (少数キャリア) の拡散電流。長い中性領域の理想ダイオードの式です。</source>
        <translation>The diffusion current of holes (the minority carriers) at the n-side edge of the depletion region, x = xn: the ideal diode with long neutral regions.</translation>
    </message>
    <message>
        <source>ダイオードを流れる全電流: 空乏層の中で再結合も生成も起こらないとすると、両端の少数キャリアの拡散電流の和です。</source>
        <translation>The total current through the diode: with neither recombination nor generation in the depletion region, the sum of the minority-carrier diffusion currents at its two edges.</translation>
    </message>
    <message>
        <source>計算すると、ここにこの計算の数値が入ります。</source>
        <translation>After Calculate, the numbers of the calculation stand here.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>印刷を開始できません: %1</source>
        <translation>Cannot start printing: %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>空間電荷</source>
        <translation>Space charge</translation>
    </message>
    <message>
        <source>電界</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>接合容量</source>
        <translation>Junction capacitance</translation>
    </message>
    <message>
        <source>1/Cj²</source>
        <translation>1/Cj²</translation>
    </message>
    <message>
        <source>電圧軸との交点</source>
        <translation>Voltage-axis intercept</translation>
    </message>
    <message>
        <source>すべてをフォルダに保存...</source>
        <translation>Save everything to a folder...</translation>
    </message>
    <message>
        <source>ウィンドウを印刷...</source>
        <translation>Print the window...</translation>
    </message>
    <message>
        <source>数値をすべてコピー</source>
        <translation>Copy all values</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>operating point</translation>
    </message>
</context>
<context>
    <name>RealDiodeCurveTable</name>
    <message>
        <source>電流–電圧特性（対数）</source>
        <translation>Current–voltage characteristic (log)</translation>
    </message>
    <message>
        <source>破線: 理想ダイオード（ショックレーの式）。空乏層内の再結合と生成、中性領域の抵抗、高注入をすべて無視する。
実線: ドリフト拡散方程式の数値解。低い順方向電圧では空乏層内の再結合が電流を増やし、逆方向では空乏層内の生成で電流が飽和しない。高い順方向電圧では高注入と中性領域の抵抗で曲線が寝る。</source>
        <translation>Dashed: ideal diode (Shockley equation). It ignores recombination and generation in the depletion region, the resistance of the neutral regions and high injection.
Solid: numerical solution of the drift–diffusion equations. At low forward voltage, recombination in the depletion region adds to the current; in reverse, generation in the depletion region keeps the current from saturating. At high forward voltage, high injection and the resistance of the neutral regions make the curve bend over.</translation>
    </message>
    <message>
        <source>キャリア密度 n(x), p(x)</source>
        <translation>Carrier density n(x), p(x)</translation>
    </message>
    <message>
        <source>破線: 熱平衡（0 V）の密度。縦の一点鎖線: 空乏近似の空乏層端 −xp と xn。
実線: 印加電圧での数値解。空乏層端は急ではなくデバイ長ほどでなめらかにつながり、順方向では注入された少数キャリアが中性領域で再結合しながら減り、逆方向では接合近くの少数キャリアが引き抜かれる。</source>
        <translation>Dashed: densities in thermal equilibrium (0 V). Vertical dash-dot lines: depletion edges −xp and xn of the depletion approximation.
Solid: numerical solution at the applied voltage. The depletion edges are not abrupt but blend smoothly over about a Debye length; in forward bias the injected minority carriers fall off as they recombine in the neutral regions, and in reverse bias the minority carriers near the junction are drawn out.</translation>
    </message>
    <message>
        <source>バンド図（印加電圧のもと）</source>
        <translation>Band diagram (under applied voltage)</translation>
    </message>
    <message>
        <source>薄い線: 空乏近似の理想バンド図（フェルミ準位は中性領域ごとに一定で、空乏層の中にはない）。
実線: 数値解の Ec, Ev と擬フェルミ準位 Efn, Efp。電圧をかけると二つの擬フェルミ準位が電圧の分だけ分かれ、空乏層内ではほぼ平らで、中性領域で少数キャリアが再結合するにつれて近づく。</source>
        <translation>Thin lines: ideal band diagram of the depletion approximation (the Fermi level is constant in each neutral region and is not drawn inside the depletion region).
Solid: Ec, Ev and the quasi-Fermi levels Efn, Efp of the numerical solution. Under an applied voltage the two quasi-Fermi levels split by that voltage, stay nearly flat in the depletion region and draw together as minority carriers recombine in the neutral regions.</translation>
    </message>
    <message>
        <source>空間電荷 ρ/q（左軸）と電界 E（右軸）</source>
        <translation>Space charge ρ/q (left axis) and field E (right axis)</translation>
    </message>
    <message>
        <source>破線: 空乏近似（空乏層内は多数キャリアが完全になく、外は中性。接合の詳細と同じ曲線）。
実線: 数値解。空乏層端はデバイ長ほどの幅でなめらかにつながるため、電界の最大値と空乏層幅は少し小さい。左の軸が ρ/q、右の軸が E。</source>
        <translation>Dashed: depletion approximation (no majority carriers at all inside the depletion region, neutral outside; the same curves as in Junction details).
Solid: numerical solution. The depletion edges blend smoothly over about a Debye length, so the peak field and the depletion width are slightly smaller. Left axis ρ/q, right axis E.</translation>
    </message>
    <message>
        <source>電流密度 Jn(x), Jp(x) と和</source>
        <translation>Current density Jn(x), Jp(x) and their sum</translation>
    </message>
    <message>
        <source>理想ダイオードは空乏層内で Jn と Jp がそれぞれ一定と仮定する。
数値解: 和 J = Jn + Jp はどこでも同じ（電流の保存）。中性領域では少数キャリアの拡散電流が再結合によって多数キャリアの電流に受け渡され、空乏層内の再結合は空乏層の中でも受け渡しを起こす。</source>
        <translation>The ideal diode assumes that Jn and Jp are each constant in the depletion region.
Numerical solution: the sum J = Jn + Jp is the same everywhere (current conservation). In the neutral regions recombination hands the minority-carrier diffusion current over to the majority-carrier current, and recombination in the depletion region makes this hand-over happen inside the depletion region too.</translation>
    </message>
    <message>
        <source>局所理想係数 n(V) = (1/Vt)·dV/d ln(I/(1 − e^(−V/Vt)))</source>
        <translation>Local ideality factor n(V) = (1/Vt)·dV/d ln(I/(1 − e^(−V/Vt)))</translation>
    </message>
    <message>
        <source>薄い線: n = 1（中性領域の拡散電流だけ、理想ダイオード）と n = 2（空乏層内の再結合電流だけ）。
実線: 数値解の電流から求めた n。1 − e^(−V/Vt) で割って逆方向の分を除くので、理想ダイオードなら 0 V の近くでも 1。再結合が強いのは空乏層のうち n と p が同じほどの狭い帯だけなので、シリコンの既定値では低い電圧で 1.3 ほどの山にとどまって 2 には近づかず、中ほどでは拡散が勝って 1 に近く、高い電圧では高注入と抵抗で大きくなる。温度が低いとき（拡散電流は ni² で、再結合電流は ni でしか減らない）、寿命が短いとき、ヒ化ガリウムのように ni が小さいときは再結合電流が勝ち、n は 2 に近づく。</source>
        <translation>Thin lines: n = 1 (diffusion current of the neutral regions only, ideal diode) and n = 2 (recombination current in the depletion region only).
Solid: n from the current of the numerical solution. Dividing by 1 − e^(−V/Vt) takes off the reverse part, so an ideal diode gives 1 also near 0 V. Recombination is strong only in the narrow band of the depletion region where n and p are alike, so for silicon at the defaults n peaks near 1.3 at low voltage and does not approach 2; in the middle, diffusion wins and it is close to 1; at high voltage, high injection and resistance make it larger. At lower temperature (the diffusion current falls with ni², the recombination current only with ni), with shorter lifetimes, or where ni is small as in gallium arsenide, the recombination current wins and n approaches 2.</translation>
    </message>
    <message>
        <source>|数値解の電流|</source>
        <translation>|numerical current|</translation>
    </message>
    <message>
        <source>|理想ダイオードの電流|</source>
        <translation>|ideal diode current|</translation>
    </message>
    <message>
        <source>動作点 (数値解)</source>
        <translation>operating point (numerical)</translation>
    </message>
    <message>
        <source>動作点 (理想)</source>
        <translation>operating point (ideal)</translation>
    </message>
    <message>
        <source>数値解の局所理想係数</source>
        <translation>numerical local ideality factor</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>operating point</translation>
    </message>
    <message>
        <source>電子密度 n (熱平衡)</source>
        <translation>electron density n (equilibrium)</translation>
    </message>
    <message>
        <source>正孔密度 p (熱平衡)</source>
        <translation>hole density p (equilibrium)</translation>
    </message>
    <message>
        <source>電子密度 n</source>
        <translation>electron density n</translation>
    </message>
    <message>
        <source>正孔密度 p</source>
        <translation>hole density p</translation>
    </message>
    <message>
        <source>空乏層端 −xp (空乏近似)</source>
        <translation>ideal depletion edge −xp</translation>
    </message>
    <message>
        <source>空乏層端 xn (空乏近似)</source>
        <translation>ideal depletion edge xn</translation>
    </message>
    <message>
        <source>伝導帯端 Ec (理想)</source>
        <translation>conduction band edge Ec (ideal)</translation>
    </message>
    <message>
        <source>価電子帯端 Ev (理想)</source>
        <translation>valence band edge Ev (ideal)</translation>
    </message>
    <message>
        <source>フェルミ準位 (n 側, 理想)</source>
        <translation>Fermi level (n side, ideal)</translation>
    </message>
    <message>
        <source>フェルミ準位 (p 側, 理想)</source>
        <translation>Fermi level (p side, ideal)</translation>
    </message>
    <message>
        <source>伝導帯端 Ec</source>
        <translation>conduction band edge Ec</translation>
    </message>
    <message>
        <source>価電子帯端 Ev</source>
        <translation>valence band edge Ev</translation>
    </message>
    <message>
        <source>電子の擬フェルミ準位 Efn</source>
        <translation>electron quasi-Fermi level Efn</translation>
    </message>
    <message>
        <source>正孔の擬フェルミ準位 Efp</source>
        <translation>hole quasi-Fermi level Efp</translation>
    </message>
    <message>
        <source>空間電荷 ρ/q</source>
        <translation>space charge ρ/q</translation>
    </message>
    <message>
        <source>空間電荷 ρ/q (空乏近似)</source>
        <translation>space charge ρ/q (depletion approximation)</translation>
    </message>
    <message>
        <source>電界 E</source>
        <translation>field E</translation>
    </message>
    <message>
        <source>電界 E (空乏近似)</source>
        <translation>field E (depletion approximation)</translation>
    </message>
    <message>
        <source>電子電流 Jn</source>
        <translation>electron current Jn</translation>
    </message>
    <message>
        <source>正孔電流 Jp</source>
        <translation>hole current Jp</translation>
    </message>
    <message>
        <source>全電流 J = Jn + Jp</source>
        <translation>total current J = Jn + Jp</translation>
    </message>
    <message>
        <source>n = 1 (拡散電流だけ)</source>
        <translation>n = 1 (diffusion only)</translation>
    </message>
    <message>
        <source>n = 2 (再結合電流だけ)</source>
        <translation>n = 2 (recombination only)</translation>
    </message>
    <message>
        <source>小信号容量 C–V（設定の周波数で）</source>
        <translation>Small-signal capacitance C–V (at the frequency set)</translation>
    </message>
    <message>
        <source>破線: 理想接合。灰色が空乏近似の空乏層容量 Cj = εA/W（接合の詳細と同じ式）、青緑が長い中性領域の理想ダイオードの拡散容量 Cd = (τn·In + τp·Ip)/(2Vt)、青がその和 Cj + Cd。
実線: ドリフト拡散方程式の小信号解析による容量 C = Im Y/ω。逆方向では空乏層容量に一致し、順方向では注入された少数キャリアの拡散容量が指数関数的に増える。拡散容量は蓄積された少数キャリアの電荷の傾き τ·dI/dV の半分: 中性領域の奥の少数キャリアは電圧の変化に遅れて応答する。</source>
        <translation>Dashed: the ideal junction. Grey the depletion approximation&apos;s depletion capacitance Cj = εA/W (the formula of the junction details), teal the diffusion capacitance of the ideal diode with long neutral regions, Cd = (τn·In + τp·Ip)/(2Vt), blue their sum Cj + Cd.
Solid: the capacitance C = Im Y/ω of the small-signal analysis of the drift–diffusion equations. In reverse bias it is the depletion capacitance; in forward bias the diffusion capacitance of the injected minority carriers grows exponentially. The diffusion capacitance is half the slope τ·dI/dV of the stored minority charge: the minority carriers deep in the neutral regions lag behind the voltage.</translation>
    </message>
    <message>
        <source>1/C² – V と電圧軸との交点</source>
        <translation>1/C² – V and its intercept with the voltage axis</translation>
    </message>
    <message>
        <source>破線: 空乏近似の 1/Cj² = 2(Vbi − V)/(qεA²N)。直線で、電圧軸とは拡散電位 Vbi で交わる。
実線: 数値解の 1/C²。逆方向の点に当てはめた直線（灰色の破線）は電圧軸と V0 で交わる。空乏層の端の多数キャリアのすそ（デバイ長ほど）のため V0 は Vbi より小さく、両側の密度が同じなら 2kT/q 小さい。片側接合では濃い側の端も急ではなく、差はもう少し大きい。順方向では拡散容量のため 1/C² が急に 0 に近づく。</source>
        <translation>Dashed: the depletion approximation&apos;s 1/Cj² = 2(Vbi − V)/(qεA²N), a straight line that meets the voltage axis at the built-in potential Vbi.
Solid: 1/C² of the numerical solution. The line fitted to its reverse-bias points (grey, dashed) meets the voltage axis at V0. The majority carriers&apos; tails at the depletion edges (about a Debye length) put V0 below Vbi, by 2kT/q where both sides have the same doping; in a one-sided junction the heavy side&apos;s edge is no abrupt step either, and the difference is somewhat larger. In forward bias the diffusion capacitance takes 1/C² quickly towards 0.</translation>
    </message>
    <message>
        <source>コンダクタンス G(f)（動作点の電圧で）</source>
        <translation>Conductance G(f) (at the operating point&apos;s bias)</translation>
    </message>
    <message>
        <source>破線: 長い中性領域の理想ダイオードのアドミタンス G0·√(1 + jωτ) の実部。ωτ が 1 を超えると少数キャリアが一周期に拡散する距離 √(D/ω) が拡散長より短くなり、G は √ω に比例して増える。
実線: 数値解。低い周波数では直流の dI/dV に一致する。高い周波数では容量に流れる電流が中性領域の抵抗 R を通るため、G が ω²C²R ほど増える。</source>
        <translation>Dashed: the real part of the admittance G0·√(1 + jωτ) of the ideal diode with long neutral regions. Beyond ωτ = 1 the distance √(D/ω) the minority carriers diffuse in one cycle is shorter than the diffusion length, and G grows as √ω.
Solid: the numerical solution. At low frequencies it is the DC slope dI/dV. At high frequencies the current into the capacitance passes the resistance R of the neutral regions and adds about ω²C²R to G.</translation>
    </message>
    <message>
        <source>容量 C(f)（動作点の電圧で）</source>
        <translation>Capacitance C(f) (at the operating point&apos;s bias)</translation>
    </message>
    <message>
        <source>破線: 理想ダイオードの C = Cj + Im[G0·√(1 + jωτ)]/ω。拡散容量は ωτ が 1 を超えると 1/√ω で減り、空乏層容量 Cj だけが残る。
実線: 数値解。逆方向ではほぼ一定の空乏層容量。周波数が高くなると中性領域の抵抗が効いて、端子から見た容量は小さくなる。</source>
        <translation>Dashed: the ideal diode&apos;s C = Cj + Im[G0·√(1 + jωτ)]/ω. Beyond ωτ = 1 the diffusion capacitance falls as 1/√ω and only the depletion capacitance Cj remains.
Solid: the numerical solution. In reverse bias an almost constant depletion capacitance. At high frequencies the resistance of the neutral regions makes the capacitance seen at the terminals smaller.</translation>
    </message>
    <message>
        <source>C–V から読む不純物密度 N(x)</source>
        <translation>Doping N(x) read from C–V</translation>
    </message>
    <message>
        <source>破線: 実際の不純物密度 Na·Nd/(Na + Nd)（片側接合なら薄い側の密度）。
実線: 数値解の逆方向の C–V から N = 2/(qεA²·d(1/C²)/dV) を、空乏層幅 x = εA/C の位置として読んだ分布。逆方向電圧の大きい深い位置では実際の密度に一致し、0 V に近い浅い位置では多数キャリアのすそのためにずれる。</source>
        <translation>Dashed: the actual doping Na·Nd/(Na + Nd) (the lighter side&apos;s doping for a one-sided junction).
Solid: N = 2/(qεA²·d(1/C²)/dV) read from the numerical solution&apos;s reverse-bias C–V, placed at the depletion width x = εA/C. Deep down, at large reverse bias, it is the actual doping; at shallow depths near 0 V the majority carriers&apos; tails make it differ.</translation>
    </message>
    <message>
        <source>灰色: ピン留めした計算</source>
        <translation>grey: the pinned run</translation>
    </message>
    <message>
        <source>電流 i(t)（左軸）と接合電圧 v(t)（右軸）</source>
        <translation>Current i(t) (left axis) and junction voltage v(t) (right axis)</translation>
    </message>
    <message>
        <source>破線: 長い中性領域の電荷制御モデル dQ/dt = i − Q/τ。切り替えの後は Q が 0 になるまで逆方向電流 −I_R が一定に流れ、そこで 0 に戻る。
実線: ドリフト拡散方程式の時間解。蓄積された少数キャリアが抜けるまで接合は順方向のまま（蓄積時間 t_s、接合電圧が 0 V を横切るまで）、その後、空乏層が広がるにつれて電流が I_R の 10 % まで下がる（下降時間 t_f）。t_rr = t_s + t_f。空間電荷領域の電荷のため t_s は Kingston の式より長い。</source>
        <translation>Dashed: the charge-control model of long neutral regions, dQ/dt = i − Q/τ. After the switch the reverse current −I_R flows unchanged until Q reaches 0, then it returns to 0.
Solid: the drift–diffusion equations solved in time. The junction stays forward until the stored minority carriers are drawn out (the storage time t_s, until the junction voltage crosses 0 V); then the current falls to 10 % of I_R as the depletion region widens (the fall time t_f). t_rr = t_s + t_f. The charge of the space-charge region makes t_s longer than Kingston&apos;s formula.</translation>
    </message>
    <message>
        <source>電流 i</source>
        <translation>Current i</translation>
    </message>
    <message>
        <source>電荷制御モデルの電流</source>
        <translation>Charge-control current</translation>
    </message>
    <message>
        <source>蓄積時間 t_s</source>
        <translation>Storage time t_s</translation>
    </message>
    <message>
        <source>逆回復時間 t_rr</source>
        <translation>Reverse recovery time t_rr</translation>
    </message>
    <message>
        <source>接合電圧 v</source>
        <translation>Junction voltage v</translation>
    </message>
    <message>
        <source>蓄積電荷 Q(t)</source>
        <translation>Stored charge Q(t)</translation>
    </message>
    <message>
        <source>破線: 電荷制御モデル Q(t) = τ(I_F + I_R)e^(−t/τ) − τI_R（Q = 0 まで）。
実線: 両側の中性領域の過剰少数キャリア q·A·∫(p − p0) + q·A·∫(n − n0)。切り替えの前は τp·Ip + τn·In に一致する。</source>
        <translation>Dashed: the charge-control model, Q(t) = τ(I_F + I_R)e^(−t/τ) − τI_R (until Q = 0).
Solid: the excess minority carriers of both neutral regions, q·A·∫(p − p0) + q·A·∫(n − n0). Before the switch it equals τp·Ip + τn·In.</translation>
    </message>
    <message>
        <source>蓄積電荷</source>
        <translation>Stored charge</translation>
    </message>
    <message>
        <source>電荷制御モデルの蓄積電荷</source>
        <translation>Charge-control stored charge</translation>
    </message>
    <message>
        <source>少数キャリア密度（p 側は n(x)、n 側は p(x)）</source>
        <translation>Minority-carrier densities (n(x) on the p side, p(x) on the n side)</translation>
    </message>
    <message>
        <source>切り替えの前（濃い色）から、t_s の 1/5 ごと、下降の途中、t_rr（薄い色）まで。蓄積された山が接合の側から引き抜かれ、接合の端の密度が平衡値より下がると接合が逆方向になる。</source>
        <translation>From before the switch (deep colour) in fifths of t_s, halfway through the fall, to t_rr (pale colour). The stored hump is drawn out from the junction&apos;s side; once the density at the junction&apos;s edge falls below its equilibrium value the junction is reverse biased.</translation>
    </message>
    <message>
        <source>切り替えの前</source>
        <translation>Before the switch</translation>
    </message>
    <message>
        <source>t_s の 1/5</source>
        <translation>1/5 of t_s</translation>
    </message>
    <message>
        <source>t_s の 2/5</source>
        <translation>2/5 of t_s</translation>
    </message>
    <message>
        <source>t_s の 3/5</source>
        <translation>3/5 of t_s</translation>
    </message>
    <message>
        <source>t_s の 4/5</source>
        <translation>4/5 of t_s</translation>
    </message>
    <message>
        <source>t_s</source>
        <translation>t_s</translation>
    </message>
    <message>
        <source>順方向の電流–電圧特性: 数値解と ngspice</source>
        <translation>Forward current–voltage: numerical and ngspice</translation>
    </message>
    <message>
        <source>実線: ドリフト拡散方程式の数値解。緑の点の間が理想領域: 高注入の手前で電流が 3 桁にわたり、局所理想係数が最も一定なところ。そこでの ln I の V への最小二乗直線が IS と N、その下に残る電流が ISR と NR、上での電圧のずれが RS。
破線: そのモデルカードで ngspice が計算した直流の I–V。高注入（n → 2）は直列抵抗 RS で近似されるだけ。</source>
        <translation>Solid: the drift–diffusion solution. Between the green points lies the ideal region: three decades of current below high injection where the local ideality factor is the most constant. The least-squares line of ln I on V there gives IS and N, the current left below it ISR and NR, the voltage lost above it RS.
Dashed: the DC I–V ngspice computes with that model card. High injection (n → 2) is only approximated by the series resistance RS.</translation>
    </message>
    <message>
        <source>容量–電圧特性（1 kHz）: 数値解と ngspice</source>
        <translation>Capacitance–voltage (1 kHz): numerical and ngspice</translation>
    </message>
    <message>
        <source>実線: 小信号解析の容量（1 kHz）。灰色の破線: そこから拡散容量 TT·G を引いた空乏層容量。これに CJO/(1 − V/VJ)^M を当てはめる（階段接合なら M = 1/2）。
青の破線: ngspice の交流解析（1 kHz）の容量 C = −Im(i)/ω。逆方向の各電圧で求める。</source>
        <translation>Solid: the small-signal capacitance (1 kHz). Grey dashed: the depletion capacitance, with the diffusion capacitance TT·G taken off, to which CJO/(1 − V/VJ)^M is fitted (M = 1/2 for an abrupt junction).
Blue dashed: the capacitance C = −Im(i)/ω of ngspice&apos;s AC analysis (1 kHz) at each reverse voltage.</translation>
    </message>
    <message>
        <source>スイッチングの過渡電流: 数値解と ngspice</source>
        <translation>Switching transient current: numerical and ngspice</translation>
    </message>
    <message>
        <source>電源 5 V → −1 V、抵抗 10 kΩ の回路で t = 0 に切り替える。実線: ドリフト拡散方程式の時間発展 (IDA)。
破線: ngspice の過渡解析。電荷制御モデル Q = TT·I の蓄積時間は TT·ln(1 + I_F/I_R)。TT = τ/2 (C_d/g_d) を使うのは、長い中性領域の奥の少数キャリアが逆流せずに再結合するため: 蓄積電荷の TT = Q/I = τ では蓄積時間が 2 倍ほど長くなる。</source>
        <translation>A source switched from 5 V to −1 V at t = 0 through 10 kΩ. Solid: the drift–diffusion equations in time (IDA).
Dashed: ngspice&apos;s transient. The charge-control model Q = TT·I stores for TT·ln(1 + I_F/I_R). TT = τ/2 (C_d/g_d) is used because the minority carriers deep in a long neutral region recombine there instead of flowing back: the stored charge&apos;s TT = Q/I = τ makes the storage time about twice as long.</translation>
    </message>
    <message>
        <source>数値解の電流</source>
        <translation>numerical current</translation>
    </message>
    <message>
        <source>ngspice の電流</source>
        <translation>ngspice current</translation>
    </message>
    <message>
        <source>理想領域の端</source>
        <translation>ends of the ideal region</translation>
    </message>
    <message>
        <source>数値解の容量</source>
        <translation>numerical capacitance</translation>
    </message>
    <message>
        <source>理想の容量 Cj + Cd</source>
        <translation>ideal capacitance Cj + Cd</translation>
    </message>
    <message>
        <source>空乏層容量 Cj (空乏近似)</source>
        <translation>ideal depletion capacitance Cj</translation>
    </message>
    <message>
        <source>拡散容量 Cd (理想)</source>
        <translation>diffusion capacitance Cd (ideal)</translation>
    </message>
    <message>
        <source>数値解の 1/C²</source>
        <translation>numerical 1/C²</translation>
    </message>
    <message>
        <source>1/Cj² (空乏近似)</source>
        <translation>1/Cj² (depletion approximation)</translation>
    </message>
    <message>
        <source>当てはめた直線</source>
        <translation>fitted line</translation>
    </message>
    <message>
        <source>電圧軸との交点 V0</source>
        <translation>intercept V0 with the voltage axis</translation>
    </message>
    <message>
        <source>数値解のコンダクタンス</source>
        <translation>numerical conductance</translation>
    </message>
    <message>
        <source>理想ダイオードのコンダクタンス</source>
        <translation>ideal diode&apos;s conductance</translation>
    </message>
    <message>
        <source>理想ダイオードの容量</source>
        <translation>ideal diode&apos;s capacitance</translation>
    </message>
    <message>
        <source>C–V から読んだ密度</source>
        <translation>density read from C–V</translation>
    </message>
    <message>
        <source>光のもとと暗所の電流–電圧特性</source>
        <translation>Current–voltage characteristic under light and in the dark</translation>
    </message>
    <message>
        <source>破線: 理想ダイオード（ショックレーの式）を長いベースの光電流（空乏層と両側の拡散長の内で生じた対）だけ下げた曲線と、その暗所の曲線。
実線: 光の生成項を入れたドリフト拡散方程式の数値解と暗所の数値解。低注入では光のもとの曲線は暗所の曲線を短絡電流 I_sc だけ下にずらしたもの。第四象限（V &gt; 0, I &lt; 0）で電池は電力を出し、灰色の長方形は最大出力点 (V_mp, I_mp) までの面積 P_max = FF·V_oc·I_sc。</source>
        <translation>Dashed: the ideal diode (Shockley&apos;s equation) shifted down by the long-base photocurrent (the pairs generated in the depletion region and within a diffusion length either side of it), and its dark curve.
Solid: the drift–diffusion solution with the light&apos;s generation term, and the dark solution. In low injection the light curve is the dark one shifted down by the short-circuit current I_sc. In the fourth quadrant (V &gt; 0, I &lt; 0) the cell delivers power; the grey rectangle up to the maximum power point (V_mp, I_mp) has the area P_max = FF·V_oc·I_sc.</translation>
    </message>
    <message>
        <source>光のもとの電流 (数値解)</source>
        <translation>current under light (numerical)</translation>
    </message>
    <message>
        <source>暗所の電流 (数値解)</source>
        <translation>dark current (numerical)</translation>
    </message>
    <message>
        <source>光のもとの電流 (理想)</source>
        <translation>current under light (ideal)</translation>
    </message>
    <message>
        <source>暗所の電流 (理想)</source>
        <translation>dark current (ideal)</translation>
    </message>
    <message>
        <source>最大出力の長方形</source>
        <translation>maximum power rectangle</translation>
    </message>
    <message>
        <source>最大出力点</source>
        <translation>maximum power point</translation>
    </message>
    <message>
        <source>取り出す電力 P = −V·I</source>
        <translation>Delivered power P = −V·I</translation>
    </message>
    <message>
        <source>破線: 理想ダイオードの光のもとの曲線から求めた電力。
実線: 数値解の電力 P = −V·I。0 V（短絡）でも開放電圧 V_oc でも 0 で、その間の最大出力点 V_mp で最大になる。曲線因子 FF = P_max/(V_oc·I_sc) は電流–電圧特性の「肩」の角ばり具合。</source>
        <translation>Dashed: the power of the ideal diode&apos;s curve under light.
Solid: the numerical power P = −V·I. It is zero at 0 V (short circuit) and at the open-circuit voltage V_oc, and largest at the maximum power point V_mp between them. The fill factor FF = P_max/(V_oc·I_sc) tells how square the shoulder of the current–voltage curve is.</translation>
    </message>
    <message>
        <source>数値解の電力</source>
        <translation>numerical power</translation>
    </message>
    <message>
        <source>理想ダイオードの電力</source>
        <translation>ideal diode&apos;s power</translation>
    </message>
    <message>
        <source>外部・内部量子効率 EQE(λ), IQE(λ)</source>
        <translation>External and internal quantum efficiency EQE(λ), IQE(λ)</translation>
    </message>
    <message>
        <source>灰色の破線: 吸収される割合 (1 − R)(1 − e^(−αW))、EQE の上限。青の破線: 長いベースの理想モデルの EQE（空乏層と両側の拡散長の内で吸収される割合）。
実線: 短絡のもとで各波長の光子一個あたりに取り出す電子の数 EQE と、吸収された光子あたりの IQE = EQE/吸収率。青い光は表面のすぐ近くで吸収され、電極に近いため対の多くが電極で失われる。赤外では吸収が弱く光が素子を通り抜け、バンドギャップより長い波長では吸収も EQE も 0。</source>
        <translation>Grey dashed: the absorbed fraction (1 − R)(1 − e^(−αW)), the upper bound of EQE. Blue dashed: the EQE of the ideal long-base model (the fraction absorbed in the depletion region and within a diffusion length either side of it).
Solid: EQE, the electrons collected at short circuit per incident photon of each wavelength, and IQE = EQE/absorbed fraction, per absorbed photon. Blue light is absorbed just below the surface, close to the contact, which takes many of its pairs. In the infrared the absorption is weak and the light passes through the device; beyond the band gap&apos;s wavelength neither absorption nor EQE is left.</translation>
    </message>
    <message>
        <source>外部量子効率 EQE</source>
        <translation>external quantum efficiency EQE</translation>
    </message>
    <message>
        <source>内部量子効率 IQE</source>
        <translation>internal quantum efficiency IQE</translation>
    </message>
    <message>
        <source>吸収される割合</source>
        <translation>absorbed fraction</translation>
    </message>
    <message>
        <source>理想モデルの EQE</source>
        <translation>ideal model&apos;s EQE</translation>
    </message>
    <message>
        <source>光による対の生成率 G(x)</source>
        <translation>Pair generation by the light G(x)</translation>
    </message>
    <message>
        <source>G(x) = ∫ Φ(λ)(1 − R)·α(λ)·e^(−α(λ)d) dλ、d は光の入る面からの深さ（ランベルト–ベールの法則、裏面の反射なし）。灰色の帯: 0 V の空乏層（空乏近似の −xp から xn）。
短い波長は表面の近くで吸収されて G は表面で大きく、長い波長は奥まで届く。空乏層とその両側の拡散長の内で生じた対が電流になる。横軸は接合の近くで線形、その先は対数。</source>
        <translation>G(x) = ∫ Φ(λ)(1 − R)·α(λ)·e^(−α(λ)d) dλ, d the depth below the lit face (Beer–Lambert, no back reflection). Grey band: the depletion region at 0 V (−xp to xn in the depletion approximation).
Short wavelengths are absorbed near the surface, where G is largest; long ones reach deep. The pairs generated in the depletion region and within a diffusion length either side of it make the current. The axis is linear near the junction and logarithmic beyond.</translation>
    </message>
    <message>
        <source>生成率 G</source>
        <translation>generation rate G</translation>
    </message>
    <message>
        <source>空乏層 (0 V, 空乏近似)</source>
        <translation>depletion region (0 V, depletion approximation)</translation>
    </message>
    <message>
        <source>逆方向の電流–電圧特性（降伏まで、対数）</source>
        <translation>Reverse current–voltage to breakdown (log)</translation>
    </message>
    <message>
        <source>破線: 理想ダイオードの飽和電流 Is。理想ダイオードの逆方向電流はいつまでも Is のままで、降伏しない。
実線: インパクトイオン化とバンド間トンネルを加えたドリフト拡散方程式の数値解。膝までは電圧を刻み、膝では電流を与えて解くので、曲線は縦に立ち上がる。緑の点が降伏電圧 BV（電流密度 1 A/cm² の電圧）。</source>
        <translation>Dashed: the ideal diode&apos;s saturation current Is. The ideal diode&apos;s reverse current stays at Is for ever and never breaks down.
Solid: the drift–diffusion solution with impact ionisation and band-to-band tunnelling. Voltage steps up to the knee, then the current is driven, so the curve turns vertical. The green point is the breakdown voltage BV (where the current density reaches 1 A/cm²).</translation>
    </message>
    <message>
        <source>理想ダイオードの飽和電流 Is</source>
        <translation>Ideal diode&apos;s saturation current Is</translation>
    </message>
    <message>
        <source>降伏電圧 BV</source>
        <translation>Breakdown voltage BV</translation>
    </message>
    <message>
        <source>降伏電圧での電界分布</source>
        <translation>Field profile at the breakdown voltage</translation>
    </message>
    <message>
        <source>破線: 臨界電界 Ec = 4·10⁵/(1 − ⅓·log10(N/10¹⁶)) V/cm（シリコンの経験式）。
実線: 電離積分 ∫α dx が 1 になる逆方向電圧での数値解の電界 |E|。なだれ降伏では最大電界がほぼ臨界電界になる。薄い側が濃いほど空乏層は狭く、降伏にはより強い電界が要る。</source>
        <translation>Dashed: the critical field Ec = 4·10⁵/(1 − ⅓·log10(N/10¹⁶)) V/cm (silicon&apos;s empirical fit).
Solid: the solution&apos;s field |E| at the reverse bias where the ionisation integral ∫α dx reaches 1. At avalanche breakdown the peak field is close to the critical field. The heavier the lighter side, the narrower the depletion region and the stronger the field breakdown needs.</translation>
    </message>
    <message>
        <source>降伏電圧での電界</source>
        <translation>Field at the breakdown voltage</translation>
    </message>
    <message>
        <source>臨界電界 Ec</source>
        <translation>Critical field Ec</translation>
    </message>
    <message>
        <source>増倍率 M(V)</source>
        <translation>Multiplication M(V)</translation>
    </message>
    <message>
        <source>縦の線: 降伏電圧 BV。
実線: 増倍率 M = I / I(イオン化とトンネルなし)、同じ電圧での比。BV に近づくと M はミラーの式 1/(1 − (V/BV)^n) のように発散する。</source>
        <translation>Vertical line: the breakdown voltage BV.
Solid: the multiplication M = I / I(without ionisation and tunnelling) at the same voltage. Near BV, M diverges like Miller&apos;s 1/(1 − (V/BV)^n).</translation>
    </message>
    <message>
        <source>増倍率 M</source>
        <translation>Multiplication M</translation>
    </message>
    <message>
        <source>降伏電圧と薄い側の不純物密度</source>
        <translation>Breakdown voltage against the lighter side&apos;s doping</translation>
    </message>
    <message>
        <source>破線: 空乏近似の BV = εEc²/(2qN)（青）と Sze の経験式 60·(Eg/1.1)^{3/2}·(N/10¹⁶)^{−3/4} V（灰色）。
実線: 数値解の電離積分が 1 になる電圧（van Overstraeten–de Man の係数）。経験式は古い係数に合わせたもので、数値解は −30 % から +35 % ずれる。発表されたイオン化係数のばらつきも学ぶことの一つ。緑の点がこの接合。</source>
        <translation>Dashed: the depletion approximation&apos;s BV = εEc²/(2qN) (blue) and Sze&apos;s empirical line 60·(Eg/1.1)^{3/2}·(N/10¹⁶)^{−3/4} V (grey).
Solid: the voltage where the solution&apos;s ionisation integral reaches 1 (van Overstraeten–de Man coefficients). The empirical line was fitted to older coefficients, and the numerical BV lies −30 % to +35 % from it: the spread of published ionisation coefficients is part of the lesson. The green point is this junction.</translation>
    </message>
    <message>
        <source>数値解の降伏電圧</source>
        <translation>Numerical breakdown voltage</translation>
    </message>
    <message>
        <source>空乏近似の降伏電圧</source>
        <translation>Depletion approximation&apos;s breakdown voltage</translation>
    </message>
    <message>
        <source>Sze の経験式</source>
        <translation>Sze&apos;s empirical line</translation>
    </message>
    <message>
        <source>この接合</source>
        <translation>This junction</translation>
    </message>
    <message>
        <source>不純物密度 Na·Nd/(Na + Nd)</source>
        <translation>doping Na·Nd/(Na + Nd)</translation>
    </message>
    <message>
        <source>空乏層容量 C − TT·G</source>
        <translation>depletion capacitance C − TT·G</translation>
    </message>
    <message>
        <source>ngspice の容量</source>
        <translation>ngspice capacitance</translation>
    </message>
    <message>
        <source>t_s + t_f/2</source>
        <translation>t_s + t_f/2</translation>
    </message>
    <message>
        <source>t_rr</source>
        <translation>t_rr</translation>
    </message>
</context>
<context>
    <name>RealDiodeLink</name>
    <message>
        <source>実際の接合（数値解）...</source>
        <translation>Real junction (numerical solution)...</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>p型Si (x=-xp)</source>
        <translation>p-Si (x=-xp)</translation>
    </message>
    <message>
        <source>n型Si (x=xn)</source>
        <translation>n-Si (x=xn)</translation>
    </message>
    <message>
        <source>拡散電流 p型Si (x=-xp) [A]</source>
        <translation>Diffusion current p-Si (x=-xp) [A]</translation>
    </message>
    <message>
        <source>拡散電流 n型Si (x=xn) [A]</source>
        <translation>Diffusion current n-Si (x=xn) [A]</translation>
    </message>
    <message>
        <source>p型Ge (x=-xp)</source>
        <translation>p-Ge (x=-xp)</translation>
    </message>
    <message>
        <source>n型Ge (x=xn)</source>
        <translation>n-Ge (x=xn)</translation>
    </message>
    <message>
        <source>拡散電流 p型Ge (x=-xp) [A]</source>
        <translation>Diffusion current p-Ge (x=-xp) [A]</translation>
    </message>
    <message>
        <source>拡散電流 n型Ge (x=xn) [A]</source>
        <translation>Diffusion current n-Ge (x=xn) [A]</translation>
    </message>
    <message>
        <source>p型GaAs (x=-xp)</source>
        <translation>p-GaAs (x=-xp)</translation>
    </message>
    <message>
        <source>n型GaAs (x=xn)</source>
        <translation>n-GaAs (x=xn)</translation>
    </message>
    <message>
        <source>拡散電流 p型GaAs (x=-xp) [A]</source>
        <translation>Diffusion current p-GaAs (x=-xp) [A]</translation>
    </message>
    <message>
        <source>拡散電流 n型GaAs (x=xn) [A]</source>
        <translation>Diffusion current n-GaAs (x=xn) [A]</translation>
    </message>
</context>
<context>
    <name>ResultsOut</name>
    <message>
        <source>すべてを保存するフォルダ</source>
        <translation>Folder to save everything into</translation>
    </message>
    <message>
        <source>%1 個のファイル (グラフの CSV と画像、values.txt) を %2 に保存しました</source>
        <translation>Saved %1 files (chart CSVs and images, values.txt) to %2</translation>
    </message>
    <message>
        <source>上書きの確認</source>
        <translation>Confirm overwrite</translation>
    </message>
    <message>
        <source>%1 には前に保存した %2 個のファイルがあります。上書きしますか？</source>
        <translation>%1 holds %2 files saved earlier. Overwrite them?</translation>
    </message>
    <message>
        <source># 画面の %1 は %2 ですが、この計算では %3 です
</source>
        <translation># On screen %1 is %2, but in this calculation it is %3
</translation>
    </message>
    <message>
        <source>計算条件: %1</source>
        <translation>Calculated for: %1</translation>
    </message>
    <message>
        <source>(画面の表示はこの計算と異なっていたため、この計算の値で印刷しています)</source>
        <translation>(The screen differed from this calculation, so the values of this calculation are printed)</translation>
    </message>
</context>
<context>
    <name>RunNotes</name>
    <message>
        <source>ドナー密度</source>
        <translation>Donor density</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>Acceptor density</translation>
    </message>
    <message>
        <source>接合面積</source>
        <translation>Junction area</translation>
    </message>
    <message>
        <source>印加電圧</source>
        <translation>Applied voltage</translation>
    </message>
    <message>
        <source>Vbi 未満</source>
        <translation>below Vbi</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>%1: 「%2」は上限を超えるため %3 V で計算しました。印加電圧の上限は拡散電位 Vbi = %4 V を 0.01 V 単位に切り下げた値 (Vbi より下) です。</source>
        <translation>%1: &quot;%2&quot; lies above the limit, so %3 V was used. The limit of the applied voltage is the diffusion potential Vbi = %4 V cut down to whole hundredths of a volt (below Vbi).</translation>
    </message>
    <message>
        <source>Vbi 未満の上限</source>
        <translation>the limit below Vbi</translation>
    </message>
    <message>
        <source>%1: 「%2」は範囲 (%3 〜 %4) の外のため %5 %6 で計算しました。</source>
        <translation>%1: &quot;%2&quot; lies outside the range (%3 to %4), so %5 %6 was used.</translation>
    </message>
    <message>
        <source>グラフと結果は前の計算のまま: %1</source>
        <translation>Curves and results are of the run before: %1</translation>
    </message>
    <message>
        <source>計算は入力の途中で止まりました。入力欄と表示の一部は書き換えられましたが、グラフ、結果、保存・コピー・印刷は前に完了した計算 (%1) のものです。次の計算が完了するか、リセットで消えます。</source>
        <translation>The calculation stopped at an input. Some fields and echoes were rewritten, but the curves, the results and whatever is saved, copied or printed belong to the last completed run (%1). This note goes at the next completed calculation or at Reset.</translation>
    </message>
    <message>
        <source>範囲外の入力を直しました:</source>
        <translation>Inputs corrected:</translation>
    </message>
    <message>
        <source>次に範囲内の値で計算するか、リセットで消えます。</source>
        <translation>This note goes at the next calculation within range or at Reset.</translation>
    </message>
    <message>
        <source>物理モデルの範囲です。</source>
        <translation>That is the range of the physical models.</translation>
    </message>
    <message>
        <source>教科書モデルの範囲です。物理モデルでは %1 %2 まで使えます。</source>
        <translation>That is the range of the textbook model; the physical models take up to %1 %2.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>%1 を書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 (前のファイルは %2 に残っています)</source>
        <translation>%1 (the earlier files are kept in %2)</translation>
    </message>
</context>
<context>
    <name>ScaleSetting</name>
    <message>
        <source>表示倍率を %1 に保存できません: %2</source>
        <translation>Cannot save the display scale to %1: %2</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>writing is not allowed</translation>
    </message>
    <message>
        <source>設定ファイルの形式ではありません</source>
        <translation>not a settings file</translation>
    </message>
    <message>
        <source>--scale は %1 から %2 までの数です: %3</source>
        <translation>--scale is a number from %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>Separators</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SmallSignalPage</name>
    <message>
        <source>小信号</source>
        <translation>Small signal</translation>
    </message>
    <message>
        <source>小信号解析の条件</source>
        <translation>Small-signal analysis</translation>
    </message>
    <message>
        <source>周波数 f</source>
        <translation>Frequency f</translation>
    </message>
    <message>
        <source>容量–電圧特性と動作点の値を求める周波数。矢印キーとホイールで 1, 2, 5 × 10^n と進む</source>
        <translation>The frequency of the C–V curve and of the values at the operating point. The arrow keys and the wheel step along 1, 2, 5 × 10^n</translation>
    </message>
    <message>
        <source>計算を押すと、その入力の小信号解析をここに示す。</source>
        <translation>Press Calculate to see the small-signal analysis of its inputs here.</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V, f = %5 Hz の小信号解析（両側とも長い中性領域、空乏層内の再結合あり）</source>
        <translation>Small-signal analysis for Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², V = %4 V, f = %5 Hz (long neutral regions on both sides, recombination in the depletion region)</translation>
    </message>
    <message>
        <source>印加電圧 %1 V、周波数 %2 Hz の小信号解析ができません: %3</source>
        <translation>No small-signal analysis at a bias of %1 V and %2 Hz: %3</translation>
    </message>
    <message>
        <source>表示中のグラフと値は前の入力のものです。</source>
        <translation>The charts and values shown are for the previous inputs.</translation>
    </message>
    <message>
        <source>周波数 f = %1 Hz、両側とも長い中性領域</source>
        <translation>Frequency f = %1 Hz, both sides long neutral regions</translation>
    </message>
</context>
<context>
    <name>SvgText</name>
    <message>
        <source>SVG の文字を整えられません (%1 行目): %2</source>
        <translation>Cannot tidy the text of the SVG (line %1): %2</translation>
    </message>
</context>
<context>
    <name>SwitchingPage</name>
    <message>
        <source>過渡</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>切り替えの回路</source>
        <translation>Switching circuit</translation>
    </message>
    <message>
        <source>切り替え前の電源 Vs1</source>
        <translation>Source before the switch Vs1</translation>
    </message>
    <message>
        <source>切り替え後の電源 Vs2</source>
        <translation>Source after the switch Vs2</translation>
    </message>
    <message>
        <source>直列抵抗 R</source>
        <translation>Series resistance R</translation>
    </message>
    <message>
        <source>t &lt; 0 の電源電圧。この電圧と抵抗を通した直流解から始める</source>
        <translation>The source voltage for t &lt; 0. The run starts from the DC solution at this voltage through the resistor</translation>
    </message>
    <message>
        <source>t = 0 で切り替わった後の電源電圧</source>
        <translation>The source voltage after the switch at t = 0</translation>
    </message>
    <message>
        <source>電源と p 側の電極の間の抵抗</source>
        <translation>The resistance between the source and the p contact</translation>
    </message>
    <message>
        <source>計算を押すと、その接合の切り替えの過渡解析をここに示す。</source>
        <translation>Press Calculate to see the switching transient of that junction here.</translation>
    </message>
    <message>
        <source>Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² の接合を %4 V から %5 V へ %6 Ω を通して切り替えた過渡解析（両側とも長い中性領域）。破線は長い中性領域の電荷制御モデル、τ = %7 µs。</source>
        <translation>Switching transient of the junction Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm² from %4 V to %5 V through %6 Ω (long neutral regions on both sides). Dashed: the charge-control model of long neutral regions, τ = %7 µs.</translation>
    </message>
    <message>
        <source>%1 V から %2 V への切り替えの過渡解析ができません: %3</source>
        <translation>The switching transient from %1 V to %2 V failed: %3</translation>
    </message>
    <message>
        <source>表示中のグラフと値は前の入力のものです。</source>
        <translation>The charts and values shown are for the previous inputs.</translation>
    </message>
    <message>
        <source>電源 %1 V → %2 V、直列抵抗 %3 Ω、両側とも長い中性領域</source>
        <translation>source %1 V → %2 V, series resistance %3 Ω, long neutral regions on both sides</translation>
    </message>
</context>
<context>
    <name>TFormBandwell</name>
    <message>
        <source>pn接合ダイオードの電流ー電圧特性</source>
        <translation>Current–voltage characteristic of a pn-junction diode</translation>
    </message>
    <message>
        <source>シリコン半導体</source>
        <translation>Silicon semiconductor</translation>
    </message>
    <message>
        <source>ドナー密度</source>
        <translation>Donors Nd</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>Acceptors Na</translation>
    </message>
    <message>
        <source>接合面積</source>
        <translation>Junction area</translation>
    </message>
    <message>
        <source>印加電圧</source>
        <translation>Applied bias</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>回路図</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Circuit: battery V with its positive plate to the p side of the pn block and the diode&apos;s anode, negative plate to ground; the n side and the diode&apos;s cathode to ground.</source>
        <translation>Circuit: battery V with its positive plate to the p side of the pn block and the diode&apos;s anode, negative plate to ground; the n side and the diode&apos;s cathode to ground.</translation>
    </message>
    <message>
        <source>I(-xp) の式</source>
        <translation>Formula of I(-xp)</translation>
    </message>
    <message>
        <source>Electron diffusion current at the p-side edge: I of minus x p equals S times q times D e times d n of x over d x, evaluated at x equals minus x p.</source>
        <translation>Electron diffusion current at the p-side edge: I of minus x p equals S times q times D e times d n of x over d x, evaluated at x equals minus x p.</translation>
    </message>
    <message>
        <source>I(xn) の式</source>
        <translation>Formula of I(xn)</translation>
    </message>
    <message>
        <source>Hole diffusion current at the n-side edge: I of x n equals minus S times q times D h times d p of x over d x, evaluated at x equals x n.</source>
        <translation>Hole diffusion current at the n-side edge: I of x n equals minus S times q times D h times d p of x over d x, evaluated at x equals x n.</translation>
    </message>
    <message>
        <source>I = I(-xp) + I(xn) の式</source>
        <translation>Formula I = I(-xp) + I(xn)</translation>
    </message>
    <message>
        <source>Total current: I equals I of minus x p plus I of x n.</source>
        <translation>Total current: I equals I of minus x p plus I of x n.</translation>
    </message>
    <message>
        <source>拡散電位</source>
        <translation>Built-in potential</translation>
    </message>
    <message>
        <source>拡散電位 [V]</source>
        <translation>Built-in potential [V]</translation>
    </message>
    <message>
        <source>ドナー密度 [cm^-3]</source>
        <translation>Donor density [cm^-3]</translation>
    </message>
    <message>
        <source>アクセプタ密度 [cm^-3]</source>
        <translation>Acceptor density [cm^-3]</translation>
    </message>
    <message>
        <source>接合面積 [mm^2]</source>
        <translation>Junction area [mm^2]</translation>
    </message>
    <message>
        <source>印加電圧 [V]</source>
        <translation>Applied voltage [V]</translation>
    </message>
    <message>
        <source>拡散電流</source>
        <translation>Diffusion current</translation>
    </message>
    <message>
        <source>p型Si (x=-xp)</source>
        <translation>p-Si (x=-xp)</translation>
    </message>
    <message>
        <source>拡散電流 p型Si (x=-xp) [A]</source>
        <translation>Diffusion current p-Si (x=-xp) [A]</translation>
    </message>
    <message>
        <source>Electron diffusion current at x = -xp, in A</source>
        <translation>Electron diffusion current at x = -xp, in A</translation>
    </message>
    <message>
        <source>n型Si (x=xn)</source>
        <translation>n-Si (x=xn)</translation>
    </message>
    <message>
        <source>拡散電流 n型Si (x=xn) [A]</source>
        <translation>Diffusion current n-Si (x=xn) [A]</translation>
    </message>
    <message>
        <source>Hole diffusion current at x = xn, in A</source>
        <translation>Hole diffusion current at x = xn, in A</translation>
    </message>
    <message>
        <source>エネルギーバンド図</source>
        <translation>Energy band diagram</translation>
    </message>
    <message>
        <source>Energy band diagram: conduction band edge EC, valence band edge EV and the Fermi levels EF of both neutral regions, in eV against position in micrometres.</source>
        <translation>Energy band diagram: conduction band edge EC, valence band edge EV and the Fermi levels EF of both neutral regions, in eV against position in micrometres.</translation>
    </message>
    <message>
        <source>電位分布</source>
        <translation>Potential profile</translation>
    </message>
    <message>
        <source>Electrostatic potential across the junction, in V against position in micrometres.</source>
        <translation>Electrostatic potential across the junction, in V against position in micrometres.</translation>
    </message>
    <message>
        <source>電流ー電圧特性</source>
        <translation>Current–voltage characteristic</translation>
    </message>
    <message>
        <source>Current against applied voltage on linear axes, with the operating point marked.</source>
        <translation>Current against applied voltage on linear axes, with the operating point marked.</translation>
    </message>
    <message>
        <source>電流ー電圧特性 (対数)</source>
        <translation>Current–voltage characteristic (log)</translation>
    </message>
    <message>
        <source>Magnitude of the current on a logarithmic axis against the magnitude of the voltage, with the operating point marked.</source>
        <translation>Magnitude of the current on a logarithmic axis against the magnitude of the voltage, with the operating point marked.</translation>
    </message>
    <message>
        <source>翠嶺大学&#x3000;工学部&#x3000;電気電子工学科&#x3000;オストレル研究室</source>
        <translation>Ostrel Laboratory, Dept. of EEE, Suirei University</translation>
    </message>
    <message>
        <source>ピン留め</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>ピン留めを外す</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <source>電流-電圧特性</source>
        <translation>Current–voltage characteristic</translation>
    </message>
    <message>
        <source>電流-電圧特性 (対数)</source>
        <translation>Current–voltage characteristic (log)</translation>
    </message>
    <message>
        <source>ピン留めを外す (%1)</source>
        <translation>Unpin (%1)</translation>
    </message>
    <message>
        <source>灰色の曲線: %1</source>
        <translation>Grey curves: %1</translation>
    </message>
</context>
<context>
    <name>TFormConditions</name>
    <message>
        <source>条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>シリコン</source>
        <translation>Silicon</translation>
    </message>
    <message>
        <source>ゲルマニウム</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>ヒ化ガリウム</source>
        <translation>Gallium arsenide</translation>
    </message>
    <message>
        <source>77 〜 500 K。↑↓ で 1 K、Shift で 10 K</source>
        <translation>77 to 500 K. ↑↓ by 1 K, with Shift by 10 K</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>Temperature [K]</translation>
    </message>
    <message>
        <source>赤: 飽和電流 Is(T)（対数軸）</source>
        <translation>Red: saturation current Is(T) (log axis)</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>赤: 拡散電位 Vbi(T)&#x3000;青: 電流 %1 A での順方向電圧 V(T)</source>
        <translation>Red: built-in potential Vbi(T)  Blue: forward voltage V(T) at a current of %1 A</translation>
    </message>
    <message>
        <source>%1（イオン化率: ドナー %2 %、アクセプタ %3 %）</source>
        <translation>%1 (ionised: donors %2 %, acceptors %3 %)</translation>
    </message>
    <message>
        <source>拡散電位 Vbi(T)</source>
        <translation>built-in potential Vbi(T)</translation>
    </message>
    <message>
        <source>順方向電圧 V(T)</source>
        <translation>forward voltage V(T)</translation>
    </message>
    <message>
        <source>選んだ温度</source>
        <translation>chosen temperature</translation>
    </message>
    <message>
        <source>飽和電流 Is(T)</source>
        <translation>saturation current Is(T)</translation>
    </message>
    <message>
        <source>%1, %2 K; Nd = %3 cm^-3, Na = %4 cm^-3, A = %5 mm²</source>
        <translation>%1, %2 K; Nd = %3 cm^-3, Na = %4 cm^-3, A = %5 mm²</translation>
    </message>
</context>
<context>
    <name>TFormHTML</name>
    <message>
        <source>Viewer of Hyper Text Markup Language</source>
        <translation>Viewer of Hyper Text Markup Language</translation>
    </message>
    <message>
        <source>Ostrel Laboraty home page</source>
        <translation>Ostrel Laboraty home page</translation>
    </message>
    <message>
        <source>Ostrel Laboraty</source>
        <translation>Ostrel Laboraty</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>The page the viewer shows: the Ostrel Laboratory home page or a page reached from it</source>
        <translation>The page the viewer shows: the Ostrel Laboratory home page or a page reached from it</translation>
    </message>
</context>
<context>
    <name>TFormJunctionDetails</name>
    <message>
        <source>接合の詳細</source>
        <translation>Junction details</translation>
    </message>
    <message>
        <source>値をすべてコピー</source>
        <translation>Copy all values</translation>
    </message>
    <message>
        <source>電圧軸との交点 %1 V</source>
        <translation>Crosses the voltage axis at %1 V</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>計算条件: %1</source>
        <translation>Calculated for: %1</translation>
    </message>
    <message>
        <source>ドナー密度 %1 cm^-3</source>
        <translation>Nd %1 cm^-3</translation>
    </message>
    <message>
        <source>アクセプタ密度 %1 cm^-3</source>
        <translation>Na %1 cm^-3</translation>
    </message>
    <message>
        <source>接合面積 %1 mm^2</source>
        <translation>area %1 mm^2</translation>
    </message>
    <message>
        <source>印加電圧 %1 V</source>
        <translation>bias %1 V</translation>
    </message>
    <message>
        <source>灰色の曲線: %1</source>
        <translation>Grey curves: %1</translation>
    </message>
    <message>
        <source>空乏近似 (階段接合) の空間電荷 ρ/q: −xp ≤ x &lt; 0 で −Na、0 ≤ x &lt; xn で +Nd、その外の中性領域では 0。空乏層の中に自由キャリアはなく、不純物はすべてイオン化していて、空乏層の端で電荷は急に変わるとしています。</source>
        <translation>The space charge ρ/q in the depletion approximation (abrupt junction): −Na for −xp ≤ x &lt; 0, +Nd for 0 ≤ x &lt; xn, 0 in the neutral regions outside. Assumed: no free carriers in the depletion region, every dopant ionised, and the charge changing abruptly at the depletion edges.</translation>
    </message>
    <message>
        <source>空乏近似の電界: 空乏層の中で直線 (一様な電荷のガウスの法則)、x = 0 で大きさが最大 Emax = q·Nd·xn/(εr·ε0)、中性領域では 0。n から p に向く電界を負にとっています。</source>
        <translation>The field in the depletion approximation: straight lines inside the depletion region (Gauss&apos;s law for a uniform charge), largest in magnitude at x = 0, Emax = q·Nd·xn/(εr·ε0), and 0 in the neutral regions. A field pointing from n to p is negative.</translation>
    </message>
    <message>
        <source>空乏層容量 Cj = εr·ε0·A/W (W はそれぞれの電圧での空乏層幅)。Vbi − V &gt; 0 の電圧だけを描きます。順方向で少数キャリアの蓄積による拡散容量は含めていません。</source>
        <translation>The depletion capacitance Cj = εr·ε0·A/W (W the depletion width at each voltage), drawn where Vbi − V &gt; 0 only. The diffusion capacitance of the minority carriers stored under forward bias is not included.</translation>
    </message>
    <message>
        <source>階段接合では 1/Cj² = 2·(Vbi − V)·(Na + Nd)/(q·εr·ε0·A²·Na·Nd) が V の一次式になり、直線が電圧軸と交わる点 (緑) が拡散電位 Vbi です。空乏近似と空乏層容量だけを仮定しています。</source>
        <translation>For an abrupt junction 1/Cj² = 2·(Vbi − V)·(Na + Nd)/(q·εr·ε0·A²·Na·Nd) is linear in V, and the line meets the voltage axis (green) at the diffusion potential Vbi. Assumed: the depletion approximation and the depletion capacitance only.</translation>
    </message>
    <message>
        <source>値とグラフ</source>
        <translation>Values and charts</translation>
    </message>
    <message>
        <source>計算式</source>
        <translation>Formulas</translation>
    </message>
    <message>
        <source>各量の式に、この計算の数値を SI 単位 (m、m^-3、F/m、C、J/K、m^2/s、V、A) で代入しています。結果は SI 単位と、このウィンドウの単位で示します。</source>
        <translation>Each quantity&apos;s formula with this calculation&apos;s numbers put in, in SI units (m, m^-3, F/m, C, J/K, m^2/s, V, A); the results in SI units and in this window&apos;s units.</translation>
    </message>
    <message>
        <source>式をすべてコピー</source>
        <translation>Copy all formulas</translation>
    </message>
    <message>
        <source>計算すると、ここに式と数値が出ます。</source>
        <translation>After Calculate, the formulas and their numbers appear here.</translation>
    </message>
    <message>
        <source>空間電荷 ρ/q（空乏近似）</source>
        <translation>space charge ρ/q (depletion approximation)</translation>
    </message>
    <message>
        <source>電界 E（空乏近似）</source>
        <translation>field E (depletion approximation)</translation>
    </message>
    <message>
        <source>接合容量 Cj（空乏層容量）</source>
        <translation>junction capacitance Cj (depletion capacitance)</translation>
    </message>
    <message>
        <source>1/Cj²</source>
        <translation>1/Cj²</translation>
    </message>
    <message>
        <source>電圧軸との交点 = Vbi</source>
        <translation>voltage-axis intercept = Vbi</translation>
    </message>
    <message>
        <source>灰色: ピン留めした計算</source>
        <translation>grey: the pinned run</translation>
    </message>
    <message>
        <source>空間電荷 ρ(x)/q</source>
        <translation>Space charge ρ(x)/q</translation>
    </message>
    <message>
        <source>電界 E(x)</source>
        <translation>Field E(x)</translation>
    </message>
    <message>
        <source>接合容量 Cj(V)</source>
        <translation>Junction capacitance Cj(V)</translation>
    </message>
    <message>
        <source>1/Cj² と電圧 V</source>
        <translation>1/Cj² against the voltage V</translation>
    </message>
    <message>
        <source>動作点</source>
        <translation>operating point</translation>
    </message>
</context>
<context>
    <name>TFormRealDiode</name>
    <message>
        <source>実際の接合（数値解）</source>
        <translation>Real junction (numerical solution)</translation>
    </message>
</context>
<context>
    <name>ValueNames</name>
    <message>
        <source>真性キャリア密度 ni</source>
        <translation>Intrinsic carrier density ni</translation>
    </message>
    <message>
        <source>熱電圧 kT/q</source>
        <translation>Thermal voltage kT/q</translation>
    </message>
    <message>
        <source>n側空乏層幅 xn</source>
        <translation>Depletion width, n side xn</translation>
    </message>
    <message>
        <source>p側空乏層幅 xp</source>
        <translation>Depletion width, p side xp</translation>
    </message>
    <message>
        <source>空乏層幅 W</source>
        <translation>Depletion width W</translation>
    </message>
    <message>
        <source>最大電界 Emax</source>
        <translation>Maximum field Emax</translation>
    </message>
    <message>
        <source>接合容量 Cj</source>
        <translation>Junction capacitance Cj</translation>
    </message>
    <message>
        <source>単位面積あたりの接合容量 Cj/A</source>
        <translation>Capacitance per area Cj/A</translation>
    </message>
    <message>
        <source>飽和電流 Is</source>
        <translation>Saturation current Is</translation>
    </message>
    <message>
        <source>全電流 I</source>
        <translation>Total current I</translation>
    </message>
    <message>
        <source>電子の拡散長 Ln</source>
        <translation>Electron diffusion length Ln</translation>
    </message>
    <message>
        <source>正孔の拡散長 Lp</source>
        <translation>Hole diffusion length Lp</translation>
    </message>
    <message>
        <source>電子の拡散係数 Dn</source>
        <translation>Electron diffusion coefficient Dn</translation>
    </message>
    <message>
        <source>正孔の拡散係数 Dp</source>
        <translation>Hole diffusion coefficient Dp</translation>
    </message>
    <message>
        <source>ドナー密度（入力）</source>
        <translation>Donor density (typed)</translation>
    </message>
    <message>
        <source>アクセプタ密度（入力）</source>
        <translation>Acceptor density (typed)</translation>
    </message>
    <message>
        <source>接合面積（入力）</source>
        <translation>Junction area (typed)</translation>
    </message>
    <message>
        <source>印加電圧（入力）</source>
        <translation>Applied voltage (typed)</translation>
    </message>
    <message>
        <source>ドナー密度</source>
        <translation>Donor density</translation>
    </message>
    <message>
        <source>アクセプタ密度</source>
        <translation>Acceptor density</translation>
    </message>
    <message>
        <source>接合面積</source>
        <translation>Junction area</translation>
    </message>
    <message>
        <source>印加電圧</source>
        <translation>Applied voltage</translation>
    </message>
    <message>
        <source>拡散電位</source>
        <translation>Built-in potential</translation>
    </message>
    <message>
        <source>拡散電流 p型Si (x=-xp)</source>
        <translation>Diffusion current p-Si (x=-xp)</translation>
    </message>
    <message>
        <source>拡散電流 n型Si (x=xn)</source>
        <translation>Diffusion current n-Si (x=xn)</translation>
    </message>
    <message>
        <source>電流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>小信号容量</source>
        <translation>Small-signal capacitance</translation>
    </message>
    <message>
        <source>小信号コンダクタンス</source>
        <translation>Small-signal conductance</translation>
    </message>
    <message>
        <source>注記</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>イオン化率 ドナー</source>
        <translation>Ionised fraction of the donors</translation>
    </message>
    <message>
        <source>イオン化率 アクセプタ</source>
        <translation>Ionised fraction of the acceptors</translation>
    </message>
    <message>
        <source>拡散電流 p型Ge (x=-xp)</source>
        <translation>Diffusion current p-Ge (x=-xp)</translation>
    </message>
    <message>
        <source>拡散電流 n型Ge (x=xn)</source>
        <translation>Diffusion current n-Ge (x=xn)</translation>
    </message>
    <message>
        <source>拡散電流 p型GaAs (x=-xp)</source>
        <translation>Diffusion current p-GaAs (x=-xp)</translation>
    </message>
    <message>
        <source>拡散電流 n型GaAs (x=xn)</source>
        <translation>Diffusion current n-GaAs (x=xn)</translation>
    </message>
    <message>
        <source>バンドギャップ Eg(T)</source>
        <translation>Band gap Eg(T)</translation>
    </message>
    <message>
        <source>拡散電位 Vbi</source>
        <translation>Built-in potential Vbi</translation>
    </message>
    <message>
        <source>電子の拡散電流 I(−xp)</source>
        <translation>Electron diffusion current I(−xp)</translation>
    </message>
    <message>
        <source>正孔の拡散電流 I(xn)</source>
        <translation>Hole diffusion current I(xn)</translation>
    </message>
    <message>
        <source>n側の電子密度 nn0</source>
        <translation>Electron density of the n side nn0</translation>
    </message>
    <message>
        <source>p側の正孔密度 pp0</source>
        <translation>Hole density of the p side pp0</translation>
    </message>
    <message>
        <source>数値解の電流 I</source>
        <translation>Numerical current I</translation>
    </message>
    <message>
        <source>理想ダイオードの電流 I</source>
        <translation>Ideal diode current I</translation>
    </message>
    <message>
        <source>電流比 数値解/理想</source>
        <translation>Current ratio numerical/ideal</translation>
    </message>
    <message>
        <source>局所理想係数 n</source>
        <translation>Local ideality factor n</translation>
    </message>
    <message>
        <source>空乏層幅 W (数値解)</source>
        <translation>Depletion width W (numerical)</translation>
    </message>
    <message>
        <source>短絡電流</source>
        <translation>short-circuit current</translation>
    </message>
    <message>
        <source>開放電圧</source>
        <translation>open-circuit voltage</translation>
    </message>
    <message>
        <source>曲線因子</source>
        <translation>fill factor</translation>
    </message>
    <message>
        <source>最大出力</source>
        <translation>maximum power</translation>
    </message>
    <message>
        <source>変換効率</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>理想ダイオードの短絡電流</source>
        <translation>ideal short-circuit current</translation>
    </message>
    <message>
        <source>理想ダイオードの開放電圧</source>
        <translation>ideal open-circuit voltage</translation>
    </message>
    <message>
        <source>物理モデル</source>
        <translation>Physical models</translation>
    </message>
    <message>
        <source>電子の寿命 (p 側)</source>
        <translation>Electron lifetime (p side)</translation>
    </message>
    <message>
        <source>正孔の寿命 (n 側)</source>
        <translation>Hole lifetime (n side)</translation>
    </message>
    <message>
        <source>電子の移動度 (n 側)</source>
        <translation>Electron mobility (n side)</translation>
    </message>
    <message>
        <source>正孔の移動度 (n 側)</source>
        <translation>Hole mobility (n side)</translation>
    </message>
    <message>
        <source>電子の移動度 (p 側)</source>
        <translation>Electron mobility (p side)</translation>
    </message>
    <message>
        <source>正孔の移動度 (p 側)</source>
        <translation>Hole mobility (p side)</translation>
    </message>
    <message>
        <source>イオン化したドナーの割合</source>
        <translation>Ionised fraction of the donors</translation>
    </message>
    <message>
        <source>イオン化したアクセプタの割合</source>
        <translation>Ionised fraction of the acceptors</translation>
    </message>
    <message>
        <source>空乏層容量 Cj（空乏近似）</source>
        <translation>Ideal depletion capacitance Cj</translation>
    </message>
    <message>
        <source>拡散容量 Cd（理想）</source>
        <translation>Diffusion capacitance Cd (ideal)</translation>
    </message>
    <message>
        <source>理想の容量 Cj + Cd</source>
        <translation>Ideal capacitance Cj + Cd</translation>
    </message>
    <message>
        <source>1/C² の電圧軸との交点 V0</source>
        <translation>Intercept V0 of 1/C² with the voltage axis</translation>
    </message>
    <message>
        <source>最大電界 |E| (数値解)</source>
        <translation>Peak field |E| (numerical)</translation>
    </message>
    <message>
        <source>理想ダイオードの曲線因子</source>
        <translation>ideal fill factor</translation>
    </message>
    <message>
        <source>理想ダイオードの最大出力</source>
        <translation>ideal maximum power</translation>
    </message>
    <message>
        <source>理想ダイオードの変換効率</source>
        <translation>ideal efficiency</translation>
    </message>
    <message>
        <source>降伏電圧</source>
        <translation>Breakdown voltage</translation>
    </message>
    <message>
        <source>電離積分の降伏電圧</source>
        <translation>Ionisation-integral BV</translation>
    </message>
    <message>
        <source>降伏の機構</source>
        <translation>Breakdown mechanism</translation>
    </message>
    <message>
        <source>降伏電圧の温度係数</source>
        <translation>BV temperature coefficient</translation>
    </message>
    <message>
        <source>降伏時の最大電界</source>
        <translation>Peak field at breakdown</translation>
    </message>
    <message>
        <source>理想降伏電圧</source>
        <translation>Ideal breakdown voltage</translation>
    </message>
    <message>
        <source>臨界電界</source>
        <translation>Critical field</translation>
    </message>
    <message>
        <source>なだれ降伏</source>
        <translation>avalanche</translation>
    </message>
    <message>
        <source>ツェナー降伏</source>
        <translation>Zener</translation>
    </message>
    <message>
        <source>なだれとツェナーの混合</source>
        <translation>mixed avalanche and Zener</translation>
    </message>
    <message>
        <source>降伏なし</source>
        <translation>no breakdown</translation>
    </message>
    <message>
        <source>蓄積時間</source>
        <translation>Storage time</translation>
    </message>
    <message>
        <source>下降時間</source>
        <translation>Fall time</translation>
    </message>
    <message>
        <source>逆回復時間</source>
        <translation>Reverse recovery time</translation>
    </message>
    <message>
        <source>蓄積電荷</source>
        <translation>Stored charge</translation>
    </message>
    <message>
        <source>順方向電流</source>
        <translation>Forward current</translation>
    </message>
    <message>
        <source>逆方向電流</source>
        <translation>Reverse current</translation>
    </message>
    <message>
        <source>Kingston の蓄積時間</source>
        <translation>Kingston&apos;s storage time</translation>
    </message>
    <message>
        <source>電荷制御の蓄積電荷 τp·Ip + τn·In</source>
        <translation>Charge-control store τp·Ip + τn·In</translation>
    </message>
    <message>
        <source>SPICE 飽和電流 IS</source>
        <translation>SPICE saturation current IS</translation>
    </message>
    <message>
        <source>SPICE 放出係数 N</source>
        <translation>SPICE emission coefficient N</translation>
    </message>
    <message>
        <source>SPICE 再結合電流 ISR</source>
        <translation>SPICE recombination current ISR</translation>
    </message>
    <message>
        <source>SPICE 再結合の放出係数 NR</source>
        <translation>SPICE recombination emission coefficient NR</translation>
    </message>
    <message>
        <source>SPICE 直列抵抗 RS</source>
        <translation>SPICE series resistance RS</translation>
    </message>
    <message>
        <source>SPICE ゼロバイアス接合容量 CJO</source>
        <translation>SPICE zero-bias junction capacitance CJO</translation>
    </message>
    <message>
        <source>SPICE 接合電位 VJ</source>
        <translation>SPICE junction potential VJ</translation>
    </message>
    <message>
        <source>SPICE 傾斜係数 M</source>
        <translation>SPICE grading coefficient M</translation>
    </message>
    <message>
        <source>SPICE 走行時間 TT</source>
        <translation>SPICE transit time TT</translation>
    </message>
    <message>
        <source>SPICE 降伏電圧 BV</source>
        <translation>SPICE breakdown voltage BV</translation>
    </message>
    <message>
        <source>SPICE 降伏電流 IBV</source>
        <translation>SPICE breakdown current IBV</translation>
    </message>
    <message>
        <source>SPICE 活性化エネルギー EG</source>
        <translation>SPICE activation energy EG</translation>
    </message>
    <message>
        <source>SPICE 飽和電流の温度指数 XTI</source>
        <translation>SPICE saturation current temperature exponent XTI</translation>
    </message>
    <message>
        <source>SPICE 順方向電流の誤差 (RMS)</source>
        <translation>SPICE forward current error (RMS)</translation>
    </message>
    <message>
        <source>SPICE 逆方向容量の誤差 (RMS)</source>
        <translation>SPICE reverse capacitance error (RMS)</translation>
    </message>
    <message>
        <source>SPICE 蓄積時間の誤差</source>
        <translation>SPICE storage time error</translation>
    </message>
    <message>
        <source>数値解の蓄積時間 t_s</source>
        <translation>Numerical storage time t_s</translation>
    </message>
    <message>
        <source>ngspice の蓄積時間 t_s</source>
        <translation>ngspice storage time t_s</translation>
    </message>
    <message>
        <source>入射する光の強さ</source>
        <translation>incident light power</translation>
    </message>
</context>
<context>
    <name>ViewerModule</name>
    <message>
        <source>補助プログラム QtWebEngineProcess が %1 にありません</source>
        <translation>The helper program QtWebEngineProcess is not in %1</translation>
    </message>
    <message>
        <source>リソース qtwebengine_resources.pak が %1/resources にありません</source>
        <translation>The resources qtwebengine_resources.pak are not in %1/resources</translation>
    </message>
</context>
<context>
    <name>WindowScale</name>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>ハイコントラスト (プロジェクタ用)</source>
        <translation>High contrast (projector)</translation>
    </message>
</context>
</TS>
