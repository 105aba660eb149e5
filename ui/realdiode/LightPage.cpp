/*
 * Builds the page for an illuminated junction and turns its settings into solver requests.
 * RequestOf joins a completed run with the controls and converts their units; Solve passes that to
 * solving_, which answers with Solved or Failed. A solution replaces shown_ and clears failure_,
 * while a failure sets only failure_, so the old curves stay under a warning. ShowInputs and
 * ShowMessage read these two members, and so can be called again when the language changes.
 * EnableSettings keeps the controls that do not apply greyed out.
 */
#include "realdiode/LightPage.h"

#include "NumberText.h"
#include "numbers/NumbersPanel.h"
#include "realdiode/AnalysisCharts.h"
#include "RealDiodeValues.h"
#include "SolarCellValuesFile.h"
#include "Units.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The shade of the depletion region on the generation chart, under the curve.
const QColor DepletionShade(0x90, 0x90, 0x90, 70);

QString LightNumber(double value) { return QString::fromStdString(FormatNumberText(value)); }

// A number field applied when its text is finished (Enter, leaving the
// field) or stepped, not at every key.
QDoubleSpinBox* NewNumberBox(const char* name, double lowest, double highest, int decimals, double step, double value,
                             QWidget* parent)
{
    // The range must be set before the value: a new QDoubleSpinBox ends at 99.99, and the 600 nm
    // given for the wavelength would be cut to that.
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setRange(lowest, highest);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    box->setKeyboardTracking(false);
    return box;
}

}  // namespace

