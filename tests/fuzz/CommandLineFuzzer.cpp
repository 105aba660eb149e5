// Coverage-guided fuzzing of the command line: random argument lists of the
// program's options with hostile values (numbers beyond any range, texts that
// are no number, empty and very long ones, invalid UTF-8, full-width digits,
// options repeated or without their value, folders that are files, missing,
// unwritable or in the way of a file), run in-process through
// RunCommandLine as the program runs them. Every run must end with one of the
// documented exit statuses, 0 done, 1 bad input, 2 usage, 3 not written, the
// last three with their reason on standard error; an export that succeeds
// leaves a whole set of whole files in one folder, one that fails leaves
// every file as it was. A signal, an uncaught exception, a sanitizer report
// or a hang (-timeout) ends the fuzzer with the input.
//
// Every run works in a scratch tree made at start: the folders the values
// name stand there, and every folder an export is given is taken inside it.
//
// An export draws the charts in a window and costs about a second under the
// sanitizers, a solution a fraction of it, where a run that prints values
// costs a millisecond: one input in ExportEvery (by its hash, so that an
// input always runs alike) may ask for --export, one in SolveEvery for
// --solve; the others ask for --values in their place.
#include "application/BandwellApplication.h"
#include "commandline/CommandLine.h"
#include "language/Translators.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t ExportEvery = 1024;
constexpr std::uint32_t SolveEvery = 256;

fs::path scratch;  // where every export goes

[[noreturn]] void Broken(const char* property, const std::vector<std::string>& arguments, const std::string& err)
{
    std::fprintf(stderr, "broken property: %s\narguments:", property);
    for (const std::string& argument : arguments) std::fprintf(stderr, " [%s]", argument.c_str());
    std::fprintf(stderr, "\nstandard error: %s\n", err.c_str());
    std::abort();
}

std::uint32_t Hash(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The scratch tree: the places the folder values name.
void MakeScratchTree()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(scratch)) fs::remove_all(entry.path());
    Write(scratch / "file", "kept");
    // A folder with files of an earlier save, and one of another kind.
    fs::create_directory(scratch / "earlier");
    for (const char* name : {"values.txt", "current-voltage.csv", "potential.png", "notes.txt"})
        Write(scratch / "earlier" / name, std::string("earlier ") + name);
    // A folder and a dangling link in the places of files of a save.
    fs::create_directories(scratch / "blocked" / "values.txt" / "inside");
    Write(scratch / "blocked" / "potential.csv", "earlier");
    fs::create_directory(scratch / "linked");
    fs::create_symlink(scratch / "nowhere" / "x", scratch / "linked" / "band-diagram.png");
    fs::create_symlink(scratch / "nowhere" / "y", scratch / "dangling");
}

// Every entry under the scratch tree: a file by its bytes, a folder and a
// link by what they are.
using Tree = std::map<std::string, std::string>;
Tree Snapshot()
{
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(scratch); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const fs::file_status status = it->symlink_status();
        std::string& shown = tree[fs::relative(path, scratch).string()];
        if (fs::is_symlink(status)) {
            shown = "link to " + fs::read_symlink(path).string();
        } else if (fs::is_directory(status)) {
            shown = "folder";
        } else {
            std::ifstream file(path, std::ios::binary);
            shown.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        }
    }
    return tree;
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A file of a save as only a whole one ends.
bool Whole(const std::string& name, const std::string& bytes)
{
    if (EndsWith(name, ".csv")) return EndsWith(bytes, "\r\n");
    if (EndsWith(name, ".txt")) return EndsWith(bytes, "\n");
    if (EndsWith(name, ".png")) return EndsWith(bytes, std::string("IEND\xAE\x42\x60\x82", 8));
    if (EndsWith(name, ".svg")) return EndsWith(bytes, "</svg>\n");
    if (EndsWith(name, ".pdf")) return EndsWith(bytes, "%%EOF\n");
    return false;
}

