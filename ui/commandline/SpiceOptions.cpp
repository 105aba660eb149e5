#include "commandline/SpiceOptions.h"

#include "circuitmodel/NgspiceProcess.h"
#include "export/SaveFile.h"
#include "language/ModelTexts.h"

void SpiceOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(spice_);
    parser.addOption(model_);
}

QString SpiceOptions::Check(const QCommandLineParser& parser) const
{
    if (parser.isSet(model_) && parser.value(model_).isEmpty())
        return QCoreApplication::translate("CommandLine", "--spice-model のファイル名が空です");
    return {};
}

SpiceRun RunSpiceOptions(const SpiceOptions& options, const QCommandLineParser& parser, const DriftDiffusionInputs& inputs,
                         const JunctionModel& model)
{
    CircuitModelRequest request;
    request.Conditions = model.Conditions;
    request.DonorDensity = inputs.DonorDensity;
    request.AcceptorDensity = inputs.AcceptorDensity;
    request.JunctionArea = inputs.JunctionArea;
    request.Models = inputs.Models;
    request.Recombination = inputs.Recombination;
    request.LengthP = inputs.LengthP;
    request.LengthN = inputs.LengthN;
    SpiceRun run{ExtractCircuitModel(request), std::nullopt, {}};
    if (run.Extraction.BreakdownFailure)
        run.Note += QCoreApplication::translate("CommandLine", "--spice: 降伏の掃引が収束しないため、カードに BV と IBV はありません: %1\n")
                        .arg(TranslatedMessage(*run.Extraction.BreakdownFailure));
    if (!options.Values(parser)) return run;
    const NumericalSwitching switching = RunCheckSwitching(run.Extraction);
    if (!switching.Figures)
        run.Note += QCoreApplication::translate("CommandLine", "--spice: 数値の過渡解析が解けないため、蓄積時間の誤差は NAN です: %1\n")
                        .arg(TranslatedMessage(*switching.Failure));
    try {
        run.Check = CheckWithSpice(run.Extraction, switching, [](const std::string& netlist) { return RunNgspice(netlist); });
    } catch (const BandwellError& error) {
        run.Note += QCoreApplication::translate("CommandLine", "--spice: ngspice で確かめられませんでした (カードは出力します): %1\n")
                        .arg(TranslatedMessage(error));
    }
    return run;
}

void SaveSpiceModel(const QString& path, const SpiceRun& run)
{
    SaveBytes(path, QByteArray::fromStdString(CircuitModelCardText(run.Extraction)));
}
