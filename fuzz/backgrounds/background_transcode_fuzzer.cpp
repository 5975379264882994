// Downloaded picture bytes through the re-encoding the window's background
// goes through: decoded by the toolkit (any of its image plug-ins) or the
// platform's decoder and written as a JPEG preview into the cache folder, as
// the decode thread does with a picture from an address or the picture
// service. A preview that is made must be a JPEG the toolkit reads.
//
// The plug-ins are not built with the fuzzer's coverage; the format the
// toolkit sees in the bytes and the size its header declares stand in for
// it, so that the fuzzer keeps inputs that reach another plug-in or size.
#include "../support/imageformatfeatures.h"

#include "backgrounds/backgroundimage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The cache folder lives in a folder of the run's own, removed at exit.
    static QTemporaryDir cacheHome(QDir::tempPath() + QStringLiteral("/background_transcode_fuzzer-XXXXXX"));
    check(cacheHome.isValid());
    qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
    new QCoreApplication(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("background_transcode_fuzzer"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    imageformatfeatures::note(bytes);
    // Both kinds of preview are made the same way; the input picks one.
    const bool preview = size > 0 && (data[size - 1] & 1) != 0;
    const QString path = encodeBackgroundJpeg(bytes, preview);
    if (path.isEmpty()) {
        return 0;
    }
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    file.close();
    QFile::remove(path);
    check(sniffImageFormat(jpeg) == QLatin1String("jpg"));
    QImage written;
    check(written.loadFromData(jpeg, "JPEG") && !written.isNull());
    return 0;
}
