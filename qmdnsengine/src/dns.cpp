/*
 * Converts between Message objects and the mDNS wire format. parseMessage reads the header, then
 * each question and record, through a bounds-checked Reader. It decodes names with readName and
 * each record's data with readRecordData, kept inside that record's RDLENGTH, and fills the
 * message only after the whole packet has parsed. serializeMessage writes the header, then each
 * question and record. All of them share one map from name suffixes to packet offsets, so
 * writeCompressedName can point back at any suffix already written. The offset counter threaded
 * through every writer must equal the packet's length at each step, because the map stores it as
 * the target of later pointers.
 */
#include <qmdnsengine/dns.h>

#include <qmdnsengine/message.h>

#include <QtEndian>

namespace QMdnsEngine {

namespace {

// Six 16-bit fields: the id, the flags and the four section counts.
constexpr int HeaderSize = 12;
constexpr quint16 ResponseFlags = 0x8400; // QR and AA
constexpr quint16 TruncatedFlag = 0x0200;
constexpr quint16 ClassIn = 0x0001;
// The top bit of the class field asks for a unicast reply in a question and marks cache flush in a
// record; the low 15 bits carry the class itself.
constexpr quint16 ClassTopBit = 0x8000;

// A name takes at most 255 bytes on the wire (RFC 1035). Holding parsed
// names to that also bounds the work of a chain of compression pointers.
constexpr int MaxNameWireLength = 255;

// The largest packet positions and pointers can address; no datagram is larger.
constexpr int MaxPacketSize = 65535;

// Reads big-endian fields inside [0, end) of a packet; every read checks the
// room first, so nothing is read past end.
class Reader
{
public:
    // The reader keeps a raw pointer into the packet's bytes, so the packet must outlive it. An
    // end below the packet size confines reads to one record's data.
    Reader(const QByteArray& packet, int end) : bytes(reinterpret_cast<const uchar*>(packet.constData())), end(end) {}

    // Written as end - position rather than position + count, so a large count cannot overflow the
    // sum.
    bool has(int count) const { return count <= end - position; }

    bool read8(quint8& value)
    {
        if (!has(1)) {
            return false;
        }
        value = bytes[position++];
        return true;
    }

    bool read16(quint16& value)
    {
        if (!has(2)) {
            return false;
        }
        value = qFromBigEndian<quint16>(bytes + position);
        position += 2;
        return true;
    }

    bool read32(quint32& value)
    {
        if (!has(4)) {
            return false;
        }
        value = qFromBigEndian<quint32>(bytes + position);
        position += 4;
        return true;
    }

