#include "export/FileSet.h"

#include "export/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// rename(2): replaces a file in one step, where QFile::rename refuses.
bool Rename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The file a save to this path replaces: the path itself, or the file a
// link there names (as QSaveFile writes through a link).
QString ReplacedFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

}  // namespace

FileSet::FileSet(const QString& folder)
    : folder_(folder), absolute_(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()))
{
    const QFileInfo target(absolute_);
    // Something else in the folder's place: nothing is written.
    if (target.exists() && !target.isDir()) throw WriteError(folder_, SystemReason(ENOTDIR));
    if (target.isSymLink() && !target.exists()) throw WriteError(folder_, SystemReason(ENOENT));
    folderIsNew_ = !target.isDir();
    QString home = absolute_;
    if (folderIsNew_) {
        home = QFileInfo(absolute_).absolutePath();
        QString missing;
        for (QString up = home; !QFileInfo::exists(up) && QFileInfo(up).absolutePath() != up;
             up = QFileInfo(up).absolutePath())
            missing = up;
        madeFrom_ = missing;
        try {
            MakeFolder(home);
        } catch (const WriteError& error) {
            Discard();  // the parents made before the one that failed
            throw WriteError(folder_, error.Reason());
        }
    }
    // Named after the folder, shortened so that the name stays a valid one.
    const QString name = folderIsNew_ ? '.' + QFileInfo(absolute_).fileName().left(64) + ".saving-XXXXXX"
                                      : QStringLiteral(".bandwell-saving-XXXXXX");
    staging_ = std::make_unique<QTemporaryDir>(home + '/' + name);
    QString reason;
    if (!staging_->isValid()) {
        reason = staging_->errorString();
    } else if (folderIsNew_) {
        // The folder that becomes the new one, made as a folder of the user
        // is made (QTemporaryDir keeps its own to the owner).
        written_ = staging_->filePath(QStringLiteral("files"));
        errno = 0;
        if (!QDir().mkdir(written_)) reason = SystemReason(errno != 0 ? errno : EIO);
    } else {
        written_ = staging_->path();
    }
    if (!reason.isEmpty()) {
        Discard();
        throw WriteError(folder_, reason);
    }
}

FileSet::~FileSet()
{
    if (!committed_) Discard();
}

void FileSet::Discard()
{
    staging_.reset();
    if (madeFrom_.isEmpty()) return;
    // The parents made for the set, from the innermost out; rmdir leaves any
    // that holds something.
    for (QString up = QFileInfo(absolute_).absolutePath(); QDir().rmdir(up) && up != madeFrom_;
         up = QFileInfo(up).absolutePath()) {
    }
    madeFrom_.clear();
}

void FileSet::Rethrow(const WriteError& error) const
{
    const QString inside = QDir(written_).relativeFilePath(error.Path());
    throw WriteError(inside.startsWith(QLatin1String("..")) ? folder_ : QDir(folder_).filePath(inside), error.Reason());
}

void FileSet::Save(const QString& name, const QByteArray& bytes)
{
    SaveWith([&](const QString& folder) { SaveBytes(QDir(folder).filePath(name), bytes); });
}

void FileSet::SaveWith(const std::function<void(const QString& folder)>& write)
{
    try {
        write(written_);
    } catch (const WriteError& error) {
        Rethrow(error);
    }
}

QStringList FileSet::Commit()
{
    const QStringList names = QDir(written_).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList paths;
    for (const QString& name : names) paths << QDir(folder_).filePath(name);
    if (folderIsNew_) {
        if (!Rename(written_, absolute_)) throw WriteError(folder_, SystemReason(errno));
        committed_ = true;
        return paths;
    }

    struct Move {
        QString name;
        QString target;  // the file replaced
        bool hadEarlier = false;
        bool done = false;
    };
    std::vector<Move> moves;
    for (const QString& name : names) {
        const QString target = ReplacedFile(QDir(absolute_).filePath(name));
        // Checked before anything moves: renamed away, a folder in a file's
        // place would be lost with the set.
        if (QFileInfo(target).isDir()) throw WriteError(QDir(folder_).filePath(name), SystemReason(EISDIR));
        moves.push_back({name, target});
    }
    const QString earlier = QDir(written_).filePath(QStringLiteral("earlier"));
    if (!QDir().mkdir(earlier)) throw WriteError(folder_, SystemReason(errno != 0 ? errno : EIO));

    for (Move& move : moves) {
        const QString fresh = QDir(written_).filePath(move.name);
        const QString kept = QDir(earlier).filePath(move.name);
        const QFileInfo before(move.target);
        bool moved = true;
        if (before.exists() || before.isSymLink()) {
            // The earlier file's permissions stay with the name, as QSaveFile keeps them.
            QFile::setPermissions(fresh, before.permissions());
            moved = Rename(move.target, kept);
            move.hadEarlier = moved;
        }
        moved = moved && Rename(fresh, move.target);
        if (moved) {
            move.done = true;
            continue;
        }
        const int error = errno;
        // Back as it was: the new files out, the earlier ones in.
        bool restored = true;
        for (Move& back : moves) {
            if (back.done) QFile::remove(back.target);
            if (back.hadEarlier) restored = Rename(QDir(earlier).filePath(back.name), back.target) && restored;
        }
        QString reason = SystemReason(error);
        if (!restored) {
            // Rather than lost with the set, the earlier files stay where
            // they were kept, and the message says where.
            staging_->setAutoRemove(false);
            reason = QCoreApplication::translate("SaveFile", "%1 (前のファイルは %2 に残っています)")
                         .arg(reason, QDir::toNativeSeparators(earlier));
        }
        throw WriteError(QDir(folder_).filePath(move.name), reason);
    }
    committed_ = true;
    return paths;
}
