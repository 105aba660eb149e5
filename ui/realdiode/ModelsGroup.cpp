#include "realdiode/ModelsGroup.h"

#include "DopantRecords.h"
#include "Mobility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr double MicrosecondsPerSecond = 1e6;

// A lifetime in µs: 0 (shown as the special text) for the one the diffusion
// lengths imply, else 0.0001 µs (0.1 ns) to 1 s.
QDoubleSpinBox* NewLifetime(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(4);
    box->setRange(0.0, MicrosecondsPerSecond);
    box->setValue(0.0);
    box->setSingleStep(1.0);
    return box;
}

double Seconds(const QDoubleSpinBox* box) { return box->value() / MicrosecondsPerSecond; }

}  // namespace

ModelsGroup::ModelsGroup(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("GroupModels"));
    auto* form = new QFormLayout(this);
    // A row whose label and field do not fit side by side (the species' two
    // boxes on a smaller scale) puts its field under its label, cutting neither.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* choices = new QHBoxLayout;
    textbook_ = new QRadioButton(this);
    textbook_->setObjectName(QStringLiteral("RadioTextbookModels"));
    physical_ = new QRadioButton(this);
    physical_->setObjectName(QStringLiteral("RadioPhysicalModels"));
    custom_ = new QRadioButton(this);
    custom_->setObjectName(QStringLiteral("RadioCustomModels"));
    for (QRadioButton* choice : {textbook_, physical_, custom_}) choices->addWidget(choice);
    textbook_->setChecked(true);
    form->addRow(choices);

    const struct {
        QCheckBox** box;
        const char* name;
    } checks[] = {{&mobility_, "CheckDopingMobility"},         {&lifetime_, "CheckDopingLifetime"},
                  {&auger_, "CheckAuger"},                     {&bandGapNarrowing_, "CheckBandGapNarrowing"},
                  {&ionisation_, "CheckIncompleteIonisation"}, {&fermiDirac_, "CheckFermiDirac"},
                  {&fieldMobility_, "CheckFieldMobility"}};
    for (const auto& check : checks) {
        *check.box = new QCheckBox(this);
        (*check.box)->setObjectName(QString::fromLatin1(check.name));
        form->addRow(*check.box);
        connect(*check.box, &QCheckBox::toggled, this, [this] {
            if (!showing_) emit ModelsChanged();
        });
    }
    donor_ = new QComboBox(this);
    donor_->setObjectName(QStringLiteral("ComboDonorSpecies"));
    acceptor_ = new QComboBox(this);
    acceptor_->setObjectName(QStringLiteral("ComboAcceptorSpecies"));
    auto* species = new QHBoxLayout;
    species->addWidget(donor_);
    species->addWidget(acceptor_);
    speciesLabel_ = new QLabel(this);
    speciesLabel_->setBuddy(donor_);
    form->addRow(speciesLabel_, species);
    lifetimeN_ = NewLifetime(this);
    lifetimeN_->setObjectName(QStringLiteral("EditLifetimeN"));
    lifetimeP_ = NewLifetime(this);
    lifetimeP_->setObjectName(QStringLiteral("EditLifetimeP"));
    form->addRow(QStringLiteral("τn [µs]"), lifetimeN_);
    form->addRow(QStringLiteral("τp [µs]"), lifetimeP_);

    for (QRadioButton* choice : {textbook_, physical_, custom_})
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (!on || showing_) return;
            ShowChoice();
            emit ModelsChanged();
        });
    for (QComboBox* combo : {donor_, acceptor_})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (!showing_) emit ModelsChanged();
        });
    for (QDoubleSpinBox* box : {lifetimeN_, lifetimeP_})
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!showing_) emit ModelsChanged();
        });
    FillSpecies();
    ShowChoice();
    Retranslate();
}

DeviceModels ModelsGroup::Models() const
{
    DeviceModels m;
    m.Mobility = mobility_->isChecked() ? MobilityModel::Doping : MobilityModel::Constant;
    m.Lifetime = lifetime_->isChecked() ? LifetimeModel::Doping : LifetimeModel::Constant;
    m.Auger = auger_->isChecked();
    m.BandGapNarrowing = bandGapNarrowing_->isChecked();
    m.IncompleteIonisation = ionisation_->isChecked();
    m.FermiDirac = fermiDirac_->isChecked();
    m.FieldMobility = fieldMobility_->isChecked() && materialmodels::HasFieldMobility(material_);
    m.ElectronLifetime = Seconds(lifetimeN_);
    m.HoleLifetime = Seconds(lifetimeP_);
    const auto donor = static_cast<materialmodels::Dopant>(donor_->currentData().toInt());
    const auto acceptor = static_cast<materialmodels::Dopant>(acceptor_->currentData().toInt());
    if (donor != materialmodels::DefaultDonor(material_) || acceptor != materialmodels::DefaultAcceptor(material_)) {
        m.DopantsChosen = true;
        m.Donor = donor;
        m.Acceptor = acceptor;
    }
    return m;
}