// After a successful export: what changed is a whole set in one folder.
void CheckSavedSet(const Tree& before, const Tree& after, const std::vector<std::string>& arguments)
{
    std::string folder;
    bool values = false;
    for (const auto& [name, bytes] : after) {
        if (name.find(".saving-") != std::string::npos) Broken("no staging folder is left", arguments, name);
        const auto earlier = before.find(name);
        if (bytes == "folder" || (earlier != before.end() && earlier->second == bytes)) continue;
        const std::string in = fs::path(name).parent_path().string();
        if (folder.empty()) folder = in.empty() ? "." : in;
        if ((in.empty() ? "." : in) != folder) Broken("a save changes one folder", arguments, name);
        if (!Whole(name, bytes)) Broken("a saved file is whole", arguments, name);
        values = values || fs::path(name).filename() == "values.txt";
    }
    if (!values) Broken("a save writes values.txt", arguments, folder);
}

// One of the program's options with what its value is.
enum class Kind { None, Number, Material, Format, Folder, Language };
struct Option {
    const char* name;
    Kind kind;
};
const Option Options[] = {
    {"donor", Kind::Number},     {"acceptor", Kind::Number},       {"area", Kind::Number},
    {"bias", Kind::Number},      {"material", Kind::Material},     {"temperature", Kind::Number},
    {"values", Kind::None},      {"export", Kind::Folder},         {"format", Kind::Format},
    {"solve", Kind::None},       {"length-p", Kind::Number},       {"length-n", Kind::Number},
    {"ideal-depletion", Kind::None}, {"help", Kind::None},         {"h", Kind::None},
    {"version", Kind::None},     {"v", Kind::None},                {"language", Kind::Language},
    {"scale", Kind::Number},
};

const char* const NumberTexts[] = {
    "1E15", "1e16", "2E18", "1", "0", "-0", "0.5", "-1.5", ".", "1.", ".5", "  2e15  ", "1E400", "-1E400",
    "1.8E308", "1.7976931348623157E308", "1.18E4932", "1.19E4932", "-1.18E4932", "1E-400", "-1E-400",
    "4.9E-324", "1E5000", "1E-5000", "1E", "E5", "1E+", "--1", "+-1", "0x10", "1,5", "1_000", "NAN", "INF",
    "-INF", "nan", "inf", "1e99999999999999999999", "0.30000000000000004", "99999999999999", "77", "500",
    "300K", "1E6", "0.25", "2", "3",
    "\xEF\xBC\x91\xEF\xBC\xA5\xEF\xBC\x91\xEF\xBC\x95",  // １Ｅ１５, full width
    "\xD9\xA1\xD9\xA5",                                  // ١٥, Arabic-Indic
    "1\xD9\xAB" "5",                                     // 1٫5
    "1\xEF\xBC\x8E" "5",                                 // 1．5
    "\xC2\xA0" "1",                                      // a no-break space first
};
const char* const Words[] = {"si", "ge", "gaas", "GaAs", "SI", "sn", "", "\xEF\xBD\x93\xEF\xBD\x89", "si ",
                             "png", "svg", "pdf", "PDF", "gif", "en", "ja", "EN", "fr", "%1", "%2%1"};
const char* const Folders[] = {
    "out", "missing/deeper/out", "file", "file/sub", "earlier", "blocked", "linked", "dangling",
    "dangling/sub", ".", "earlier/../out", "", "/proc/bandwell-fuzz", "/dev/full/out", "/dev/null",
    "bad\xFF\xFE", "\xEF\xBD\x8F\xEF\xBD\x95\xEF\xBD\x94",  // ｏｕｔ
};

