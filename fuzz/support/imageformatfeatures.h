// Shared by the fuzz targets that hand bytes to the toolkit's picture
// plug-ins, which are not built with the fuzzer's coverage: the format the
// toolkit sees in the bytes and the size their header declares stand in for
// it, so that the fuzzer keeps inputs that reach another plug-in or size.
// Include in exactly one file of a target.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace imageformatfeatures {

constexpr int kFormatCount = 19;
constexpr int kMagnitudes = 11;

// Counters libFuzzer reads as coverage of its own: one per plug-in (or none)
// and order of magnitude of the declared area.
__attribute__((used, section("__libfuzzer_extra_counters"))) inline uint8_t seen[kFormatCount + 1][kMagnitudes];

inline void note(const QByteArray& bytes)
{
    static const char* const kFormats[kFormatCount] = {"jpeg", "png", "webp", "gif", "bmp",  "svg", "svgz",
                                                       "tiff", "ico", "cur",  "tga", "icns", "mng", "wbmp",
                                                       "pbm",  "pgm", "ppm",  "xbm", "xpm"};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    int index = kFormatCount;
    for (int i = 0; i < kFormatCount; i++) {
        if (format == kFormats[i]) {
            index = i;
        }
    }
    const QSize size = reader.size();
    const qint64 area = size.isValid() ? qint64(size.width()) * size.height() : 0;
    const int magnitude = area <= 0 ? 0 : std::min(kMagnitudes - 1, int(std::log10(double(area))) + 1);
    seen[index][magnitude]++;
}

} // namespace imageformatfeatures
