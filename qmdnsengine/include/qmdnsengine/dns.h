// The DNS wire format with the two mDNS uses of the class field's top bit:
// a writer with name compression and a strict parser for datagrams from any
// machine on the local network.
#pragma once

#include <QByteArray>
#include <QMap>

namespace QMdnsEngine {

class Message;

enum RecordType : quint16 {
    A = 1,
    PTR = 12,
    TXT = 16,
    AAAA = 28,
    SRV = 33,
    NSEC = 47,
    // Never sent; the wildcard type of cache lookups.
    ANY = 255,
};

// Appends one name at offset (the position in the final packet of the next
// byte, advanced by what is written). nameOffsets holds the suffixes written
// so far in this message; later copies of a suffix become pointers to it.
void writeCompressedName(QByteArray& packet, quint16& offset, const QByteArray& name,
                         QMap<QByteArray, quint16>& nameOffsets);

// Reads one name at offset and appends it to name (labels each followed by
// "."); offset moves past the name. False when the name is malformed.
bool parseName(const QByteArray& packet, quint16& offset, QByteArray& name);

// Appends the wire form of message to packet.
void serializeMessage(const Message& message, QByteArray& packet);

// Fills message from packet; false (and message unusable) when any part of
// the packet is malformed.
bool parseMessage(const QByteArray& packet, Message& message);

} // namespace QMdnsEngine