template <std::size_t N>
std::string Pick(FuzzedDataProvider& in, const char* const (&table)[N])
{
    return table[in.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

// Bytes as an argument can hold them: anything but NUL.
std::string RawText(FuzzedDataProvider& in, std::size_t most)
{
    std::string text = in.ConsumeRandomLengthString(most);
    for (char& c : text)
        if (c == '\0') c = '?';
    return text;
}

// A number text put together: sign, digits, a separator, digits, exponent.
std::string BuiltNumber(FuzzedDataProvider& in)
{
    const char* const signs[] = {"", "-", "+", " "};
    const char* const separators[] = {".", ",", "", "\xD9\xAB"};
    std::string text = Pick(in, signs);
    text += std::string(in.ConsumeIntegralInRange(0, 30), static_cast<char>('0' + in.ConsumeIntegralInRange(0, 9)));
    text += Pick(in, separators);
    text += std::to_string(in.ConsumeIntegral<std::uint32_t>());
    if (in.ConsumeBool()) text += (in.ConsumeBool() ? "E" : "e") + std::to_string(in.ConsumeIntegral<std::int32_t>());
    return text;
}

std::string Value(FuzzedDataProvider& in, Kind kind)
{
    // The places of the scratch tree, most of the time: each tests a way a
    // save can fail or succeed.
    if (kind == Kind::Folder && in.ConsumeIntegralInRange(0, 4) != 0) return Pick(in, Folders);
    switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0: return RawText(in, 64);
    case 1: return "";
    case 2: return std::string(in.ConsumeIntegralInRange(1, 100000), in.ConsumeBool() ? '9' : 'x');
    case 3: return Pick(in, NumberTexts);
    case 4: return Pick(in, Folders);
    default: break;
    }
    switch (kind) {
    case Kind::Number: return in.ConsumeBool() ? Pick(in, NumberTexts) : BuiltNumber(in);
    case Kind::Folder: return Pick(in, Folders);
    case Kind::Material:
    case Kind::Format:
    case Kind::Language:
    case Kind::None: return Pick(in, Words);
    }
    return "";
}

// A folder the run may write to, inside the scratch tree: a path that would
// climb out of it climbs no more. The impossible places and the empty text
// (a usage error) stay as they are.
std::string InsideScratch(std::string folder)
{
    for (const char* impossible : {"", "/proc/bandwell-fuzz", "/dev/full/out", "/dev/null"})
        if (folder == impossible) return folder;
    for (std::size_t at; (at = folder.find("..")) != std::string::npos;) folder.replace(at, 2, "__");
    return scratch.string() + '/' + folder;
}

void KeepFoldersInside(std::vector<std::string>& arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string& argument = arguments[i];
        const bool separate = argument == "--export" || argument == "-export";
        if (separate && i + 1 < arguments.size()) arguments[i + 1] = InsideScratch(arguments[i + 1]);
        for (const char* joined : {"--export=", "-export="})
            if (argument.rfind(joined, 0) == 0)
                argument = joined + InsideScratch(argument.substr(std::strlen(joined)));
    }
}

// One option as the list gives it: joined ("--bias=0.3", also to an option
// that takes no value), separate, or without its value (at the end, or
// before the next option); "--" or "-", both read as long options.
void AddOption(FuzzedDataProvider& in, std::vector<std::string>& arguments, const Option& option)
{
    const std::string name = std::string(in.ConsumeBool() ? "--" : "-") + option.name;
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: arguments.push_back(name + '=' + Value(in, option.kind)); break;
    case 1: arguments.push_back(name); break;
    default:
        arguments.push_back(name);
        if (option.kind != Kind::None) arguments.push_back(Value(in, option.kind));
    }
}

const Option& OptionNamed(const char* name)
{
    for (const Option& option : Options)
        if (std::strcmp(option.name, name) == 0) return option;
    std::abort();
}

