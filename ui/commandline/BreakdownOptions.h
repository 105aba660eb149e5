#pragma once

#include "BreakdownSweep.h"
#include "CalculationRun.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <vector>

// --breakdown: the reverse sweep of the junction the calculation used to and
// through breakdown, with --no-impact-ionisation and --no-tunnelling to switch
// either term off. --values gains breakdown_voltage … critical_field;
// --export writes breakdown.csv and breakdown-voltage-doping.csv.
class BreakdownOptions {
public:
    void AddTo(QCommandLineParser& parser) const;
    // Empty when the options go together, else what is wrong with their use.
    QString Check(const QCommandLineParser& parser) const;
    bool Requested(const QCommandLineParser& parser) const { return parser.isSet(breakdown_); }
    // The sweep's inputs for the junction of `model` under the switches.
    BreakdownInputs InputsOf(const QCommandLineParser& parser, const JunctionModel& model) const;

private:
    QCommandLineOption breakdown_{QStringLiteral("breakdown"),
                                  QCoreApplication::translate("CommandLine", "逆方向に降伏まで掃引する: --values に breakdown_voltage などの降伏の値、--export に "
                                                                             "breakdown.csv と breakdown-voltage-doping.csv")};
    QCommandLineOption noImpactIonisation_{QStringLiteral("no-impact-ionisation"),
                                           QCoreApplication::translate("CommandLine", "--breakdown でインパクトイオン化を止める")};
    QCommandLineOption noTunnelling_{QStringLiteral("no-tunnelling"),
                                     QCoreApplication::translate("CommandLine", "--breakdown でバンド間トンネルを止める")};
};

// What --breakdown computes before anything is written: the analysis, and
// the breakdown voltage against the doping when the tables are to be saved.
struct BreakdownRun {
    BreakdownAnalysis Analysis;
    std::vector<DopingBreakdown> AgainstDoping;  // empty without --export
};

// Throws BandwellError for a sweep that fails; a second sweep of the
// temperature coefficient that does not converge leaves the coefficient NaN.
BreakdownRun RunBreakdownOptions(const BreakdownOptions& options, const QCommandLineParser& parser,
                                 const JunctionModel& model, bool withTables);

// The note on standard error for a temperature coefficient left unknown,
// empty when it is known.
QString BreakdownCoefficientNote(const BreakdownRun& run);

// The two tables into the folder, through QSaveFile; throws WriteError.
void SaveBreakdownTables(const QString& folder, const BreakdownRun& run, const JunctionModel& model);
