// Reads a zip archive's central directory and decides whether its entries
// may be unpacked over an installation: every name must stay inside the
// target folder on every platform, and nothing may replace what an update
// keeps in place.
#pragma once

#include <QString>

class QIODevice;

struct ArchiveCheck
{
    bool acceptable = false;
    QString problem;  // why the archive is refused, for the log; empty when acceptable
    int entries = 0;
    quint64 uncompressedBytes = 0;
};

// Reads from a random-access device holding the whole archive.
ArchiveCheck checkUpdateArchive(QIODevice& archive);
