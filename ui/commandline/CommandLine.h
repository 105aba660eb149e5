#pragma once

#include <cstdio>

// ProjectBandwell with arguments: a command-line program that opens no window
// and needs no display.
//   --values          one calculation, then "key<TAB>text<TAB>unit" for every number
//   --export DIR      one calculation, then what Ctrl+S saves, into DIR
//   --format png|svg|pdf, --donor/--acceptor/--area/--bias TEXT
//   --solve           also the drift–diffusion solution at the bias: two more
//                     values, and two more CSV files with --export
//                     (--length-p/--length-n UM, --ideal-depletion)
//   --ac              also the small-signal analysis (SmallSignalOptions.h),
//                     --frequency F in Hz
//   --material si|ge|gaas, --temperature K (77 … 500, clamped)
//   --help, --version
// An input the intake brought into its range is named on standard error with
// the text given and the value used; the run goes on as in the window.
// Exit status: 0 done, 1 an input text is not a number, a material word is
// unknown, the junction has no built-in potential under the conditions or
// the solution failed (the error's text on standard error, nothing written),
// 2 a usage error, 3 a file could not be written (its path and the reason on
// standard error).
// Prints to `out` and `err` (standard output and error). Runs with the
// application object there is (a test's), else makes its own as it needs
// one, a QApplication only for --export.
int RunCommandLine(int argc, char** argv, std::FILE* out = stdout, std::FILE* err = stderr);

namespace CommandLineStatus {
constexpr int Done = 0;
constexpr int BadInput = 1;
constexpr int Usage = 2;
constexpr int WriteFailed = 3;
}  // namespace CommandLineStatus
