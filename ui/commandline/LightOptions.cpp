#include "commandline/LightOptions.h"

#include "export/ResultFiles.h"
#include "export/SaveFile.h"
#include "SolarCellTables.h"

#include <cmath>

namespace {

// A number of the options, with "." as the decimal point whatever the
// locale (as --length-p and --length-n read theirs); "inf" for an infinite
// velocity. NaN for a text that is no number.
double NumberOf(const QString& text)
{
    if (text.trimmed().compare(QStringLiteral("inf"), Qt::CaseInsensitive) == 0) return INFINITY;
    bool number = false;
    const double value = text.toDouble(&number);
    return number ? value : NAN;
}

}  // namespace

void LightOptions::AddTo(QCommandLineParser& parser) const
{
    for (const QCommandLineOption* option : {&light_, &suns_, &power_, &litSide_, &reflectance_, &surfaceP_, &surfaceN_})
        parser.addOption(*option);
}

QString LightOptions::Check(const QCommandLineParser& parser) const
{
    if (!Requested(parser)) {
        for (const QCommandLineOption* option : {&suns_, &power_, &litSide_, &reflectance_, &surfaceP_, &surfaceN_})
            if (parser.isSet(*option))
                return QCoreApplication::translate("CommandLine", "--%1 は --light と共に指定してください").arg(option->names().first());
        return {};
    }
    const bool solar = parser.value(light_).compare(QStringLiteral("am1.5g"), Qt::CaseInsensitive) == 0;
    if (solar && parser.isSet(power_))
        return QCoreApplication::translate("CommandLine", "--power は単色光 (--light に波長) と共に指定してください");
    if (!solar && parser.isSet(suns_))
        return QCoreApplication::translate("CommandLine", "--suns は --light am1.5g と共に指定してください");
    for (const QCommandLineOption* option : {&suns_, &power_, &reflectance_, &surfaceP_, &surfaceN_})
        if (parser.isSet(*option) && std::isnan(NumberOf(parser.value(*option))))
            return QCoreApplication::translate("CommandLine", "--%1 は数です: %2").arg(option->names().first(), parser.value(*option));
    if (!solar && std::isnan(NumberOf(parser.value(light_))))
        return QCoreApplication::translate("CommandLine", "--light は am1.5g か波長 [nm] です: %1").arg(parser.value(light_));
    const QString side = parser.value(litSide_).toLower();
    if (parser.isSet(litSide_) && side != "p" && side != "n")
        return QCoreApplication::translate("CommandLine", "--lit-side は p か n です: %1").arg(parser.value(litSide_));
    return {};
}

Illumination LightOptions::LightOf(const QCommandLineParser& parser) const
{
    Illumination light;
    if (parser.value(light_).compare(QStringLiteral("am1.5g"), Qt::CaseInsensitive) == 0) {
        light.Spectrum = LightSpectrum::Am15g;
        if (parser.isSet(suns_)) light.Suns = NumberOf(parser.value(suns_));
    } else {
        light.Spectrum = LightSpectrum::Monochromatic;
        light.Wavelength = NumberOf(parser.value(light_)) * 1e-9;
        light.Power = parser.isSet(power_) ? NumberOf(parser.value(power_)) : 100.0;
    }
    light.Side = parser.value(litSide_).toLower() == "n" ? LitSide::N : LitSide::P;
    if (parser.isSet(reflectance_)) light.Reflectance = NumberOf(parser.value(reflectance_));
    CheckIllumination(light);
    return light;
}

void LightOptions::SetContacts(const QCommandLineParser& parser, DriftDiffusionInputs& inputs) const
{
    // cm/s → m/s.
    if (parser.isSet(surfaceP_)) inputs.SurfaceRecombinationP = NumberOf(parser.value(surfaceP_)) * 1e-2;
    if (parser.isSet(surfaceN_)) inputs.SurfaceRecombinationN = NumberOf(parser.value(surfaceN_)) * 1e-2;
}

SolarCellRun RunLightOptions(const LightOptions& options, const QCommandLineParser& parser,
                             const DriftDiffusionInputs& dark, const JunctionModel& model)
{
    const Illumination light = options.LightOf(parser);
    DriftDiffusionInputs inputs = dark;
    options.SetContacts(parser, inputs);
    return RunSolarCell(inputs, model.Conditions.Substance, light);
}

void SaveSolarCellTables(const QString& folder, const SolarCellRun& cell, const JunctionModel& model)
{
    const RunRecord run = RunRecordOf(model.Parameters, ProgramVersion());
    SaveBytes(folder + "/light-current-voltage.csv", QByteArray::fromStdString(LightCurrentVoltageCsv(cell, run)));
    SaveBytes(folder + "/quantum-efficiency.csv", QByteArray::fromStdString(QuantumEfficiencyCsv(cell, run)));
    SaveBytes(folder + "/generation.csv", QByteArray::fromStdString(GenerationCsv(cell, run)));
}
