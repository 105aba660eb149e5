#include "export/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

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

}  // namespace

WriteError::WriteError(const QString& path, const QString& reason)
    : BandwellError(WriteMessage(path, reason)), path_(path), reason_(reason)
{
}

void SaveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, each write reaches the system at once and its failure is
    // seen. Buffered, a file that fits the buffer is written only when
    // commit() flushes it, and QSaveFile takes a failed flush for success:
    // a full disk left an empty file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QString folder = QFileInfo(path).absolutePath();
        // QSaveFile reports a missing or unusable folder as a failed temporary
        // file; the system's own reason says more.
        throw WriteError(path, QFileInfo(folder).isDir() ? file.errorString() : MissingFolderReason(folder));
    }
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        throw WriteError(path, reason);
    };
    // A write the disk takes only in part returns its count and no error;
    // the next one, writing nothing, fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) fail(file.errorString());
        written += n;
    }
    // A failure the system finds only as it puts the blocks on the disk
    // shows here; commit() syncs too, but does not look at the outcome.
    if (::fsync(file.handle()) != 0) fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) throw WriteError(path, file.errorString());
}

void MakeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) return;
    // mkpath says "exists" of a file in the folder's place.
    if (info.exists()) throw WriteError(path, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    errno = 0;
    if (QDir().mkpath(path)) return;
    const int error = errno;
    throw WriteError(path, error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : MissingFolderReason(path));
}
