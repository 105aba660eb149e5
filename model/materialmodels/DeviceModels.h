#pragma once

#include "Conditions.h"
#include "DopantRecords.h"

#include <string>

// Which physical models the drift–diffusion solution uses. The textbook set
// is the default: constant mobilities and lifetimes of the material tables,
// full ionisation, Boltzmann statistics, the constant band gap; its numbers
// are those the solver has always given. The physical set switches the
// models on together; each can also be switched alone.

enum class MobilityModel { Constant, Doping };
enum class LifetimeModel { Constant, Doping };

struct DeviceModels {
    MobilityModel Mobility = MobilityModel::Constant;
    LifetimeModel Lifetime = LifetimeModel::Constant;
    bool Auger = false;
    bool BandGapNarrowing = false;
    bool IncompleteIonisation = false;
    bool FermiDirac = false;
    bool FieldMobility = false;  // where the material has it (silicon); none elsewhere
    // Lifetimes given in place of the material's (s); 0 when not given. With
    // the doping-dependent lifetime they are its undoped lifetime τ0.
    double ElectronLifetime = 0.0;
    double HoleLifetime = 0.0;
    // The species of the incomplete ionisation and of silicon's mobility
    // sets; the material's defaults when not chosen.
    bool DopantsChosen = false;
    materialmodels::Dopant Donor = materialmodels::Dopant::Phosphorus;
    materialmodels::Dopant Acceptor = materialmodels::Dopant::Boron;

    bool operator==(const DeviceModels&) const = default;
};

DeviceModels TextbookModels();
// Every model on; field-dependent mobility only where the material has it.
DeviceModels PhysicalModels(Material material);

// The textbook set with no lifetimes given: the solver's fields are the
// material's constants, exactly.
bool IsTextbook(const DeviceModels& models);

// The species in force for the material (the chosen ones or its defaults).
materialmodels::Dopant DonorOf(const DeviceModels& models, Material material);
materialmodels::Dopant AcceptorOf(const DeviceModels& models, Material material);

// "textbook", or the models in force in the material in the command line's words, e.g.
// "mobility=doping lifetime=doping auger band-gap-narrowing
// incomplete-ionisation(P,B) fermi-dirac", with "lifetime-n=1e-09 s" where
// a lifetime is given.
std::string ModelsText(const DeviceModels& models, Material material);

// Throws ModelChoiceError when the choice does not fit the material: a given
// lifetime that is not positive and finite, a species of another material.
void CheckModels(const DeviceModels& models, Material material);
// Throws ModelChoiceError for a lifetime (s) that is not positive and finite.
void CheckLifetime(double lifetime);

// Whether any model beyond the textbook's is on (given lifetimes alone keep
// the textbook's constants): then the intake takes densities up to
// inputs::PhysicalDensityMaximum.
bool AnyPhysicalModel(const DeviceModels& models);
