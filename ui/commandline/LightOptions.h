#pragma once

#include "CalculationRun.h"
#include "DriftDiffusionInputs.h"
#include "Illumination.h"
#include "SolarCell.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

// --light am1.5g|WAVELENGTH_NM with --suns S or --power W_PER_M2,
// --lit-side p|n, --reflectance R and the contacts' surface recombination
// velocities (cm/s, default infinite): the junction the calculation used,
// with the drift–diffusion solver's inputs of --solve, as a solar cell.
// --values gains its figures of merit; --export writes
// light-current-voltage.csv, quantum-efficiency.csv and generation.csv.
class LightOptions {
public:
    void AddTo(QCommandLineParser& parser) const;
    // Empty when the options go together, else what is wrong with their use.
    QString Check(const QCommandLineParser& parser) const;
    bool Requested(const QCommandLineParser& parser) const { return parser.isSet(light_); }
    // The light asked for (after Check); throws LightInputError for light
    // that cannot be.
    Illumination LightOf(const QCommandLineParser& parser) const;
    // The surface recombination velocities into the solver's inputs (m/s).
    void SetContacts(const QCommandLineParser& parser, DriftDiffusionInputs& inputs) const;

private:
    QCommandLineOption light_{QStringLiteral("light"),
                              QCoreApplication::translate("CommandLine", "光を当てる: am1.5g か波長 [nm]。--values に short_circuit_current などの太陽電池の値、--export に "
                                                                         "light-current-voltage.csv、quantum-efficiency.csv、generation.csv"),
                              QStringLiteral("am1.5g|NM")};
    QCommandLineOption suns_{QStringLiteral("suns"),
                             QCoreApplication::translate("CommandLine", "AM1.5G の強さ [太陽の数] (既定 1、1000 W/m²)"), QStringLiteral("S")};
    QCommandLineOption power_{QStringLiteral("power"),
                              QCoreApplication::translate("CommandLine", "単色光の強さ [W/m²] (既定 100)"), QStringLiteral("W_PER_M2")};
    QCommandLineOption litSide_{QStringLiteral("lit-side"),
                                QCoreApplication::translate("CommandLine", "光が入る側: p (既定) か n"), QStringLiteral("p|n")};
    QCommandLineOption reflectance_{QStringLiteral("reflectance"),
                                    QCoreApplication::translate("CommandLine", "光が入る面の反射率 0 … 1 (既定 0)"), QStringLiteral("R")};
    QCommandLineOption surfaceP_{QStringLiteral("surface-recombination-p"),
                                 QCoreApplication::translate("CommandLine", "p 側の電極の表面再結合速度 [cm/s] (既定 inf: オーム性電極)"),
                                 QStringLiteral("CM_PER_S")};
    QCommandLineOption surfaceN_{QStringLiteral("surface-recombination-n"),
                                 QCoreApplication::translate("CommandLine", "n 側の電極の表面再結合速度 [cm/s] (既定 inf: オーム性電極)"),
                                 QStringLiteral("CM_PER_S")};
};

// The solar cell of `dark` under the options' light; throws BandwellError.
SolarCellRun RunLightOptions(const LightOptions& options, const QCommandLineParser& parser,
                             const DriftDiffusionInputs& dark, const JunctionModel& model);

// The three tables into the folder, through QSaveFile; throws WriteError.
void SaveSolarCellTables(const QString& folder, const SolarCellRun& cell, const JunctionModel& model);