    const uchar* bytes;
    int end;
    int position = 0;
};

// Appends each label followed by a dot, so "a.b" on the wire becomes "a.b." and the root name adds
// nothing. On success, reader.position ends just past the first pointer followed, or past the
// terminating zero if there was none. On failure reader.position is unchanged, but name may
// already hold some labels.
bool readName(Reader& reader, QByteArray& name)
{
    // Every pointer must aim below bound. Bound starts where the name began and drops to each
    // target followed, so targets strictly decrease and no loop can form. Example: a name at 40
    // that jumps to 20 may jump again only below 20.
    int bound = reader.position;
    int returnPosition = -1;
    int wireLength = 1; // the terminating zero
    int position = reader.position;
    // Walks the raw bytes with its own cursor instead of the Reader methods, because pointers move
    // it backwards.
    while (position < reader.end) {
        const quint8 length = reader.bytes[position++];
        if (length == 0) {
            reader.position = returnPosition >= 0 ? returnPosition : position;
            return true;
        }
        if (length < 64) {
            wireLength += 1 + length;
            // Example: starting from 1, four labels of 63 bytes add 64 each and reach 257, which
            // is over 255 and fails.
            if (length > reader.end - position || wireLength > MaxNameWireLength) {
                return false;
            }
            name.append(reinterpret_cast<const char*>(reader.bytes + position), length);
            name.append('.');
            position += length;
        }
        else if (length < 192) {
            // Lengths 64 to 191 have the top bits 01 or 10; those label kinds are not accepted.
            return false;
        }
        else {
            // A pointer needs its second byte.
            if (position >= reader.end) {
                return false;
            }
            // The target is 14 bits: the low six bits of the first byte, then the whole second
            // byte. Bytes C0 0C give target 12.
            const int target = ((length & 0x3F) << 8) | reader.bytes[position++];
            // Strictly backwards, below every earlier target: reading ends.
            if (target >= bound) {
                return false;
            }
            // Only the first pointer fixes where reading resumes; later jumps happen inside the
            // pointed-to name.
            if (returnPosition < 0) {
                returnPosition = position;
            }
            bound = target;
            position = target;
        }
    }
    // The bytes ran out before a terminating zero.
    return false;
}

void writeUInt16(QByteArray& packet, quint16 value)
{
    // Appends in big-endian (network) order.
    char bytes[2];
    qToBigEndian(value, bytes);
    packet.append(bytes, 2);
}

void writeUInt32(QByteArray& packet, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    packet.append(bytes, 4);
}

// Reads TXT strings inside the record's data only. A zero-length string
// carries nothing and is skipped, so the strings after it stay in the record.
bool readTxtData(Reader& reader, Record& record)
{
    QMap<QByteArray, QByteArray> attributes;
    while (reader.position < reader.end) {
        quint8 length = 0;
        // The loop condition already guarantees one byte, so this read cannot fail.
        reader.read8(length);
        if (!reader.has(length)) {
            // A string running past the record's data rejects the whole record.
            return false;
        }
        const QByteArray entry(reinterpret_cast<const char*>(reader.bytes + reader.position), length);
        reader.position += length;
        if (length == 0) {
            continue;
        }
        const qsizetype equals = entry.indexOf('=');
        // A string without "=" becomes a key with a null value. Nullness is what tells it apart
        // from "key=", and writeRecordData writes the two back differently.
        if (equals < 0) {
            attributes.insert(entry, QByteArray());
        }
        else {
            // A non-null value even when nothing follows the "=".
            QByteArray value = entry.mid(equals + 1);
            if (value.isNull()) {
                value = QByteArray("");
            }
            // The key ends at the first "="; any later "=" stay in the value. A repeated key keeps
            // its last value, because QMap::insert replaces.
            attributes.insert(entry.left(equals), value);
        }
    }
    // Replaces the record's attributes. Data made only of zero-length strings gives an empty map.
    record.setAttributes(attributes);
    return true;
}

// Decodes a record's data, reading only inside [position, dataEnd).
bool readRecordData(const QByteArray& packet, int dataStart, int dataEnd, Record& record)
{
    // The reader's end is dataEnd, so any field or label running past RDLENGTH fails. Its bytes
    // still cover the whole packet, so compression pointers can reach earlier names.
    Reader reader(packet, dataEnd);
    reader.position = dataStart;
    switch (record.type()) {
    case A: {
        quint32 ipv4 = 0;
        // Big-endian four bytes, the form QHostAddress(quint32) expects.
        if (!reader.read32(ipv4)) {
            return false;
        }
        record.setAddress(QHostAddress(ipv4));
        return true;
    }
    case AAAA: {
        if (!reader.has(16)) {
            return false;
        }
        // Sixteen bytes in network order, read in place.
        record.setAddress(QHostAddress(reader.bytes + reader.position));
        return true;
    }
    case PTR: {
        QByteArray target;
        if (!readName(reader, target)) {
            return false;
        }
        record.setTarget(target);
        return true;
    }
    case SRV: {
        quint16 priority = 0, weight = 0, port = 0;
        QByteArray target;
        if (!reader.read16(priority) || !reader.read16(weight) || !reader.read16(port) || !readName(reader, target)) {
            return false;
        }
        record.setPriority(priority);
        record.setWeight(weight);
        record.setPort(port);
        record.setTarget(target);
        return true;
    }
    case TXT: return readTxtData(reader, record);
    case NSEC: {
        QByteArray nextDomainName;
        quint8 window = 0, length = 0;
        // Only window block 0 is read; any other window number rejects the record.
        if (!readName(reader, nextDomainName) || !reader.read8(window) || !reader.read8(length) || window != 0 ||
            !reader.has(length)) {
            return false;
        }
        Bitmap bitmap;
        bitmap.setData(length, reader.bytes + reader.position);
        record.setNextDomainName(nextDomainName);
        record.setBitmap(bitmap);
        return true;
    }
    // Other types keep only their header fields. The caller skips their data through RDLENGTH.
    default: return true;
    }
}

// Appends the record's data to data and advances offset by every byte written, so offset always
// equals where those bytes will sit in the final packet. That is what lets names inside the data
// compress against nameOffsets.
void writeRecordData(const Record& record, QByteArray& data, quint16& offset, QMap<QByteArray, quint16>& nameOffsets)
{
    switch (record.type()) {
    case A: {
        const QHostAddress address = record.address();
        // An A record holding a non-IPv4 address is written as four zero bytes.
        const quint32 ipv4 = address.protocol() == QAbstractSocket::IPv4Protocol ? address.toIPv4Address() : 0;
        writeUInt32(data, ipv4);
        offset += 4;
        break;
    }
    case AAAA: {
        const Q_IPV6ADDR ipv6 = record.address().toIPv6Address();
        data.append(reinterpret_cast<const char*>(ipv6.c), 16);
        offset += 16;
        break;
    }
    case PTR: writeCompressedName(data, offset, record.target(), nameOffsets); break;
    case SRV:
        writeUInt16(data, record.priority());
        writeUInt16(data, record.weight());
        writeUInt16(data, record.port());
        offset += 6;
        writeCompressedName(data, offset, record.target(), nameOffsets);
        break;
    case TXT: {
        const QMap<QByteArray, QByteArray> attributes = record.attributes();
        // An empty map still writes one zero-length string, so the data is never empty.
        if (attributes.isEmpty()) {
            data.append('\0');
            offset += 1;
            break;
        }
        for (auto i = attributes.cbegin(); i != attributes.cend(); ++i) {
            QByteArray entry = i.key();
            // A null value writes the key alone; an empty non-null value writes "key=". This
            // mirrors readTxtData.
            if (!i.value().isNull()) {
                entry += '=' + i.value();
            }
            // A length byte, then the string.
            data.append(static_cast<char>(entry.size()));
            data.append(entry);
            offset += 1 + entry.size();
        }
        break;
    }
    case NSEC: {
        writeCompressedName(data, offset, record.nextDomainName(), nameOffsets);
        const Bitmap bitmap = record.bitmap();
        // Window number 0, then the bitmap's byte length and its bytes.
        data.append('\0');
        data.append(static_cast<char>(bitmap.length()));
        if (bitmap.length() > 0) {
            data.append(reinterpret_cast<const char*>(bitmap.data()), bitmap.length());
        }
        offset += 2 + bitmap.length();
        break;
    }
    default: break;
    }
}

} // namespace

// For each remaining suffix, looks it up in nameOffsets first. On a hit it writes a two-byte
// pointer and stops; otherwise it records the suffix at the current offset and writes the suffix's
// first label. Example: "a.local." written at 12 records "a.local" at 12 and "local" at 14. A
// later "b.local." at 21 writes the label "b", then the pointer C0 0E.
void writeCompressedName(QByteArray& packet, quint16& offset, const QByteArray& name,
                         QMap<QByteArray, quint16>& nameOffsets)
{
    QByteArray remainder = name;
    // The trailing dot is dropped so "x.local." and "x.local" share map entries. An empty or root
    // name writes only the zero byte.
    if (remainder.endsWith('.')) {
        remainder.chop(1);
    }
    while (!remainder.isEmpty()) {
        const auto known = nameOffsets.constFind(remainder);
        if (known != nameOffsets.cend()) {
            writeUInt16(packet, 0xC000 | known.value());
            offset += 2;
            return;
        }
        // Lookups match exact bytes, so suffixes that differ only in case are not shared.
        nameOffsets.insert(remainder, offset);
        const qsizetype dot = remainder.indexOf('.');
        const QByteArray label = dot < 0 ? remainder : remainder.left(dot);
        packet.append(static_cast<char>(label.size()));
        packet.append(label);
        offset += 1 + label.size();
        remainder = dot < 0 ? QByteArray() : remainder.mid(dot + 1);
    }
    // The terminating zero is written only when no pointer ended the name.
    packet.append('\0');
    offset += 1;
}

// Reads a name at offset and, on success, moves offset past it, or past the first pointer if the
// name was compressed. Packets over 65535 bytes are refused, because offset is 16 bits.
bool parseName(const QByteArray& packet, quint16& offset, QByteArray& name)
{
    if (packet.size() > MaxPacketSize) {
        return false;
    }
    Reader reader(packet, packet.size());
    reader.position = offset;
    if (!readName(reader, name)) {
        return false;
    }
    offset = static_cast<quint16>(reader.position);
    return true;
}

// Appends to packet and assumes packet starts empty. offset starts at HeaderSize to match the
// header written first, and pointers count from the start of packet.
void serializeMessage(const Message& message, QByteArray& packet)
{
    quint16 offset = HeaderSize;
    QMap<QByteArray, quint16> nameOffsets;

    quint16 flags = 0;
    if (message.isResponse()) {
        flags |= ResponseFlags;
    }
    if (message.isTruncated()) {
        flags |= TruncatedFlag;
    }
    writeUInt16(packet, message.transactionId());
    writeUInt16(packet, flags);
    writeUInt16(packet, static_cast<quint16>(message.queries().size()));
    // Every record goes in the answer section; the authority and additional counts are written as
    // zero.
    writeUInt16(packet, static_cast<quint16>(message.records().size()));
    writeUInt16(packet, 0);
    writeUInt16(packet, 0);

    for (const Query& query : message.queries()) {
        writeCompressedName(packet, offset, query.name(), nameOffsets);
        writeUInt16(packet, query.type());
        writeUInt16(packet, query.unicastResponse() ? (ClassTopBit | ClassIn) : ClassIn);
        // Type and class, which writeCompressedName does not count.
        offset += 4;
    }
    for (const Record& record : message.records()) {
        writeCompressedName(packet, offset, record.name(), nameOffsets);
        writeUInt16(packet, record.type());
        writeUInt16(packet, record.flushCache() ? (ClassTopBit | ClassIn) : ClassIn);
        writeUInt32(packet, record.ttl());
        // Type 2, class 2, TTL 4 and the data length 2 make 10 bytes.
        offset += 10;
        // Built apart while the offset keeps counting, so names in the data
        // compress to where they will stand in the packet.
        QByteArray data;
        writeRecordData(record, data, offset, nameOffsets);
        writeUInt16(packet, static_cast<quint16>(data.size()));
        packet.append(data);
    }
}

// Leaves message untouched unless the whole packet parses. On success it sets the id and flags,
// and appends the queries and records to whatever message already held.
bool parseMessage(const QByteArray& packet, Message& message)
{
    if (packet.size() < HeaderSize || packet.size() > MaxPacketSize) {
        return false;
    }
    Reader reader(packet, packet.size());
    quint16 transactionId = 0, flags = 0, questionCount = 0, answerCount = 0, authorityCount = 0, additionalCount = 0;
    // These header reads cannot fail, because the size was checked to be at least HeaderSize.
    reader.read16(transactionId);
    reader.read16(flags);
    reader.read16(questionCount);
    reader.read16(answerCount);
    reader.read16(authorityCount);
    reader.read16(additionalCount);
    // Summed without a 16-bit wrap: a header that claims more records than
    // the packet holds fails on the missing ones.
    const int recordCount = int(answerCount) + int(authorityCount) + int(additionalCount);

    QList<Query> queries;
    for (int i = 0; i < questionCount; ++i) {
        QByteArray name;
        quint16 type = 0, queryClass = 0;
        if (!readName(reader, name) || !reader.read16(type) || !reader.read16(queryClass)) {
            return false;
        }
        Query query;
        query.setName(name);
        query.setType(type);
        query.setUnicastResponse(queryClass & ClassTopBit);
        queries.append(query);
    }

    QList<Record> records;
    // Answer, authority and additional records go into one list in order, so the section each came
    // from is lost.
    for (int i = 0; i < recordCount; ++i) {
        QByteArray name;
        quint16 type = 0, recordClass = 0, dataLength = 0;
        quint32 ttl = 0;
        if (!readName(reader, name) || !reader.read16(type) || !reader.read16(recordClass) || !reader.read32(ttl) ||
            !reader.read16(dataLength) || !reader.has(dataLength)) {
            return false;
        }
        Record record;
        record.setName(name);
        record.setType(type);
        record.setFlushCache(recordClass & ClassTopBit);
        record.setTtl(ttl);
        // RDLENGTH bounds the record: its data is decoded inside it and the
        // next record starts right after it, whatever the type read.
        const int dataStart = reader.position;
        const int dataEnd = dataStart + dataLength;
        if (!readRecordData(packet, dataStart, dataEnd, record)) {
            return false;
        }
        // The next record starts right after this one's RDLENGTH, whatever its data decoder
        // consumed.
        reader.position = dataEnd;
        records.append(record);
    }

    message.setTransactionId(transactionId);
    // The result is nonzero if either QR or AA is set, so a packet with only AA counts as a
    // response.
    message.setResponse(flags & ResponseFlags);
    message.setTruncated(flags & TruncatedFlag);
    for (const Query& query : queries) {
        message.addQuery(query);
    }
    for (const Record& record : records) {
        message.addRecord(record);
    }
    return true;
}

} // namespace QMdnsEngine
