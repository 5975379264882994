// Picture bytes to the JPEG previews the window shows: format detection by
// signature, re-encoding through the toolkit or the platform's decoder, and
// the preview files in the background cache folder.
#pragma once

#include <QByteArray>
#include <QString>

// "jpg", "png", "webp", "gif", "bmp" or "avif" by the data's signature, or
// an empty string.
QString sniffImageFormat(const QByteArray& bytes);

// The picture as JPEG bytes (quality 90): decoded by the toolkit, else by
// the platform's decoder; empty when neither reads it.
QByteArray transcodeToJpeg(const QByteArray& bytes);

// The background cache folder: the cache location + "/rquin-backgrounds".
QString backgroundCacheFolder();

// Writes the picture as a JPEG into the cache folder ("pipw-preview-XXXXXX.jpg"
// when `preview`, else "background_XXXXXX.jpg"); its absolute path, or an
// empty string when the picture cannot be read or the file not written.
QString encodeBackgroundJpeg(const QByteArray& bytes, bool preview);