// Controls are created and given their values first, then connected, and last of all enabled,
// labelled and shown empty. Those last three calls reach into nearly every widget, so new ones
// have to be created above them.
LightPage::LightPage(QWidget* parent) : AnalysisPage(LightPageCharts(), EmptySolarCellCharts(), parent)
{
    setObjectName(QStringLiteral("PageLight"));

    settings_ = new QGroupBox(this);
    auto* form = new QFormLayout(settings_);
    const auto addRow = [form](QLabel*& label, QWidget* field) {
        // The label is passed as a reference to the member pointer, which is filled here; its text
        // follows in Retranslate. As the field's buddy it passes the keyboard focus on to it.
        label = new QLabel(field->parentWidget());
        label->setBuddy(field);
        form->addRow(label, field);
    };
    spectrum_ = new QComboBox(settings_);
    spectrum_->setObjectName(QStringLiteral("ChoiceSpectrum"));
    // Two empty items hold the places for the translated names. Their order carries meaning:
    // EnableSettings and RequestOf take index 0 as AM1.5G and the other as one wavelength.
    spectrum_->addItems({QString(), QString()});
    addRow(spectrumLabel_, spectrum_);
    suns_ = NewNumberBox("EditSuns", 0.0, 1000.0, 2, 0.1, 1.0, settings_);
    addRow(sunsLabel_, suns_);
    wavelength_ = NewNumberBox("EditWavelength", 250.0, 2000.0, 1, 10.0, 600.0, settings_);
    wavelength_->setSuffix(QStringLiteral(" nm"));
    addRow(wavelengthLabel_, wavelength_);
    power_ = NewNumberBox("EditPower", 0.0, 1e6, 1, 10.0, 100.0, settings_);
    power_->setSuffix(QStringLiteral(" W/m²"));
    addRow(powerLabel_, power_);
    side_ = new QComboBox(settings_);
    side_->setObjectName(QStringLiteral("ChoiceLitSide"));
    // Index 0 is the p side, as RequestOf reads it.
    side_->addItems({QString(), QString()});
    addRow(sideLabel_, side_);
    reflectance_ = NewNumberBox("EditReflectance", 0.0, 1.0, 3, 0.05, 0.0, settings_);
    addRow(reflectanceLabel_, reflectance_);
    // Each contact: the ohmic contact (S = ∞) or a velocity in cm/s.
    const auto addContact = [this, form](const char* check, const char* edit, QCheckBox*& ohmic, QDoubleSpinBox*& velocity) {
        ohmic = new QCheckBox(settings_);
        ohmic->setObjectName(QString::fromUtf8(check));
        ohmic->setChecked(true);
        // The velocity has a usable value from the start, 1000 cm/s, but it counts only once the
        // ohmic box beside it is cleared.
        velocity = NewNumberBox(edit, 0.0, 1e9, 0, 100.0, 1000.0, settings_);
        velocity->setSuffix(QStringLiteral(" cm/s"));
        form->addRow(ohmic, velocity);
    };
    addContact("CheckOhmicP", "EditSurfaceRecombinationP", ohmicP_, surfaceP_);
    addContact("CheckOhmicN", "EditSurfaceRecombinationN", ohmicN_, surfaceN_);
    // Zero, the lowest value, does not stand for a side without length: Retranslate gives it a
    // text of its own, five diffusion lengths. The smallest length that can be typed is therefore
    // 0.01 µm.
    lengthP_ = NewNumberBox("EditLightLengthP", 0.0, 100000.0, 2, 10.0, 0.0, settings_);
    addRow(lengthPLabel_, lengthP_);
    lengthN_ = NewNumberBox("EditLightLengthN", 0.0, 100000.0, 2, 10.0, 0.0, settings_);
    addRow(lengthNLabel_, lengthN_);

    // Connected after the items were added, because the first item put into an empty combo box
    // moves its index from -1 to 0 and would count as a change of settings.
    connect(spectrum_, &QComboBox::currentIndexChanged, this, [this] {
        EnableSettings();
        SettingsChanged();
    });
    connect(side_, &QComboBox::currentIndexChanged, this, &LightPage::SettingsChanged);
    for (QDoubleSpinBox* box : {suns_, wavelength_, power_, reflectance_, surfaceP_, surfaceN_, lengthP_, lengthN_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &LightPage::SettingsChanged);
    // The ohmic boxes need the extra step that the number fields do not: each one decides whether
    // the velocity beside it can be edited.
    for (QCheckBox* box : {ohmicP_, ohmicN_})
        connect(box, &QCheckBox::toggled, this, [this] {
            EnableSettings();
            SettingsChanged();
        });

    values_ = new NumbersPanel(SolarCellPlaceholders(RealDiodeNoValue), {8, 100}, this);
    inputsLabel_ = NewPanelNote();
    inputsLabel_->setObjectName(QStringLiteral("LabelLightInputs"));
    messageLabel_ = NewPanelNote();
    messageLabel_->setObjectName(QStringLiteral("LabelLightMessage"));
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowAsWarning(*messageLabel_);

    auto* panel = new QVBoxLayout;
    panel->addWidget(settings_);
    panel->addSpacing(8);
    panel->addWidget(values_);
    panel->addSpacing(8);
    panel->addWidget(inputsLabel_);
    panel->addWidget(messageLabel_);
    panel->addStretch(1);
    PlaceBesideCharts(panel);

    // G(x) from contact to contact, linear near the junction and logarithmic
    // beyond; the depletion region's curve filled down to the axis.
    Charts().SetWholeDevice(true);
    QCustomPlot& generation = Charts().Plot(static_cast<int>(SolarCellChart::Generation));
    // The graph must exist by now, as QCustomPlot returns null for an index it does not have; the
    // base constructor has already been given the charts. The shade is partly transparent, so the
    // grid can be seen through it.
    generation.graph(1)->setBrush(DepletionShade);

    connect(&solving_, &LightSolving::Solved, this,
            [this](std::shared_ptr<const LightShown> solved) { ShowResult(std::move(solved)); });
    connect(&solving_, &LightSolving::Failed, this, [this](const QString& message, const SolarCellRequest& request) {
        // Only the failure is recorded. shown_ keeps the last solution, which ShowMessage then
        // marks as belonging to earlier inputs.
        failure_ = Failure{request, message};
        ShowMessage();
    });

    // Called by hand once, since the connections above act only on a change. With AM1.5G and two
    // ohmic contacts chosen, the wavelength, the power and both velocities start disabled.
    EnableSettings();
    Retranslate();
    ShowNoRun();
}

LightPage::~LightPage() = default;

QString LightPage::Title() const { return tr("光"); }

void LightPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Retranslate();
    AnalysisPage::changeEvent(event);
}

