#pragma once

#include "export/ChartPictures.h"
#include "ResultTables.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QCustomPlot;

// One chart as it goes out: its data, the panel that draws it, and lines its
// CSV's "#" block adds to the run's (the real junction's solver switches).
struct ExportChart {
    ChartData Data;
    QCustomPlot* Plot = nullptr;
    std::vector<std::string> Notes;
};

// The program's version, as the build names it ("1.0").
std::string ProgramVersion();

// "<folder>/<file stem>.<suffix>".
QString ChartFilePath(const QString& folder, const ChartData& chart, const QString& suffix);

void SaveChartCsv(const ChartData& chart, const RunRecord& run, const QString& path);
void SaveChartImage(QCustomPlot& plot, ImageFormat format, const QString& path);

// values.txt: the run's notes as "# " lines (none when the window showed
// what the run computed), then ValueLines.
std::string ValuesFileText(const std::vector<ShownValue>& values, const RunRecord& run);

// The files SaveEverything writes of the charts and values, in its order.
QStringList EverythingPaths(const QString& folder, const std::vector<ExportChart>& charts, ImageFormat format);

// Files of a feature's own, written into the folder it is given.
using FolderWriter = std::function<void(const QString& folder)>;

// Everything at once into a folder, created if missing: for each chart its
// CSV and its image beside it, values.txt with one "key<TAB>text<TAB>unit"
// line a number, then the files of `more`. All of them or none (FileSet):
// the first failure throws WriteError and leaves the folder as it was.
// Returns the paths written.
QStringList SaveEverything(const QString& folder, const std::vector<ExportChart>& charts,
                           const std::vector<ShownValue>& values, const RunRecord& run, ImageFormat format,
                           const std::vector<FolderWriter>& more = {});
