/*
 * Turns picture bytes into JPEG files for the background cache. sniffImageFormat names the format
 * from the leading bytes. transcodeToJpeg decodes through QImage and falls back to the platform
 * decoder. encodeBackgroundJpeg uses both to write the picture as a uniquely named file in the
 * cache folder and returns that file's path.
 */
#include "backgrounds/backgroundimage.h"

#include "backgrounds/platformimagedecoder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryFile>

QString sniffImageFormat(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return QStringLiteral("jpg");
    }
    if (bytes.startsWith(QByteArray("\x89PNG\r\n\x1A\n", 8))) {
        return QStringLiteral("png");
    }
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        return QStringLiteral("webp");
    }
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        return QStringLiteral("gif");
    }
    if (bytes.startsWith("BM")) {
        return QStringLiteral("bmp");
    }
    // The brand list after the box type at offset 4 is searched only within bytes 8 to 39, so a
    // brand named later in the list yields an empty string.
    if (bytes.mid(4, 4) == "ftyp") {
        const QByteArray brands = bytes.mid(8, 32);
        if (brands.contains("avif") || brands.contains("avis")) {
            return QStringLiteral("avif");
        }
    }
    return QString();
}

namespace {

QByteArray jpegOf(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // A failed save gives an empty array rather than partial bytes.
    return image.save(&buffer, "JPEG", 90) ? out : QByteArray();
}

}  // namespace

QByteArray transcodeToJpeg(const QByteArray& bytes)
{
    QImage image;
    if (image.loadFromData(bytes)) {
        return jpegOf(image);
    }
    PlatformDecodedImage decoded;
    if (!decodeWithPlatformDecoder(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                   size_t(bytes.size()), decoded)) {
        return QByteArray();
    }
    // The QImage borrows the decoder's pixel buffer without copying and reads it as 32-bit ARGB
    // rows that are stride bytes apart. So `decoded` must stay alive until jpegOf has saved.
    const QImage wrapped(decoded.pixels.data(), int(decoded.width), int(decoded.height),
                         qsizetype(decoded.stride), QImage::Format_ARGB32);
    return jpegOf(wrapped);
}

QString backgroundCacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/rquin-backgrounds");
}

QString encodeBackgroundJpeg(const QByteArray& bytes, bool preview)
{
    QImage image;
    if (!image.loadFromData(bytes)) {
        const QByteArray jpeg = transcodeToJpeg(bytes);
        if (jpeg.isEmpty() || !image.loadFromData(jpeg)) {
            return QString();
        }
    }
    const QString folder = backgroundCacheFolder();
    QDir().mkpath(folder);
    QTemporaryFile file(folder + (preview ? QStringLiteral("/pipw-preview-XXXXXX.jpg")
                                          : QStringLiteral("/background_XXXXXX.jpg")));
    if (!file.open() || !image.save(&file, "JPEG", 90) || !file.flush()) {
        return QString();
    }
    // Turning auto-removal off keeps the file after the QTemporaryFile goes out of scope; removing
    // it is left to the caller.
    file.setAutoRemove(false);
    return QFileInfo(file.fileName()).absoluteFilePath();
}
