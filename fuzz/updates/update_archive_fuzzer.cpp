// Arbitrary bytes as a downloaded update archive: the central-directory
// check must refuse or accept without reading outside the data.
#include "updates/archivecheck.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ArchiveCheck check = checkUpdateArchive(buffer);
    if (!check.acceptable && check.problem.isEmpty()) {
        __builtin_trap();
    }
    return 0;
}
