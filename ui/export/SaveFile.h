#pragma once

#include "BandwellError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file that could not be written: the message names the path and the
// system's reason, as the error box and the command line show it.
class WriteError : public BandwellError {
public:
    WriteError(const QString& path, const QString& reason);
    const QString& Path() const { return path_; }
    const QString& Reason() const { return reason_; }

private:
    QString path_;
    QString reason_;
};

// Writes the whole file through QSaveFile: either the new content replaces
// the file at once, or nothing changes (no partial file, an earlier file kept).
// Throws WriteError.
void SaveBytes(const QString& path, const QByteArray& bytes);

// Creates the folder and its missing parents. Throws WriteError.
void MakeFolder(const QString& path);
