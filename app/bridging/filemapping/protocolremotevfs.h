// Everything the host shares as one tree of items with string ids: the root,
// one folder per shared folder (both from the list the client cached when it
// connected) and, below those, the host's own files and folders, each asked
// for afresh. Hands out read handles, numbered from 1 and never reused.
// Used by one thread at a time.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"

#include <QHash>

#include <memory>

namespace FileMapping {

class ProtocolRemoteVfs : public RemoteVfs
{
public:
    // No network activity. client may be empty.
    ProtocolRemoteVfs(std::shared_ptr<ProtocolClient> client, int timeoutMs);
    ~ProtocolRemoteVfs() override;

    ProtocolRemoteVfs(const ProtocolRemoteVfs&) = delete;
    ProtocolRemoteVfs& operator=(const ProtocolRemoteVfs&) = delete;

    // A child whose host name names no single item (empty, ".", "..", with
    // '/', '\\' or NUL in it, or not valid UTF-16) keeps its name but has
    // an empty id.
    ItemList listChildren(const QString& itemId) override;
    ItemResult stat(const QString& itemId) override;
    OpenResult openRead(const QString& itemId) override;
    // At most length bytes.
    ReadResult read(const OpenFile& file, quint64 offset, quint32 length) override;
    void close(const OpenFile& file) override;

    // "Corvantis Host Files", also the name of the local mirror's root.
    static Item rootItem();

private:
    std::shared_ptr<ProtocolClient> m_Client;
    int m_TimeoutMs;
    qint64 m_NextHandle = 1;
    QHash<qint64, OpenFile> m_OpenFiles;
};

}  // namespace FileMapping