void LightPage::Retranslate()
{
    settings_->setTitle(tr("光の条件"));
    spectrumLabel_->setText(tr("スペクトル"));
    // Changing an item's text leaves the current index alone, so a change of language does not
    // start another solve.
    spectrum_->setItemText(0, tr("AM1.5G（太陽光）"));
    spectrum_->setItemText(1, tr("単色光"));
    spectrum_->setToolTip(tr("AM1.5G: ASTM G173-03 の地上の太陽光 (1000 W/m²)。単色光: 一つの波長の光"));
    sunsLabel_->setText(tr("強さ [太陽の数]"));
    suns_->setToolTip(tr("AM1.5G の強さ。1 が 1000 W/m²"));
    wavelengthLabel_->setText(tr("波長 λ"));
    wavelength_->setToolTip(tr("単色光の波長。吸収係数の表の範囲の中で"));
    powerLabel_->setText(tr("強さ"));
    power_->setToolTip(tr("単色光の強さ（面に入る前、反射の前）"));
    sideLabel_->setText(tr("光が入る側"));
    side_->setItemText(0, tr("p 側の電極"));
    side_->setItemText(1, tr("n 側の電極"));
    reflectanceLabel_->setText(tr("反射率 R"));
    reflectance_->setToolTip(tr("光が入る面の反射率。裏面では反射しない"));
    ohmicP_->setText(tr("p 側: オーム性電極 (S = ∞)"));
    ohmicN_->setText(tr("n 側: オーム性電極 (S = ∞)"));
    const QString surfaceTip = tr("電極での少数キャリアの表面再結合速度 S。オーム性電極は S = ∞ で、そこに着いた少数キャリアは"
                                  "すべて再結合する。S = 0 の電極は少数キャリアを通さない");
    // The list's type is written out because check boxes and number fields have different pointer
    // types, from which a plain braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{ohmicP_, ohmicN_, surfaceP_, surfaceN_}) w->setToolTip(surfaceTip);
    lengthPLabel_->setText(tr("p 側の長さ Wp [µm]"));
    lengthNLabel_->setText(tr("n 側の長さ Wn [µm]"));
    for (QDoubleSpinBox* box : {lengthP_, lengthN_}) {
        // Qt shows this text in place of the number while the box is at its minimum, here 0.
        box->setSpecialValueText(tr("5 拡散長"));
        box->setToolTip(tr("接合から電極までの長さ。最小の値は少数キャリアの拡散長の 5 倍"));
    }
    ShowInputs();
    ShowMessage();
}

void LightPage::EnableSettings()
{
    // Disabling a field does not clear it, so a typed value is there again when the user switches
    // back.
    const bool solar = spectrum_->currentIndex() == 0;
    suns_->setEnabled(solar);
    wavelength_->setEnabled(!solar);
    power_->setEnabled(!solar);
    surfaceP_->setEnabled(!ohmicP_->isChecked());
    surfaceN_->setEnabled(!ohmicN_->isChecked());
}

QCustomPlot& LightPage::ChartPlot(int index) const { return Charts().Plot(index); }

// Reads the controls at the moment of solving; the junction, its material and its models come from
// the run.
SolarCellRequest LightPage::RequestOf(const CompletedRun& run) const
{
    SolarCellRequest request;
    request.Constants = run.Constants;
    request.Parameters = run.Parameters;
    request.Substance = run.Conditions.Substance;
    request.Models = run.Models;
    Illumination& light = request.Light;
    light.Spectrum = spectrum_->currentIndex() == 0 ? LightSpectrum::Am15g : LightSpectrum::Monochromatic;
    // The values for both kinds of light are copied whichever is chosen; Spectrum tells which of
    // them apply. 600 nm becomes 6e-7 m.
    light.Suns = suns_->value();
    light.Wavelength = wavelength_->value() * 1e-9;  // nm → m
    light.Power = power_->value();
    light.Side = side_->currentIndex() == 0 ? LitSide::P : LitSide::N;
    light.Reflectance = reflectance_->value();
    // cm/s → m/s.
    request.SurfaceRecombinationP = ohmicP_->isChecked() ? INFINITY : surfaceP_->value() * 1e-2;
    // An ohmic contact is passed on as an infinite velocity, whatever its disabled field holds.
    // Otherwise 1000 cm/s becomes 10 m/s.
    request.SurfaceRecombinationN = ohmicN_->isChecked() ? INFINITY : surfaceN_->value() * 1e-2;
    // A box showing its special text hands on a plain 0 here; no diffusion length is worked out on
    // this page.
    request.LengthP = units::FromMicrometre(lengthP_->value());
    request.LengthN = units::FromMicrometre(lengthN_->value());
    return request;
}

