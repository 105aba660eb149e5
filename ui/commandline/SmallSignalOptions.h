#pragma once

#include "CalculationRun.h"
#include "SmallSignalRun.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

// --ac and --frequency F: the small-signal analysis of the junction the
// calculation used, with the drift–diffusion solver's inputs of --solve.
// --values gains ac_capacitance and ac_conductance at the bias and the
// frequency (Hz, default 1000); --export writes the C–V, admittance and
// doping-profile tables.
class SmallSignalOptions {
public:
    void AddTo(QCommandLineParser& parser) const;
    // Empty when the options are valid, else what is wrong with them.
    QString Check(const QCommandLineParser& parser) const;
    bool Requested(const QCommandLineParser& parser) const { return parser.isSet(ac_); }
    double Frequency(const QCommandLineParser& parser) const;  // Hz

private:
    QCommandLineOption ac_{QStringLiteral("ac"),
                           QCoreApplication::translate(
                               "CommandLine", "小信号解析: --values に ac_capacitance と ac_conductance、--export に "
                                              "capacitance-voltage-numerical.csv、admittance-frequency.csv、doping-profile.csv")};
    QCommandLineOption frequency_{QStringLiteral("frequency"),
                                  QCoreApplication::translate("CommandLine", "--ac の周波数 [Hz] (既定 1000)"),
                                  QStringLiteral("F")};
};

// The three tables of the analysis into the folder, through QSaveFile;
// throws WriteError.
void SaveSmallSignalTables(const QString& folder, const SmallSignalRun& smallSignal, const JunctionModel& model);
