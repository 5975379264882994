#include "hostmgmt/boxartimage.h"

#include <QFile>
#include <QImageReader>

namespace {

// The format from the first bytes: Qt's own detection would hand the bytes to
// every image plug-in installed.
QByteArray formatOf(QIODevice* device)
{
    const QByteArray head = device->peek(8);
    if (head == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
        return QByteArrayLiteral("png");
    }
    if (head.startsWith(QByteArray("\xFF\xD8\xFF", 3))) {
        return QByteArrayLiteral("jpeg");
    }
    return QByteArray();
}

// Points the reader at the device with its format fixed; the declared size,
// or an invalid one when the picture is refused.
QSize prepare(QImageReader& reader, QIODevice* device)
{
    const QByteArray format = formatOf(device);
    if (format.isEmpty()) {
        return QSize();
    }
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setFormat(format);
    reader.setDevice(device);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > BoxArtImage::kMaxSide ||
        size.height() > BoxArtImage::kMaxSide) {
        return QSize();
    }
    return size;
}

}  // namespace

QImage BoxArtImage::read(QIODevice* device)
{
    QImageReader reader;
    if (device == nullptr || !prepare(reader, device).isValid()) {
        return QImage();
    }
    return reader.read();
}

QSize BoxArtImage::declaredSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QSize();
    }
    QImageReader reader;
    return prepare(reader, &file);
}
