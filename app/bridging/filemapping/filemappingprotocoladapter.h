// The seam between the file-mapping wire protocol (JSON members, the host's
// error texts) and the rest of host file mapping (records and numeric error
// codes). One adapter per mount attempt, used by one thread at a time.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"
#include "hostcomm/hostendpoint.h"

#include <QJsonObject>

#include <memory>

class FileMappingClient;

class FileMappingProtocolAdapter : public FileMapping::ProtocolClient
{
public:
    // No network activity.
    explicit FileMappingProtocolAdapter(HostEndpoint host);
    ~FileMappingProtocolAdapter() override;

    FileMappingProtocolAdapter(const FileMappingProtocolAdapter&) = delete;
    FileMappingProtocolAdapter& operator=(const FileMappingProtocolAdapter&) = delete;

    // Created on first use.
    FileMappingClient* client();

    // The code a failure in the host's own words stands for, found by
    // telling words in it. The client's own failures come with their kind.
    static FileMapping::Error errorFromText(const QString& text);

    FileMapping::Capability capability(int timeoutMs) override;
    FileMapping::Error connect(const FileMapping::Capability& capability, int timeoutMs) override;
    QList<FileMapping::Mapping> mappings() const override;
    FileMapping::DirectoryListing listDirectory(const QString& mappingId, const QString& path,
                                                int timeoutMs) override;
    FileMapping::RemoteStat stat(const QString& mappingId, const QString& path,
                                 int timeoutMs) override;
    FileMapping::ReadResult read(const QString& mappingId, const QString& path, quint64 offset,
                                 quint32 length, int timeoutMs) override;

    // The readings of the host's replies, pure so that they can be checked
    // (and fuzzed) alone.
    static QList<FileMapping::Mapping> mappingsFromGreeting(const QJsonObject& greeting);
    static QList<FileMapping::DirectoryEntry> entriesFromListing(const QString& mappingId,
                                                                 const QString& path,
                                                                 const QJsonObject& reply);
    static FileMapping::RemoteStat statFromReply(const QJsonObject& reply);
    // At most length bytes: a host that sends more than it was asked for
    // must not make a copy grow past what was asked.
    static QByteArray dataFromReadReply(const QJsonObject& reply, quint32 length);
    // A JSON number as a byte count: fraction dropped, negative and
    // non-numeric values 0.
    static quint64 sizeFromJson(const QJsonValue& value);

private:
    const HostEndpoint m_Host;
    std::unique_ptr<FileMappingClient> m_Client;
    QList<FileMapping::Mapping> m_Mappings;
};
