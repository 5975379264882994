// A local file chosen as the window's background: the check the settings and
// the main page run before they take it (a local path, a picture suffix, a
// file the toolkit can read), then, when the check accepts it, its first
// frame read as the window's image element reads it.
//
// Input: byte 0 picks the file's suffix; the rest is the file's content.
#include "../support/imageformatfeatures.h"

#include "backgrounds/imageutils.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

QTemporaryDir* g_Folder;
ImageUtils* g_Utils;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Removed at exit with the files in it.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/local_picture_fuzzer-XXXXXX"));
    check(folder.isValid());
    g_Folder = &folder;
    g_Utils = new ImageUtils;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The suffixes the check takes, in both cases, and some it refuses.
    static const char* const kSuffixes[] = {"jpg", "jpeg", "png", "webp", "bmp", "PNG",    "JPG",
                                            "gif", "svg",  "tif", "ico",  "",    "png.exe"};
    const char* suffix = kSuffixes[data[0] % (sizeof(kSuffixes) / sizeof(kSuffixes[0]))];
    const QString path = g_Folder->filePath(QStringLiteral("picture.") + QLatin1String(suffix));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) == qint64(size - 1));
    }
    imageformatfeatures::note(QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QString error = g_Utils->validateLocalBackgroundImage(QUrl::fromLocalFile(path).toString());
    if (error.isEmpty()) {
        QImageReader reader(path);
        const QImage frame = reader.read();
        (void)frame;
    }
    QFile::remove(path);
    return 0;
}
