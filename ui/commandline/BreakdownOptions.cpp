#include "commandline/BreakdownOptions.h"

#include "BreakdownValues.h"
#include "export/ResultFiles.h"
#include "export/SaveFile.h"
#include "language/ModelTexts.h"

void BreakdownOptions::AddTo(QCommandLineParser& parser) const
{
    for (const QCommandLineOption* option : {&breakdown_, &noImpactIonisation_, &noTunnelling_}) parser.addOption(*option);
}

QString BreakdownOptions::Check(const QCommandLineParser& parser) const
{
    if (Requested(parser)) return {};
    for (const QCommandLineOption* option : {&noImpactIonisation_, &noTunnelling_})
        if (parser.isSet(*option))
            return QCoreApplication::translate("CommandLine", "--%1 は --breakdown と共に指定してください").arg(option->names().first());
    return {};
}

BreakdownInputs BreakdownOptions::InputsOf(const QCommandLineParser& parser, const JunctionModel& model) const
{
    BreakdownInputs inputs;
    inputs.Conditions = model.Conditions;
    inputs.DonorDensity = model.Parameters.DonorDensity;
    inputs.AcceptorDensity = model.Parameters.AcceptorDensity;
    inputs.JunctionArea = model.Parameters.JunctionArea;
    inputs.ImpactIonisation = !parser.isSet(noImpactIonisation_);
    inputs.Tunnelling = !parser.isSet(noTunnelling_);
    return inputs;
}

BreakdownRun RunBreakdownOptions(const BreakdownOptions& options, const QCommandLineParser& parser,
                                 const JunctionModel& model, bool withTables)
{
    const BreakdownInputs inputs = options.InputsOf(parser, model);
    BreakdownRun run{AnalyseBreakdown(inputs), {}};
    if (withTables) run.AgainstDoping = BreakdownAgainstDoping(inputs);
    return run;
}

QString BreakdownCoefficientNote(const BreakdownRun& run)
{
    if (!run.Analysis.TemperatureCoefficientFailure) return {};
    return QCoreApplication::translate("CommandLine", "--breakdown: 温度係数の 2 回目の掃引 (10 K 離れた温度) が収束しないため、"
                                                      "breakdown_temperature_coefficient は NAN です: %1\n")
        .arg(TranslatedMessage(*run.Analysis.TemperatureCoefficientFailure));
}

void SaveBreakdownTables(const QString& folder, const BreakdownRun& run, const JunctionModel& model)
{
    const RunRecord record = RunRecordOf(model.Parameters, ProgramVersion());
    SaveBytes(folder + "/breakdown.csv", QByteArray::fromStdString(BreakdownCsv(run.Analysis.Result, record)));
    SaveBytes(folder + "/breakdown-voltage-doping.csv", QByteArray::fromStdString(BreakdownDopingCsv(run.AgainstDoping, record)));
}
