// Reading box art from a host's reply or from the cache: only the formats a
// host sends (PNG and JPEG) and only pictures of a size box art can have, both
// decided from the header before anything is decoded.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace BoxArtImage {

// Largest width and height accepted; covers are well under 1000 pixels wide.
constexpr int kMaxSide = 4096;

// The picture, or a null image when it is not a PNG or JPEG of at most
// kMaxSide on each side or does not decode.
QImage read(QIODevice* device);

// The size the file's header declares, or an invalid size when the file is
// not such a picture.
QSize declaredSize(const QString& path);

}  // namespace BoxArtImage
