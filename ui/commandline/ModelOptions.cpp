#include "commandline/ModelOptions.h"

#include "DopantRecords.h"
#include "InputRanges.h"
#include "Mobility.h"
#include "ModelChoiceError.h"
#include "NumberText.h"

#include <QCoreApplication>

namespace {

// "constant" or "doping", in any case; throws for another word.
bool ReadsDoping(const QString& word, const char* pattern)
{
    const QString lower = word.toLower();
    if (lower == QLatin1String("doping")) return true;
    if (lower == QLatin1String("constant")) return false;
    throw ModelChoiceError(pattern, word.toStdString());
}

}  // namespace

ModelOptions::ModelOptions()
    : models_(QStringLiteral("models"),
              QCoreApplication::translate("CommandLine", "--solve の物理モデル: textbook (既定、教科書の定数) または physical (すべて)。"
                 "物理モデルではドナー・アクセプタ密度を 1E20 cm^-3 まで使います"),
              QStringLiteral("NAME")),
      mobility_(QStringLiteral("mobility"), QCoreApplication::translate("CommandLine", "移動度: constant (表の値) または doping (不純物密度と温度から)"),
                QStringLiteral("KIND")),
      lifetimeModel_(QStringLiteral("lifetime-model"),
                     QCoreApplication::translate("CommandLine", "SRH 寿命: constant (一定) または doping (不純物密度から、シリコン)"),
                     QStringLiteral("KIND")),
      auger_(QStringLiteral("auger"), QCoreApplication::translate("CommandLine", "オージェ再結合を加える")),
      bandGapNarrowing_(QStringLiteral("band-gap-narrowing"), QCoreApplication::translate("CommandLine", "高濃度ドーピングによるバンドギャップの縮小")),
      incompleteIonisation_(QStringLiteral("incomplete-ionisation"), QCoreApplication::translate("CommandLine", "不純物の不完全イオン化 (キャリアの凍結)")),
      fermiDirac_(QStringLiteral("fermi-dirac"), QCoreApplication::translate("CommandLine", "フェルミ・ディラック統計 (縮退)")),
      fieldMobility_(QStringLiteral("field-mobility"), QCoreApplication::translate("CommandLine", "電界による移動度の低下 (速度飽和、シリコン)")),
      lifetimeN_(QStringLiteral("lifetime-n"), QCoreApplication::translate("CommandLine", "電子の寿命 τn [s] (拡散長から決まる値の代わりに)"),
                 QStringLiteral("S")),
      lifetimeP_(QStringLiteral("lifetime-p"), QCoreApplication::translate("CommandLine", "正孔の寿命 τp [s]"), QStringLiteral("S")),
      donorSpecies_(QStringLiteral("donor-species"),
                    QCoreApplication::translate("CommandLine", "ドナーの種類: P, As, Sb (Si, Ge)、Si (GaAs)"), QStringLiteral("X")),
      acceptorSpecies_(QStringLiteral("acceptor-species"),
                       QCoreApplication::translate("CommandLine", "アクセプタの種類: B, Al, Ga (Si, Ge)、Be, Zn, C (GaAs)"), QStringLiteral("X"))
{
}

void ModelOptions::AddTo(QCommandLineParser& parser) const
{
    for (const QCommandLineOption* option :
         {&models_, &mobility_, &lifetimeModel_, &auger_, &bandGapNarrowing_, &incompleteIonisation_, &fermiDirac_,
          &fieldMobility_, &lifetimeN_, &lifetimeP_, &donorSpecies_, &acceptorSpecies_})
        parser.addOption(*option);
}

QString ModelOptions::DensityRangeNote(const DeviceModels& models)
{
    const QString low = QString::fromStdString(FormatNumberTextExponent(inputs::Density.Minimum));
    if (AnyPhysicalModel(models))
        return QCoreApplication::translate("CommandLine", " (密度の範囲は物理モデルで %1 〜 %2 cm^-3)")
            .arg(low, QString::fromStdString(FormatNumberTextExponent(inputs::PhysicalDensityMaximum)));
    return QCoreApplication::translate("CommandLine",
                                       " (密度の範囲は教科書モデルで %1 〜 %2 cm^-3、物理モデル (--models physical) では %3 まで)")
        .arg(low, QString::fromStdString(FormatNumberTextExponent(inputs::Density.Maximum)),
             QString::fromStdString(FormatNumberTextExponent(inputs::PhysicalDensityMaximum)));
}

DeviceModels ModelOptions::Read(const QCommandLineParser& parser, Material material) const
{
    DeviceModels m = TextbookModels();
    if (parser.isSet(models_)) {
        const QString word = parser.value(models_).toLower();
        if (word == QLatin1String("physical"))
            m = PhysicalModels(material);
        else if (word != QLatin1String("textbook"))
            throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "--models は textbook か physical です: %1"),
                                   parser.value(models_).toStdString());
    }
    if (parser.isSet(mobility_))
        m.Mobility = ReadsDoping(parser.value(mobility_),
                                 BANDWELL_TRANSLATABLE("Messages", "--mobility は constant か doping です: %1"))
                         ? MobilityModel::Doping
                         : MobilityModel::Constant;
    if (parser.isSet(lifetimeModel_))
        m.Lifetime = ReadsDoping(parser.value(lifetimeModel_),
                                 BANDWELL_TRANSLATABLE("Messages", "--lifetime-model は constant か doping です: %1"))
                         ? LifetimeModel::Doping
                         : LifetimeModel::Constant;
    m.Auger = m.Auger || parser.isSet(auger_);
    m.BandGapNarrowing = m.BandGapNarrowing || parser.isSet(bandGapNarrowing_);
    m.IncompleteIonisation = m.IncompleteIonisation || parser.isSet(incompleteIonisation_);
    m.FermiDirac = m.FermiDirac || parser.isSet(fermiDirac_);
    m.FieldMobility = m.FieldMobility || parser.isSet(fieldMobility_);
    // A lifetime is a number text as everywhere (EConvertError otherwise), positive and finite.
    for (const auto& [option, lifetime] :
         {std::pair{&lifetimeN_, &m.ElectronLifetime}, std::pair{&lifetimeP_, &m.HoleLifetime}}) {
        if (!parser.isSet(*option)) continue;
        *lifetime = ParseNumberText(parser.value(*option).toStdString());
        CheckLifetime(*lifetime);
    }
    if (parser.isSet(donorSpecies_) || parser.isSet(acceptorSpecies_)) {
        m.DopantsChosen = true;
        m.Donor = materialmodels::DefaultDonor(material);
        m.Acceptor = materialmodels::DefaultAcceptor(material);
        for (const auto& [option, donor, species] : {std::tuple{&donorSpecies_, true, &m.Donor},
                                                     std::tuple{&acceptorSpecies_, false, &m.Acceptor}}) {
            if (!parser.isSet(*option)) continue;
            const std::string word = parser.value(*option).toStdString();
            if (!materialmodels::DopantOfKey(material, donor, word, *species))
                throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "この材料にない不純物の種類です: %1"), word);
        }
    }
    if (m.FieldMobility && !materialmodels::HasFieldMobility(material))
        throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "電界による移動度の低下はシリコンにだけあります: %1"),
                               MaterialKey(material));
    CheckModels(m, material);
    return m;
}
