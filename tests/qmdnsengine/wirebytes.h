// Builds DNS packets byte by byte, so that a test shows exactly what is on
// the wire.
#pragma once

#include <QByteArray>
#include <QList>

#include <initializer_list>

class WireBytes
{
public:
    WireBytes& u8(int value)
    {
        bytes.append(static_cast<char>(value));
        return *this;
    }
    WireBytes& u16(int value) { return u8(value >> 8).u8(value & 0xFF); }
    WireBytes& u32(quint32 value) { return u16(value >> 16).u16(value & 0xFFFF); }
    WireBytes& raw(const QByteArray& data)
    {
        bytes.append(data);
        return *this;
    }
    // Labels of a dotted name, then the terminating zero unless a pointer follows.
    WireBytes& labels(const QByteArray& name)
    {
        for (const QByteArray& label : name.split('.')) {
            if (!label.isEmpty()) {
                u8(label.size()).raw(label);
            }
        }
        return *this;
    }
    WireBytes& name(const QByteArray& dotted) { return labels(dotted).u8(0); }
    WireBytes& pointer(int target) { return u16(0xC000 | target); }
    WireBytes& header(int flags, int questions, int answers, int authority = 0, int additional = 0, int id = 0)
    {
        return u16(id).u16(flags).u16(questions).u16(answers).u16(authority).u16(additional);
    }
    // Type, class, TTL and RDLENGTH of a record whose name was just written.
    WireBytes& recordHead(int type, int recordClass, quint32 ttl, int dataLength)
    {
        return u16(type).u16(recordClass).u32(ttl).u16(dataLength);
    }
    int size() const { return bytes.size(); }

    QByteArray bytes;
};
