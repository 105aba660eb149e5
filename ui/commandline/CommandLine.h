#pragma once

// ProjectBandwell with arguments: a command-line program that opens no window
// and needs no display.
//   --values          one calculation, then "key<TAB>text" for every number
//   --export DIR      one calculation, then what Ctrl+S saves, into DIR
//   --format png|svg|pdf, --donor/--acceptor/--area/--bias TEXT
//   --material si|ge|gaas, --temperature K (77 … 500, clamped)
//   --help, --version
// Exit status: 0 done, 1 an input text is not a number, a material word is
// unknown or the junction has no built-in potential under the conditions
// (the error box's text on standard error, nothing written), 2 a usage
// error, 3 a file could not be written (its path and the reason on standard
// error).
int RunCommandLine(int argc, char** argv);

namespace CommandLineStatus {
constexpr int Done = 0;
constexpr int BadInput = 1;
constexpr int Usage = 2;
constexpr int WriteFailed = 3;
}  // namespace CommandLineStatus
