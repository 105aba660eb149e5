#include "DeviceModels.h"

#include "ModelChoiceError.h"
#include "Mobility.h"
#include "ResultTables.h"

#include <cmath>

DeviceModels TextbookModels() { return {}; }

DeviceModels PhysicalModels(Material material)
{
    DeviceModels m;
    m.Mobility = MobilityModel::Doping;
    m.Lifetime = LifetimeModel::Doping;
    m.Auger = true;
    m.BandGapNarrowing = true;
    m.IncompleteIonisation = true;
    m.FermiDirac = true;
    m.FieldMobility = materialmodels::HasFieldMobility(material);
    return m;
}

bool IsTextbook(const DeviceModels& models)
{
    DeviceModels plain = models;
    // The species matter only to models that are off in the textbook set.
    plain.DopantsChosen = false;
    plain.Donor = DeviceModels{}.Donor;
    plain.Acceptor = DeviceModels{}.Acceptor;
    return plain == TextbookModels();
}

materialmodels::Dopant DonorOf(const DeviceModels& models, Material material)
{
    return models.DopantsChosen ? models.Donor : materialmodels::DefaultDonor(material);
}

materialmodels::Dopant AcceptorOf(const DeviceModels& models, Material material)
{
    return models.DopantsChosen ? models.Acceptor : materialmodels::DefaultAcceptor(material);
}

std::string ModelsText(const DeviceModels& models, Material material)
{
    std::string text;
    auto add = [&text](const std::string& word) { text += (text.empty() ? "" : " ") + word; };
    if (models.Mobility == MobilityModel::Doping) add("mobility=doping");
    if (models.Lifetime == LifetimeModel::Doping) add("lifetime=doping");
    if (models.Auger) add("auger");
    if (models.BandGapNarrowing) add("band-gap-narrowing");
    if (models.IncompleteIonisation)
        add(std::string("incomplete-ionisation(") + materialmodels::RecordOf(material, DonorOf(models, material)).Key +
            "," + materialmodels::RecordOf(material, AcceptorOf(models, material)).Key + ")");
    if (models.FermiDirac) add("fermi-dirac");
    if (models.FieldMobility && materialmodels::HasFieldMobility(material)) add("field-mobility");
    if (models.ElectronLifetime > 0) add("lifetime-n=" + ShortestNumberText(models.ElectronLifetime) + "s");
    if (models.HoleLifetime > 0) add("lifetime-p=" + ShortestNumberText(models.HoleLifetime) + "s");
    return text.empty() ? "textbook" : text;
}

void CheckLifetime(double lifetime)
{
    if (!(lifetime > 0 && std::isfinite(lifetime)))
        throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "寿命は正の有限な時間 [s] です: %1"),
                               ShortestNumberText(lifetime));
}

void CheckModels(const DeviceModels& models, Material material)
{
    for (double lifetime : {models.ElectronLifetime, models.HoleLifetime})
        if (lifetime != 0.0) CheckLifetime(lifetime);
    if (models.DopantsChosen && (!materialmodels::RecordOf(material, models.Donor).Donor ||
                                 materialmodels::RecordOf(material, models.Acceptor).Donor))
        throw ModelChoiceError(BANDWELL_TRANSLATABLE("Messages", "この材料にない不純物の種類です: %1"), MaterialKey(material));
}

bool AnyPhysicalModel(const DeviceModels& models)
{
    return models.Mobility == MobilityModel::Doping || models.Lifetime == LifetimeModel::Doping || models.Auger ||
           models.BandGapNarrowing || models.IncompleteIonisation || models.FermiDirac || models.FieldMobility;
}