void LightPage::Solve(const CompletedRun& run) { solving_.Start(RequestOf(run)); }

void LightPage::CancelSolve() { solving_.Cancel(); }

void LightPage::ShowResult(std::shared_ptr<const LightShown> solved)
{
    // The solution must not be null. The members change before the labels are refreshed, which
    // would otherwise describe the previous solve.
    shown_ = std::move(solved);
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SolarCellNumbers(shown_->Run, RealDiodeNoValue));
    Charts().Show(shown_->Charts);
}

void LightPage::ShowNoRun()
{
    // Both members go, so the inputs line returns to its hint, the warning is cleared, and
    // ValuesFiles has nothing to offer.
    shown_.reset();
    failure_.reset();
    ShowInputs();
    ShowMessage();
    values_->Show(SolarCellPlaceholders(RealDiodeNoValue));
    Charts().Show(EmptySolarCellCharts());
}

void LightPage::ShowInputs()
{
    if (!shown_) {
        inputsLabel_->setText(tr("計算を押すと、その接合に光を当てた太陽電池の特性をここに示す。"));
        return;
    }
    const SolarCellRun& run = shown_->Run;
    // Lengths and densities are read from the run and not from the boxes, so the line stays true
    // to the curves when the settings have been changed since.
    const DriftDiffusionInputs& in = run.Inputs;
    const Illumination& light = run.Light;
    // The light is described first, as one piece of text for %6: a multiple of AM1.5G, or a
    // wavelength turned back from metres (6e-7 m gives 600 nm) with its power.
    const QString shone = light.Spectrum == LightSpectrum::Am15g
                              ? tr("AM1.5G の %1 倍").arg(LightNumber(light.Suns))
                              : tr("波長 %1 nm、%2 W/m² の単色光").arg(LightNumber(light.Wavelength * 1e9), LightNumber(light.Power));
    inputsLabel_->setText(tr("Nd = %1 cm^-3, Na = %2 cm^-3, A = %3 mm², Wp = %4 µm, Wn = %5 µm に %6 を %7 側から当てる"
                             "（反射率 %8）")
                              .arg(LightNumber(units::ToPerCubicCentimetre(in.DonorDensity)),
                                   LightNumber(units::ToPerCubicCentimetre(in.AcceptorDensity)),
                                   LightNumber(units::TypedSquareMillimetre(in.JunctionArea)),
                                   LightNumber(units::ToMicrometre(in.LengthP)), LightNumber(units::ToMicrometre(in.LengthN)),
                                   shone, light.Side == LitSide::P ? QStringLiteral("p") : QStringLiteral("n"),
                                   LightNumber(light.Reflectance)));
}

void LightPage::ShowMessage()
{
    if (!failure_) {
        messageLabel_->clear();
        return;
    }
    const QString message = tr("光のもとの計算ができません: %1").arg(failure_->Message);
    // The second sentence is added only when curves are on display; after a failure with nothing
    // shown there are no earlier inputs to speak of.
    messageLabel_->setText(shown_ ? message + '\n' + tr("表示中のグラフと値は前の入力のものです。") : message);
}

QString LightPage::Message() const { return messageLabel_->text(); }

const std::vector<ShownValue>& LightPage::ShownValues() const { return values_->Shown(); }

RunRecord LightPage::RunOfShown() const
{
    // With nothing solved, default parameters stand in, so that a record can still be made.
    return RunRecordOf(shown_ ? shown_->Request.Parameters : JunctionParameters{}, ProgramVersion());
}

std::vector<AnalysisPage::ValuesFile> LightPage::ValuesFiles() const
{
    // Without a solution the list is empty, and the dereference below is not reached.
    if (!shown_) return {};
    return {{QStringLiteral("light-values.txt"), SolarCellValuesFile(shown_->Run)}};
}
