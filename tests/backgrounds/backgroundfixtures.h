// Pictures and cache folders of the background tests: fixture pictures made
// by Pillow, their check by ImageMagick, and a private cache folder.
#pragma once

#include "scopedenvironment.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace backgroundfixtures {

// A picture of the given size in a format Pillow writes ("JPEG", "PNG",
// "WEBP", "GIF", "BMP"): a gradient, or noise when `noisy` (it compresses
// badly, so encoding it takes a while).
inline QByteArray pillowPicture(const QString& format, int width, int height, bool noisy = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    const QString script = QStringLiteral(
        "import sys, random\n"
        "from PIL import Image\n"
        "w, h, noisy = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == '1'\n"
        "if noisy:\n"
        "    image = Image.frombytes('RGB', (w, h), random.randbytes(w * h * 3))\n"
        "else:\n"
        "    image = Image.new('RGB', (w, h))\n"
        "    image.putdata([((x * 255) // w, (y * 255) // h, 128) for y in range(h) for x in range(w)])\n"
        "image.save(sys.argv[1], sys.argv[5])\n");
    const ToolResult made =
        runTool(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), script, path, QString::number(width), QString::number(height),
                 noisy ? QStringLiteral("1") : QStringLiteral("0"), format});
    EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
    return made.exitCode == 0 ? readFile(path) : QByteArray();
}

// ImageMagick's reading of a file: "<format> <width> <height>".
inline QString identify(const QString& path)
{
    return QString::fromUtf8(
               runTool(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path})
                   .output)
        .trimmed();
}

inline QByteArray md5(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// A cache location of the test's own; the background cache folder inside it.
class PrivateCache
{
public:
    PrivateCache() : m_Environment("XDG_CACHE_HOME", m_Home.path().toLocal8Bit()) {}

    QString folder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/rquin-backgrounds");
    }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir m_Home;
    ScopedEnvironment m_Environment;
};

} // namespace backgroundfixtures
