// The type bitmap of an NSEC record (window block 0 only).
#pragma once

#include <QtGlobal>

#include <memory>

namespace QMdnsEngine {

class BitmapPrivate;

class Bitmap
{
public:
    Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    virtual ~Bitmap();

    bool operator==(const Bitmap& other) const;
    bool operator!=(const Bitmap& other) const { return !(*this == other); }

    quint8 length() const;
    // Null while the length is 0.
    const quint8* data() const;
    // Copies length bytes from data, dropping the bytes held before.
    void setData(quint8 length, const quint8* data);

private:
    std::unique_ptr<BitmapPrivate> d;
};

} // namespace QMdnsEngine
