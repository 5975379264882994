// Arbitrary bytes as a downloaded picture: format detection must never
// crash, and a format it names always has that format's signature.
#include "backgrounds/backgroundimage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString format = sniffImageFormat(bytes);
    const bool consistent = format.isEmpty() || (format == QLatin1String("jpg") && bytes.startsWith("\xFF\xD8\xFF")) ||
                            (format == QLatin1String("png") && bytes.startsWith("\x89PNG")) ||
                            (format == QLatin1String("webp") && bytes.startsWith("RIFF")) ||
                            (format == QLatin1String("gif") && bytes.startsWith("GIF8")) ||
                            (format == QLatin1String("bmp") && bytes.startsWith("BM")) ||
                            (format == QLatin1String("avif") && bytes.mid(4, 4) == "ftyp");
    if (!consistent) {
        std::abort();
    }
    return 0;
}
