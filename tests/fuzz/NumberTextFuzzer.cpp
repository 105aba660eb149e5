// Coverage-guided fuzzing of the number texts and the intake of the inputs.
// The first byte picks the decimal separator; the rest is split at line
// feeds into the donor, acceptor, area and bias texts.
#include "BandwellError.h"
#include "CurrentVoltage.h"
#include "InputRanges.h"
#include "NumberText.h"
#include "ParameterIntake.h"
#include "Units.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The intake's ranges in SI units.
const double LeastDensity = units::FromPerCubicCentimetre(inputs::Density.Minimum);
const double GreatestDensity = units::FromPerCubicCentimetre(inputs::Density.Maximum);
const double LeastArea = units::FromSquareMillimetre(inputs::Area.Minimum);
const double GreatestArea = units::FromSquareMillimetre(inputs::Area.Maximum);

class Field : public TextField {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& value) override { text = value; }
    std::string text;
};

[[noreturn]] void Broken(const char* property, const std::string& text)
{
    std::fprintf(stderr, "broken property: %s for text '%s'\n", property, text.c_str());
    std::abort();
}

// Parses a text the way the intake does; false when it was rejected with
// the exact message.
bool Parses(const std::string& text, double& value)
{
    try {
        value = ParseNumberText(text);
    } catch (const EConvertError& e) {
        if (e.Message() != "'" + text + "' is not a valid floating point value")
            Broken("rejection message", text);
        return false;
    }
    if (std::isnan(value)) Broken("parsed value is a number", text);
    return true;
}

void CheckFormatRoundTrip(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1.79769313486231E308) return;
    const std::string text = FormatNumberText(value);
    double parsed = 0;
    if (!Parses(text, parsed)) Broken("formatted text parses", text);
    if (FormatNumberText(parsed) != text) Broken("format, parse, format is stable", text);
}

void CheckIntake(const std::vector<std::string>& texts)
{
    Field edit, echo;
    JunctionParameters p;
    double value = 0;

    edit.text = texts[0];
    if (!Parses(texts[0], value)) return;
    p.DonorDensity = ReadDensityInput(edit, echo);
    if (!(p.DonorDensity >= LeastDensity && p.DonorDensity <= GreatestDensity)) Broken("donor density in range", texts[0]);
    if (echo.text != edit.text) Broken("donor echo", texts[0]);
    // The next press reads the echo back: from then on text and value stay.
    const std::string firstEcho = edit.text;
    const double second = ReadDensityInput(edit, echo);
    if (edit.text != firstEcho) Broken("donor echo is stable", texts[0]);
    if (ReadDensityInput(edit, echo) != second) Broken("donor value is stable", texts[0]);

    edit.text = texts[1];
    if (!Parses(texts[1], value)) return;
    p.AcceptorDensity = ReadDensityInput(edit, echo);
    if (!(p.AcceptorDensity >= LeastDensity && p.AcceptorDensity <= GreatestDensity)) Broken("acceptor density in range", texts[1]);

    edit.text = texts[2];
    if (!Parses(texts[2], value)) return;
    p.JunctionArea = ReadAreaInput(edit, echo);
    if (!(p.JunctionArea >= LeastArea && p.JunctionArea <= GreatestArea)) Broken("area in range", texts[2]);

    const double limit = physics::ComputeDiffusionPotential(MaterialConstants{}, p);
    if (!(limit <= p.DiffusionPotential)) Broken("bias limit not above the diffusion potential", texts[1]);

    edit.text = texts[3];
    if (!Parses(texts[3], value)) return;
    p.Bias = ReadBiasInput(edit, echo, limit);
    if (!(p.Bias >= inputs::Bias.Minimum && p.Bias <= limit)) Broken("bias in range", texts[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const char* const separators[] = {".", ",", "\xD9\xAB"};
    SetDecimalSeparator(separators[data[0] % 3]);
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    double value = 0;
    Parses(rest, value);
    if (rest.size() >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, rest.data(), sizeof bits);
        CheckFormatRoundTrip(bits);
    }
    CheckFormatRoundTrip(value);

    std::vector<std::string> texts(4);
    std::size_t field = 0;
    for (char c : rest) {
        if (c == '\n' && field < 3) {
            ++field;
        } else {
            texts[field] += c;
        }
    }
    CheckIntake(texts);
    return 0;
}
