// Box art as a host's reply and as a cached file: the reader must refuse
// what is not a PNG or JPEG of a cover's size before decoding, and what it
// accepts must be that.
#include "hostmgmt/boxartimage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_Folder;

bool fitsACover(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= BoxArtImage::kMaxSide &&
           size.height() <= BoxArtImage::kMaxSide;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plug-ins (JPEG among them) are found through the application.
    static QCoreApplication app(*argc, *argv);
    g_Folder = std::make_unique<QTemporaryDir>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool pngOrJpeg =
        bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)) || bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3));

    QBuffer reply;
    reply.setData(bytes);
    reply.open(QIODevice::ReadOnly);
    const QImage image = BoxArtImage::read(&reply);
    if (!image.isNull() && (!pngOrJpeg || !fitsACover(image.size()))) {
        __builtin_trap();
    }

    const QString path = g_Folder->filePath(QStringLiteral("1.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        __builtin_trap();
    }
    file.close();
    const QSize declared = BoxArtImage::declaredSize(path);
    if (declared.isValid() && (!pngOrJpeg || !fitsACover(declared))) {
        __builtin_trap();
    }
    return 0;
}
