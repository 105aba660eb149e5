#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QByteArray;
class QTemporaryDir;

// Files saved together into one folder, all of them or none: a folder that
// holds some files of this save and some of an earlier one describes no one
// run. The files are written (each through SaveBytes) into a new hidden
// folder on the same file system: inside the folder when it exists, beside
// it when it is made. Commit() then moves them in by renaming, which needs
// no space; a failure on the way puts the earlier files back. Until then,
// and when anything fails, the folder keeps what it held, and what was
// written is removed with the set (the folders made for it too).
class FileSet {
public:
    // Makes the folder's missing parents and the folder the files are written
    // into. Throws WriteError naming the folder.
    explicit FileSet(const QString& folder);
    ~FileSet();
    FileSet(const FileSet&) = delete;
    FileSet& operator=(const FileSet&) = delete;

    // One file of the set, by its name in the folder. Throws WriteError
    // naming the file's place in the folder.
    void Save(const QString& name, const QByteArray& bytes);
    // A writer that saves its files into the folder it is given (a feature
    // that adds files of its own); WriteError as for Save.
    void SaveWith(const std::function<void(const QString& folder)>& write);

    // Puts every file written into the folder, replacing files of the same
    // names (a link in a file's place stands for the file it names, as for a
    // single save). Throws WriteError naming the file and the system's reason
    // when one cannot go in, a folder standing in its place for instance;
    // the folder then holds what it held before. Returns the files' paths.
    QStringList Commit();

private:
    [[noreturn]] void Rethrow(const class WriteError& error) const;
    // Removes what was written and the folders made for it.
    void Discard();

    QString folder_;         // as given, for the messages
    QString absolute_;       // where the files go
    bool folderIsNew_ = false;
    QString madeFrom_;       // the outermost parent made for the set, if any
    std::unique_ptr<QTemporaryDir> staging_;
    QString written_;        // where the files are written until Commit()
    bool committed_ = false;
};
