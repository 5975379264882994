// Arbitrary text as an item id, and as a relative path: what parses must be
// a well-formed id whose path stays inside its shared folder, and making the
// id again from the parsed parts must give an id that parses alike.
#include "bridging/filemapping/filemappingtypes.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A normalised path: no empty, "." or ".." segment, no '\' left.
bool isNormalised(const QString& path)
{
    if (path.contains(QLatin1Char('\\'))) {
        return false;
    }
    for (const QString& segment : path.split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString normalised = FileMapping::normalizeRelativePath(text);
    if (!normalised.isEmpty() && !isNormalised(normalised)) {
        abort();
    }
    if (FileMapping::normalizeRelativePath(normalised) != normalised) {
        abort();
    }

    const FileMapping::ParsedItemId parsed = FileMapping::parseItemId(text);
    switch (parsed.kind) {
    case FileMapping::ItemIdKind::Invalid:
    case FileMapping::ItemIdKind::Root:
        if (!parsed.mappingId.isEmpty() || !parsed.path.isEmpty()) {
            abort();
        }
        break;
    case FileMapping::ItemIdKind::Mapping: {
        const FileMapping::ParsedItemId again = FileMapping::parseItemId(FileMapping::mappingItemId(parsed.mappingId));
        if (parsed.mappingId.isEmpty() || !parsed.path.isEmpty() || again.kind != parsed.kind ||
            again.mappingId != parsed.mappingId) {
            abort();
        }
        break;
    }
    case FileMapping::ItemIdKind::Node: {
        const FileMapping::ParsedItemId again =
            FileMapping::parseItemId(FileMapping::nodeItemId(parsed.mappingId, parsed.path));
        if (parsed.mappingId.isEmpty() || !isNormalised(parsed.path) || again.kind != parsed.kind ||
            again.mappingId != parsed.mappingId || again.path != parsed.path) {
            abort();
        }
        break;
    }
    }
    return 0;
}
