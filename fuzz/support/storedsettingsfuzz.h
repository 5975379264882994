// Shared by the fuzz targets that read stored settings: a check that ends the
// run, the writing of an input as a settings file, and the allocator's answer to a stored @Variant that claims a size no
// allocator can give. Include in exactly one file of a target.
#pragma once

#include "fuzzcheck.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <cstdlib>

namespace storedsettingsfuzz {

using fuzzsupport::check;

// Writes bytes as the file at path. Each write gets a time of its own: the
// settings cache only re-reads a file whose size or time changed.
inline void writeStoredFile(const QString& path, const QByteArray& bytes)
{
    static int generation = 0;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        abort();
    }
    file.flush();
    file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000 + generation++), QFileDevice::FileModificationTime);
}

} // namespace storedsettingsfuzz

// Qt asks for the claimed size as it reads: such an allocation fails as it
// would outside the sanitizer (Qt throws std::bad_alloc) instead of ending
// the run. Claims above 2 GiB are refused outright rather than mapped, so
// that what the run judges is the memory really used; the target's malloc
// limit (its CMakeLists.txt) sits above this cap.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=2048";
}
