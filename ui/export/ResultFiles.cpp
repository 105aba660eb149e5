#include "export/ResultFiles.h"

#include "export/FileSet.h"
#include "export/SaveFile.h"

#include <QDir>

std::string ProgramVersion() { return BANDWELL_VERSION; }

QString ChartFilePath(const QString& folder, const ChartData& chart, const QString& suffix)
{
    return QDir(folder).filePath(QString::fromStdString(chart.FileStem) + '.' + suffix);
}

void SaveChartCsv(const ChartData& chart, const RunRecord& run, const QString& path)
{
    SaveBytes(path, QByteArray::fromStdString(CsvText(chart, run)));
}

void SaveChartImage(QCustomPlot& plot, ImageFormat format, const QString& path)
{
    SaveBytes(path, ChartImageBytes(plot, format));
}

std::string ValuesFileText(const std::vector<ShownValue>& values, const RunRecord& run)
{
    std::string text;
    for (const std::string& note : run.Notes) text += "# " + note + '\n';
    return text + ValueLines(values);
}

QStringList EverythingPaths(const QString& folder, const std::vector<ExportChart>& charts, ImageFormat format)
{
    QStringList paths;
    for (const ExportChart& chart : charts) {
        paths << ChartFilePath(folder, chart.Data, QStringLiteral("csv"));
        if (chart.Plot) paths << ChartFilePath(folder, chart.Data, ImageSuffix(format));
    }
    paths << QDir(folder).filePath(QStringLiteral("values.txt"));
    return paths;
}

QStringList SaveEverything(const QString& folder, const std::vector<ExportChart>& charts,
                           const std::vector<ShownValue>& values, const RunRecord& run, ImageFormat format,
                           const std::vector<FolderWriter>& more)
{
    FileSet files(folder);
    for (const ExportChart& chart : charts) {
        RunRecord own = run;
        own.Notes.insert(own.Notes.end(), chart.Notes.begin(), chart.Notes.end());
        const QString stem = QString::fromStdString(chart.Data.FileStem);
        files.Save(stem + ".csv", QByteArray::fromStdString(CsvText(chart.Data, own)));
        if (chart.Plot) files.Save(stem + '.' + ImageSuffix(format), ChartImageBytes(*chart.Plot, format));
    }
    files.Save(QStringLiteral("values.txt"), QByteArray::fromStdString(ValuesFileText(values, run)));
    for (const FolderWriter& write : more) files.SaveWith(write);
    return files.Commit();
}
