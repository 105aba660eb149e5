#include "commandline/SwitchingOptions.h"

#include "BandwellError.h"
#include "export/ResultFiles.h"
#include "export/SaveFile.h"
#include "ResultTables.h"
#include "Translatable.h"

#include <QCoreApplication>

void SwitchingOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(transient_);
    parser.addOption(from_);
    parser.addOption(to_);
    parser.addOption(resistance_);
}

QString SwitchingOptions::Check(const QCommandLineParser& parser) const
{
    if (parser.isSet(transient_)) return {};
    for (const QCommandLineOption* option : {&from_, &to_, &resistance_})
        if (parser.isSet(*option))
            return QCoreApplication::translate("CommandLine", "--%1 は --transient と共に指定してください")
                .arg(option->names().first());
    return {};
}

SwitchingCircuit SwitchingOptions::CircuitOf(const QCommandLineParser& parser) const
{
    SwitchingCircuit circuit;
    const struct {
        const QCommandLineOption& option;
        double SwitchingCircuit::*value;
    } numbers[] = {{from_, &SwitchingCircuit::SourceBefore},
                   {to_, &SwitchingCircuit::SourceAfter},
                   {resistance_, &SwitchingCircuit::Resistance}};
    for (const auto& n : numbers) {
        if (!parser.isSet(n.option)) continue;
        bool number = false;
        const double value = parser.value(n.option).toDouble(&number);
        if (!number)
            throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "--%1 は数です: '%2'"),
                                {n.option.names().first().toStdString(), parser.value(n.option).toStdString()});
        circuit.*n.value = value;
    }
    CheckSwitchingCircuit(circuit);
    return circuit;
}

void SaveSwitchingTable(const QString& folder, const SwitchingRun& switching, const JunctionModel& model)
{
    const RunRecord run = RunRecordOf(model.Parameters, ProgramVersion());
    SaveBytes(folder + "/switching.csv", QByteArray::fromStdString(SwitchingCsv(switching, run)));
}
