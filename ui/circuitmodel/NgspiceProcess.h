#pragma once

#include <QString>

#include <string>
#include <vector>

// Runs the circuit simulator on a netlist: `ngspice -b deck.cir` in a
// private temporary folder (QTemporaryDir, removed afterwards), the netlist
// written there through QSaveFile, the program started with an argument
// list (no shell) and stopped after `timeoutMs`. Returns the texts of
// SpiceOutputFiles (NgspiceDeck.h), in their order. Throws BandwellError:
// ngspice not found on PATH, not started, killed at the timeout, ending
// with a failure or leaving an output file unwritten; the message quotes
// what ngspice printed about it (its lines naming an error, else its last
// lines).
constexpr int NgspiceTimeoutMs = 20000;
std::vector<std::string> RunNgspice(const std::string& netlist, int timeoutMs = NgspiceTimeoutMs,
                                    const QString& program = QStringLiteral("ngspice"));

// The path of the program on PATH (or as given, when it holds a '/'); empty
// when there is none.
QString FindNgspice(const QString& program = QStringLiteral("ngspice"));
