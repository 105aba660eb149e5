#include "circuitmodel/NgspiceProcess.h"

#include "BandwellError.h"
#include "NgspiceDeck.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// What ngspice said about a failure: its lines naming an error or a
// warning, else its last five lines.
std::string WhatNgspiceSaid(const QString& output)
{
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    QStringList errors;
    for (const QString& line : lines)
        for (const char* word : {"rror", "arning", "can't", "could not", "aborted"})
            if (line.contains(QLatin1String(word))) {
                errors << line.trimmed();
                break;
            }
    if (errors.isEmpty()) errors = lines.mid(std::max<qsizetype>(0, lines.size() - 5));
    return errors.join(QStringLiteral("; ")).toStdString();
}

}  // namespace

QString FindNgspice(const QString& program)
{
    if (program.contains('/')) return QFileInfo(program).isExecutable() ? program : QString();
    return QStandardPaths::findExecutable(program);
}

std::vector<std::string> RunNgspice(const std::string& netlist, int timeoutMs, const QString& program)
{
    const QString path = FindNgspice(program);
    if (path.isEmpty())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "回路シミュレータ %1 が PATH に見つかりません (Debian パッケージ ngspice)"),
                            program.toStdString());
    QTemporaryDir folder;
    if (!folder.isValid())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice の一時フォルダを作れません: %1"),
                            folder.errorString().toStdString());
    QSaveFile deck(folder.filePath(QStringLiteral("deck.cir")));
    if (!deck.open(QIODevice::WriteOnly) || deck.write(netlist.data(), static_cast<qint64>(netlist.size())) < 0 ||
        !deck.commit())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice のネットリストを書けません: %1"), deck.errorString().toStdString());

    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(path, {QStringLiteral("-b"), QStringLiteral("deck.cir")});
    if (!process.waitForStarted())
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice を起動できません: %1"), process.errorString().toStdString());
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice が %1 秒で終わらないため止めました"),
                            std::to_string(timeoutMs / 1000));
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice が失敗しました: %1"), WhatNgspiceSaid(output));
    std::vector<std::string> texts;
    for (const std::string& name : SpiceOutputFiles()) {
        QFile file(folder.filePath(QString::fromStdString(name)));
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
            throw BandwellError(BANDWELL_TRANSLATABLE("Messages", "ngspice が %1 を書きませんでした: %2"),
                                {name, WhatNgspiceSaid(output)});
        texts.push_back(file.readAll().toStdString());
    }
    return texts;
}
