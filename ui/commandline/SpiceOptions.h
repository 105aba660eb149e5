#pragma once

#include "CircuitModelCheck.h"
#include "CircuitModelExtraction.h"
#include "DriftDiffusionInputs.h"
#include "CalculationRun.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <optional>

// --spice-model FILE and --spice: the circuit simulator's model card of the
// junction the calculation used (with the drift–diffusion inputs of --solve).
// --spice-model writes the card to FILE; --spice adds the card's values to
// --values and runs ngspice on it, adding the fit errors. A failed ngspice
// run (missing, an error, a timeout) is a note on standard error: the card
// and the values are still given.
class SpiceOptions {
public:
    void AddTo(QCommandLineParser& parser) const;
    // Empty when the options are valid, else what is wrong with them.
    QString Check(const QCommandLineParser& parser) const;
    bool Requested(const QCommandLineParser& parser) const { return parser.isSet(spice_) || parser.isSet(model_); }
    bool Values(const QCommandLineParser& parser) const { return parser.isSet(spice_); }
    QString CardFile(const QCommandLineParser& parser) const { return parser.isSet(model_) ? parser.value(model_) : QString(); }

private:
    QCommandLineOption spice_{QStringLiteral("spice"),
                              QCoreApplication::translate("CommandLine", "回路モデル: --values に SPICE モデルカードの spice_is などと、ngspice との誤差 spice_fit_*")};
    QCommandLineOption model_{QStringLiteral("spice-model"),
                              QCoreApplication::translate("CommandLine", "数値解から抽出した SPICE モデルカード (.model) を FILE に書く"),
                              QStringLiteral("FILE")};
};

// What --spice and --spice-model compute before anything is written.
struct SpiceRun {
    CircuitModelExtraction Extraction;
    std::optional<CircuitModelCheck> Check;  // with --spice, when ngspice gave its curves
    QString Note;  // for standard error: why there is no check, or the numerical transient that failed
};

// The request of the junction the solver's inputs describe; throws
// BandwellError as the extraction does.
SpiceRun RunSpiceOptions(const SpiceOptions& options, const QCommandLineParser& parser, const DriftDiffusionInputs& inputs,
                         const JunctionModel& model);

// The card into FILE through QSaveFile; throws WriteError.
void SaveSpiceModel(const QString& path, const SpiceRun& run);
