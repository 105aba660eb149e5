#pragma once

#include "CalculationRun.h"
#include "SwitchingRun.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

// --transient: the switching transient of the junction the calculation used
// (the drift–diffusion solver's inputs of --solve), the source stepping from
// --switch-from V to --switch-to V behind --resistance OHM (1 V, −1 V, 1 kΩ by
// default). --values gains storage_time … kingston_storage_time; --export
// writes switching.csv.
class SwitchingOptions {
public:
    void AddTo(QCommandLineParser& parser) const;
    // Empty when the options go together, else what is wrong with their use.
    QString Check(const QCommandLineParser& parser) const;
    bool Requested(const QCommandLineParser& parser) const { return parser.isSet(transient_); }
    // The circuit asked for; throws BandwellError for a text that is no number
    // and for a circuit CheckSwitchingCircuit refuses.
    SwitchingCircuit CircuitOf(const QCommandLineParser& parser) const;

private:
    QCommandLineOption transient_{
        QStringLiteral("transient"),
        QCoreApplication::translate("CommandLine", "順方向から逆方向への切り替えの過渡解析: --values に storage_time などの値、--export に switching.csv")};
    QCommandLineOption from_{QStringLiteral("switch-from"),
                             QCoreApplication::translate("CommandLine", "--transient の切り替え前の電源電圧 [V] (既定 1)"),
                             QStringLiteral("V")};
    QCommandLineOption to_{QStringLiteral("switch-to"),
                           QCoreApplication::translate("CommandLine", "--transient の切り替え後の電源電圧 [V] (既定 -1)"),
                           QStringLiteral("V")};
    QCommandLineOption resistance_{QStringLiteral("resistance"),
                                   QCoreApplication::translate("CommandLine", "--transient の直列抵抗 [Ω] (既定 1000)"),
                                   QStringLiteral("OHM")};
};

// switching.csv into the folder, through QSaveFile; throws WriteError.
void SaveSwitchingTable(const QString& folder, const SwitchingRun& switching, const JunctionModel& model);
