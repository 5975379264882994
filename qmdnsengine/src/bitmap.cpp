/*
 * Keeps an NSEC type bitmap as an owned byte buffer plus its length, copied in full on copy and
 * assignment so that no two bitmaps share storage, and compared byte by byte.
 */
#include <qmdnsengine/bitmap.h>

#include <cstring>

namespace QMdnsEngine {

class BitmapPrivate
{
public:
    virtual ~BitmapPrivate() = default;

    void assign(quint8 newLength, const quint8* newData)
    {
        // A null source is stored as length 0 whatever length was passed, so length() and data()
        // never disagree.
        length = newData ? newLength : 0;
        data.reset();
        if (length > 0) {
            data = std::make_unique<quint8[]>(length);
            std::memcpy(data.get(), newData, length);
        }
    }

    quint8 length = 0;
    std::unique_ptr<quint8[]> data;
};

Bitmap::Bitmap() : d(std::make_unique<BitmapPrivate>()) {}

Bitmap::Bitmap(const Bitmap& other) : d(std::make_unique<BitmapPrivate>())
{
    d->assign(other.d->length, other.d->data.get());
}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other) {
        d->assign(other.d->length, other.d->data.get());
    }
    return *this;
}

Bitmap::~Bitmap() = default;

bool Bitmap::operator==(const Bitmap& other) const
{
    // Two empty bitmaps compare equal without memcmp touching their null buffers.
    return d->length == other.d->length &&
           (d->length == 0 || std::memcmp(d->data.get(), other.d->data.get(), d->length) == 0);
}

quint8 Bitmap::length() const
{
    return d->length;
}

const quint8* Bitmap::data() const
{
    return d->data.get();
}

void Bitmap::setData(quint8 length, const quint8* data)
{
    d->assign(length, data);
}

} // namespace QMdnsEngine
