#include "commandline/SmallSignalOptions.h"

#include "export/ResultFiles.h"
#include "export/SaveFile.h"
#include "ResultTables.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr double DefaultFrequency = 1000.0;  // Hz

}  // namespace

void SmallSignalOptions::AddTo(QCommandLineParser& parser) const
{
    parser.addOption(ac_);
    parser.addOption(frequency_);
}

QString SmallSignalOptions::Check(const QCommandLineParser& parser) const
{
    if (!parser.isSet(frequency_)) return {};
    if (!parser.isSet(ac_)) return QCoreApplication::translate("CommandLine", "--frequency は --ac と共に指定してください");
    bool number = false;
    const double f = parser.value(frequency_).toDouble(&number);
    if (!number || !(f > 0) || !std::isfinite(f))
        return QCoreApplication::translate("CommandLine", "--frequency は正の数 [Hz] です: %1").arg(parser.value(frequency_));
    return {};
}

double SmallSignalOptions::Frequency(const QCommandLineParser& parser) const
{
    return parser.isSet(frequency_) ? parser.value(frequency_).toDouble() : DefaultFrequency;
}

void SaveSmallSignalTables(const QString& folder, const SmallSignalRun& smallSignal, const JunctionModel& model)
{
    const RunRecord run = RunRecordOf(model.Parameters, ProgramVersion());
    SaveBytes(folder + "/capacitance-voltage-numerical.csv",
              QByteArray::fromStdString(CapacitanceVoltageCsv(smallSignal, run)));
    SaveBytes(folder + "/admittance-frequency.csv", QByteArray::fromStdString(AdmittanceFrequencyCsv(smallSignal, run)));
    SaveBytes(folder + "/doping-profile.csv", QByteArray::fromStdString(DopingProfileCsv(smallSignal, run)));
}
