#include "export/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

std::string WriteMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("SaveFile", "%1 を書き込めません: %2").arg(QDir::toNativeSeparators(path), reason).toStdString();
}

// The system's reason why a folder that is not there cannot hold a file:
// a file stands in its path, or the folder is missing.
QString MissingFolderReason(const QString& folder)
{
    QFileInfo info(folder);
    while (!info.exists() && info.absoluteFilePath() != info.absolutePath()) info = QFileInfo(info.absolutePath());
    return QString::fromLocal8Bit(std::strerror(info.exists() && !info.isDir() ? ENOTDIR : ENOENT));
}

// The innermost recorder of this thread, the others through its outer_.
thread_local WrittenFiles* innermostRecorder = nullptr;

}  // namespace

WrittenFiles::WrittenFiles() : outer_(innermostRecorder) { innermostRecorder = this; }

WrittenFiles::~WrittenFiles() { innermostRecorder = outer_; }

WriteError::WriteError(const QString& path, const QString& reason)
    : BandwellError(WriteMessage(path, reason)), path_(path), reason_(reason)
{
}

void SaveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QString folder = QFileInfo(path).absolutePath();
        // QSaveFile reports a missing or unusable folder as a failed temporary
        // file; the system's own reason says more.
        throw WriteError(path, QFileInfo(folder).isDir() ? file.errorString() : MissingFolderReason(folder));
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw WriteError(path, reason);
    }
    for (WrittenFiles* record = innermostRecorder; record; record = record->outer_)
        if (!record->paths_.contains(path)) record->paths_ << path;
}

void MakeFolder(const QString& path)
{
    if (QFileInfo(path).isDir()) return;
    errno = 0;
    if (QDir().mkpath(path)) return;
    const int error = errno;
    throw WriteError(path, error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : MissingFolderReason(path));
}
