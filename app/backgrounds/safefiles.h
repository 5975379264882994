// File writes that replace a file whole or leave it as it was.
#pragma once

#include <QByteArray>
#include <QString>

// Copies the source over the destination through a save file, in 64 KiB
// pieces; false (and the destination untouched) on any failure, and when the
// destination is a symbolic link. An empty source gives an empty file.
bool copyFileSafely(const QString& sourcePath, const QString& destinationPath);

// Writes the bytes as the file's whole content through a save file; false
// (and the file as it was) on any failure.
bool writeFileWhole(const QString& path, const QByteArray& bytes);
