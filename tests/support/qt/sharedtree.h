// The folders the python3-websockets peer shares (--tree): built in the
// test, each file's bytes written to a blob of its own in a temporary
// folder so that a test can compare its copies with the host's bytes.
#pragma once

#include "testfiles.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

class SharedTree
{
public:
    // A folder: its name and its entries (folders and files).
    static QJsonObject folder(const QString& name, const QJsonArray& entries)
    {
        return QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("entries"), entries}};
    }

    // A file of these bytes; extra members ("size", "fail_at") go to the peer.
    QJsonObject file(const QString& name, const QByteArray& bytes, const QJsonObject& extra = {})
    {
        const QString blob = m_Blobs.filePath(QStringLiteral("blob-%1").arg(m_Count++));
        writeFile(blob, bytes);
        QJsonObject entry = extra;
        entry.insert(QStringLiteral("name"), name);
        entry.insert(QStringLiteral("file"), blob);
        return entry;
    }

    // A file of size random bytes.
    QJsonObject randomFile(const QString& name, qsizetype size, const QJsonObject& extra = {})
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator generator(quint32(m_Count) + 1);
        for (qsizetype i = 0; i < size; i++) {
            bytes[i] = char(generator.generate() & 0xff);
        }
        return file(name, bytes, extra);
    }

    void addMapping(const QString& id, const QString& name, const QJsonArray& entries)
    {
        m_Mappings.append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("entries"), entries}});
    }

    // The --tree file; options are the peer's ("extra_bytes", "read_without_type").
    QString write(QJsonObject options = {})
    {
        const QString path = m_Blobs.filePath(QStringLiteral("tree-%1.json").arg(m_Count++));
        options.insert(QStringLiteral("mappings"), m_Mappings);
        writeFile(path, QJsonDocument(options).toJson());
        return path;
    }

    static QByteArray sha256(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    }

    static QByteArray blobOf(const QJsonObject& fileEntry)
    {
        return readFile(fileEntry.value(QStringLiteral("file")).toString());
    }

private:
    QTemporaryDir m_Blobs;
    QJsonArray m_Mappings;
    int m_Count = 0;
};