void ModelsGroup::SetModels(const DeviceModels& models)
{
    showing_ = true;
    DeviceModels plain = models;
    plain.ElectronLifetime = plain.HoleLifetime = 0.0;
    plain.DopantsChosen = false;
    plain.Donor = DeviceModels{}.Donor;
    plain.Acceptor = DeviceModels{}.Acceptor;
    (plain == TextbookModels() ? textbook_ : plain == PhysicalModels(material_) ? physical_ : custom_)->setChecked(true);
    mobility_->setChecked(models.Mobility == MobilityModel::Doping);
    lifetime_->setChecked(models.Lifetime == LifetimeModel::Doping);
    auger_->setChecked(models.Auger);
    bandGapNarrowing_->setChecked(models.BandGapNarrowing);
    ionisation_->setChecked(models.IncompleteIonisation);
    fermiDirac_->setChecked(models.FermiDirac);
    fieldMobility_->setChecked(models.FieldMobility);
    lifetimeN_->setValue(models.ElectronLifetime * MicrosecondsPerSecond);
    lifetimeP_->setValue(models.HoleLifetime * MicrosecondsPerSecond);
    donor_->setCurrentIndex(donor_->findData(static_cast<int>(DonorOf(models, material_))));
    acceptor_->setCurrentIndex(acceptor_->findData(static_cast<int>(AcceptorOf(models, material_))));
    showing_ = false;
    ShowChoice();
}

void ModelsGroup::SetMaterial(Material material)
{
    if (material == material_) return;
    material_ = material;
    showing_ = true;
    FillSpecies();
    showing_ = false;
    ShowChoice();
}

void ModelsGroup::FillSpecies()
{
    for (QComboBox* combo : {donor_, acceptor_}) combo->clear();
    for (const materialmodels::DopantRecord& r : materialmodels::SpeciesOf(material_))
        (r.Donor ? donor_ : acceptor_)
            ->addItem(QStringLiteral("%1 (%2 meV)").arg(QString::fromLatin1(r.Key)).arg(r.IonisationEnergy * 1000),
                      static_cast<int>(r.Kind));
    donor_->setCurrentIndex(donor_->findData(static_cast<int>(materialmodels::DefaultDonor(material_))));
    acceptor_->setCurrentIndex(acceptor_->findData(static_cast<int>(materialmodels::DefaultAcceptor(material_))));
}

// The preset's models in the check boxes, fixed; custom frees them. Velocity
// saturation only where the material has it.
void ModelsGroup::ShowChoice()
{
    const bool custom = custom_->isChecked();
    if (!custom) {
        const DeviceModels preset = physical_->isChecked() ? PhysicalModels(material_) : TextbookModels();
        showing_ = true;
        mobility_->setChecked(preset.Mobility == MobilityModel::Doping);
        lifetime_->setChecked(preset.Lifetime == LifetimeModel::Doping);
        auger_->setChecked(preset.Auger);
        bandGapNarrowing_->setChecked(preset.BandGapNarrowing);
        ionisation_->setChecked(preset.IncompleteIonisation);
        fermiDirac_->setChecked(preset.FermiDirac);
        fieldMobility_->setChecked(preset.FieldMobility);
        showing_ = false;
    }
    for (QCheckBox* box : {mobility_, lifetime_, auger_, bandGapNarrowing_, ionisation_, fermiDirac_})
        box->setEnabled(custom);
    fieldMobility_->setEnabled(custom && materialmodels::HasFieldMobility(material_));
    if (!materialmodels::HasFieldMobility(material_)) fieldMobility_->setChecked(false);
}

void ModelsGroup::Retranslate()
{
    setTitle(tr("物理モデル"));
    textbook_->setText(tr("教科書"));
    textbook_->setToolTip(tr("表の一定の移動度と拡散長から決まる寿命、完全イオン化、ボルツマン統計"));
    physical_->setText(tr("物理"));
    physical_->setToolTip(tr("下のモデルをすべて使う。ドナー・アクセプタ密度は 1E20 cm^-3 まで"));
    custom_->setText(tr("個別"));
    mobility_->setText(tr("不純物密度と温度による移動度"));
    lifetime_->setText(tr("不純物密度による SRH 寿命 (Si)"));
    auger_->setText(tr("オージェ再結合"));
    bandGapNarrowing_->setText(tr("バンドギャップの縮小"));
    ionisation_->setText(tr("不完全イオン化"));
    fermiDirac_->setText(tr("フェルミ・ディラック統計"));
    fieldMobility_->setText(tr("電界による移動度の低下 (Si)"));
    speciesLabel_->setText(tr("ドナー、アクセプタ"));
    donor_->setToolTip(tr("不完全イオン化のドナーの種類とそのイオン化エネルギー"));
    acceptor_->setToolTip(tr("不完全イオン化のアクセプタの種類とそのイオン化エネルギー"));
    for (QDoubleSpinBox* box : {lifetimeN_, lifetimeP_}) box->setSpecialValueText(tr("拡散長から"));
}
