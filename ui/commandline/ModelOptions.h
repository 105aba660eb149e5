#pragma once

#include "Conditions.h"
#include "DeviceModels.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

// The command line's choice of the drift–diffusion solution's physical
// models: --models textbook|physical as the start, then each model alone
// (--mobility constant|doping, --lifetime-model constant|doping, --auger,
// --band-gap-narrowing, --incomplete-ionisation, --fermi-dirac,
// --field-mobility), the lifetimes (--lifetime-n S, --lifetime-p S) and the
// dopant species (--donor-species, --acceptor-species).
class ModelOptions {
public:
    ModelOptions();
    // Adds the options to the parser.
    void AddTo(QCommandLineParser& parser) const;

    // The models the arguments ask for in `material`; textbook without any of
    // the options. Throws ModelChoiceError or EConvertError (an unknown word,
    // a lifetime that is not a positive number, a species or model the
    // material does not have).
    DeviceModels Read(const QCommandLineParser& parser, Material material) const;

    // The range of the densities under the models, for the note on a density
    // brought into it: 1E14 … 1E18 cm^-3 with the textbook's constants, up to
    // 1E20 with a physical model (ParameterIntake.h).
    static QString DensityRangeNote(const DeviceModels& models);

private:
    QCommandLineOption models_;
    QCommandLineOption mobility_;
    QCommandLineOption lifetimeModel_;
    QCommandLineOption auger_;
    QCommandLineOption bandGapNarrowing_;
    QCommandLineOption incompleteIonisation_;
    QCommandLineOption fermiDirac_;
    QCommandLineOption fieldMobility_;
    QCommandLineOption lifetimeN_;
    QCommandLineOption lifetimeP_;
    QCommandLineOption donorSpecies_;
    QCommandLineOption acceptorSpecies_;
};
