// A message's fields as JSON, in the form dnspython_peer.py prints, so the
// engine's view and a peer's view of the same datagram can be compared.
#pragma once

#include <qmdnsengine/dns.h>
#include <qmdnsengine/message.h>

#include <QJsonArray>
#include <QJsonObject>

// Gives an object with the transaction id, the response and truncated flags, the questions and the
// records, each list in message order; a field is present only when the record's type fills it, so
// equal objects mean the same type-specific fields.
inline QJsonObject describeMessage(const QMdnsEngine::Message& message)
{
    using namespace QMdnsEngine;
    QJsonArray questions;
    for (const Query& query : message.queries()) {
        questions.append(QJsonObject{
            {"name", QString::fromLatin1(query.name())}, {"type", query.type()}, {"unicast", query.unicastResponse()}});
    }
    QJsonArray records;
    for (const Record& record : message.records()) {
        QJsonObject fields{{"name", QString::fromLatin1(record.name())},
                           {"type", record.type()},
                           {"flush", record.flushCache()},
                           {"ttl", qint64(record.ttl())}};
        // Only A, AAAA, PTR, SRV, TXT and NSEC add fields; any other type is described by name,
        // type, flush and ttl alone.
        switch (record.type()) {
        case A:
        case AAAA: fields["address"] = record.address().toString(); break;
        case PTR: fields["target"] = QString::fromLatin1(record.target()); break;
        case SRV:
            fields["priority"] = record.priority();
            fields["weight"] = record.weight();
            fields["port"] = record.port();
            fields["target"] = QString::fromLatin1(record.target());
            break;
        case TXT: {
            QJsonArray attributes;
            const auto map = record.attributes();
            // Attributes follow the map's key order as [key, value] pairs; a null value becomes
            // JSON null while an empty non-null one becomes "", so the two stay apart.
            for (auto i = map.cbegin(); i != map.cend(); ++i) {
                attributes.append(
                    QJsonArray{QString::fromLatin1(i.key()),
                               i.value().isNull() ? QJsonValue() : QJsonValue(QString::fromLatin1(i.value()))});
            }
            fields["txt"] = attributes;
            break;
        }
        case NSEC: {
            const Bitmap bitmap = record.bitmap();
            fields["next"] = QString::fromLatin1(record.nextDomainName());
            // The bitmap's length() bytes from data(), written as lowercase hex.
            fields["bitmap"] =
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bitmap.data()), bitmap.length()).toHex());
            break;
        }
        default: break;
        }
        records.append(fields);
    }
    return QJsonObject{{"id", message.transactionId()},
                       {"response", message.isResponse()},
                       {"truncated", message.isTruncated()},
                       {"questions", questions},
                       {"records", records}};
}