std::vector<std::string> ArgumentList(const std::uint8_t* data, std::size_t size)
{
    const std::uint32_t hash = Hash(data, size);
    const bool mayExport = hash % ExportEvery == 0;
    const bool maySolve = (hash >> 20) % SolveEvery == 0;  // bits of their own
    FuzzedDataProvider in(data, size);
    std::vector<std::string> arguments{"ProjectBandwell"};
    const auto pickOption = [&]() -> const Option& {
        const Option& option = Options[in.ConsumeIntegralInRange<std::size_t>(0, std::size(Options) - 1)];
        const bool expensive = (option.name == std::string("export") && !mayExport) ||
                               (option.name == std::string("solve") && !maySolve);
        return expensive ? OptionNamed("values") : option;
    };
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
        // Anything: options, values and stray words in any order.
        for (int count = in.ConsumeIntegralInRange(0, 14); count > 0 && in.remaining_bytes() > 0; --count) {
            switch (in.ConsumeIntegralInRange(0, 11)) {
            case 0: arguments.push_back(Value(in, Kind::None)); break;  // positional, or a value
            case 1: arguments.push_back("--" + RawText(in, 16)); break;
            case 2: arguments.push_back(in.ConsumeBool() ? "--" : "-"); break;
            default: AddOption(in, arguments, pickOption());
            }
        }
    } else {
        // A run as it is meant: what to do, then some of the options that go
        // with it, each with a value of its kind or a hostile one, now and
        // then twice; one in eight is any option at all.
        const bool exports = mayExport && in.ConsumeBool();
        const bool solves = maySolve && in.ConsumeBool();
        AddOption(in, arguments, OptionNamed(exports ? "export" : "values"));
        if (solves) AddOption(in, arguments, OptionNamed("solve"));
        std::vector<const char*> fitting = {"donor", "acceptor", "area", "bias", "material", "temperature", "language"};
        if (exports) fitting.insert(fitting.end(), {"format", "values"});
        if (solves) fitting.insert(fitting.end(), {"length-p", "length-n", "ideal-depletion"});
        for (int count = in.ConsumeIntegralInRange(0, 6); count > 0 && in.remaining_bytes() > 0; --count) {
            if (in.ConsumeIntegralInRange(0, 7) == 0) {
                AddOption(in, arguments, pickOption());
            } else {
                AddOption(in, arguments, OptionNamed(fitting[in.ConsumeIntegralInRange<std::size_t>(0, fitting.size() - 1)]));
            }
        }
    }
    KeepFoldersInside(arguments);
    return arguments;
}

void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string base = (fs::temp_directory_path() / "bandwell-command-line-fuzz-XXXXXX").string();
    if (!mkdtemp(base.data())) return 1;
    const fs::path root = base;
    scratch = root / "files";
    fs::create_directories(scratch);
    fs::create_directories(root / "config");
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    // Nothing of the user's: no kept language, no desktop language, no display.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
    qInstallMessageHandler(QuietMessages);
    static int argc = 1;
    static char name[] = "ProjectBandwell";
    static char* argv[] = {name, nullptr};
    static BandwellApplication application(argc, argv);
    SetTranslationsFolder(QStringLiteral(BANDWELL_TRANSLATIONS_BUILD_DIR));
    MakeScratchTree();
    // The scratch tree goes with the fuzzer.
    static const struct Cleanup {
        fs::path root;
        ~Cleanup() { fs::remove_all(root); }
    } cleanup{root};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> arguments = ArgumentList(data, size);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    bool exports = false;
    for (const std::string& argument : arguments) exports = exports || argument.find("export") != std::string::npos;
    const Tree before = exports ? Snapshot() : Tree();

    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    const int status = RunCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err);
    // What a closed window left for the event loop, which never runs here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::fclose(out);
    std::fclose(err);
    const std::string said(errText, errSize);
    std::free(outText);
    std::free(errText);

    if (status < 0 || status > 3) Broken("a documented exit status", arguments, said);
    if (status != 0 && said.empty()) Broken("a failure says why", arguments, said);
    if (exports) {
        const Tree after = Snapshot();
        if (status != 0 && after != before) Broken("a failed run leaves every file as it was", arguments, said);
        if (status == 0 && after != before) CheckSavedSet(before, after, arguments);
        if (after != before) MakeScratchTree();
    }
    return 0;
}
