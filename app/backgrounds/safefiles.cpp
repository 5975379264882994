/*
 * Replaces a file's content only through QSaveFile, which writes a temporary file and puts it in
 * place on commit. A failure before commit leaves the old file as it was. copyFileSafely streams a
 * source file in pieces; writeFileWhole writes a buffer in one call.
 */
#include "backgrounds/safefiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool copyFileSafely(const QString& sourcePath, const QString& destinationPath)
{
    // A destination that is a symbolic link is refused before anything is opened.
    if (QFileInfo(destinationPath).isSymLink()) {
        return false;
    }
    QFile source(sourcePath);
    QSaveFile destination(destinationPath);
    if (!source.open(QIODevice::ReadOnly) || !destination.open(QIODevice::WriteOnly)) {
        return false;
    }
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(64 * 1024);
        // An empty chunk before atEnd means the read failed.
        if (chunk.isEmpty() || destination.write(chunk) != chunk.size()) {
            destination.cancelWriting();
            return false;
        }
    }
    // Catches a read error that ended the loop through atEnd.
    if (source.error() != QFileDevice::NoError) {
        destination.cancelWriting();
        return false;
    }
    return destination.commit();
}

bool writeFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // An empty buffer writes 0 of 0 bytes and commits an empty file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
