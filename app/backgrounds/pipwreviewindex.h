// The reviewed pictures of the picture service: only a picture whose MD5 is
// listed here is ever shown or exported. The program carries the list as a
// resource; the process reads it once and never changes it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The picture formats the service serves, lower case.
extern const QStringList backgroundImageExtensions;

class PipwReviewIndex
{
public:
    // An empty index (`loaded` false) until `parse` accepts a document.
    PipwReviewIndex() = default;

    // The process-wide index, read from the program's resource on first use
    // (an unreadable resource counts as empty data). Thread-safe.
    static const PipwReviewIndex& instance();

    // Replaces the contents with the document's, all or nothing: any
    // entry that breaks a rule leaves the index empty and not loaded.
    void parse(const QByteArray& document);

    bool loaded() const { return m_Loaded; }

    // Whether the raw (16-byte) MD5 is a reviewed picture of the kind.
    bool contains(const QByteArray& rawMd5, bool phone) const;

    // The ids (file names on the image host) of one kind, in no order.
    QStringList ids(bool phone) const;

private:
    bool m_Loaded = false;
    // Index 0 is "pc", 1 is "phone": raw MD5 to id.
    QHash<QByteArray, QString> m_Kinds[2];
};
