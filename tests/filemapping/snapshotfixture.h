// Mounting the python3-websockets peer's shared folders into a snapshot
// under a temporary home: the peer, the adapter and remote tree connected to
// it, and what ended up in the home folder.
#pragma once

#include "bridging/filemapping/filemappingclient.h"
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "bridging/filemapping/mirrorsnapshot.h"
#include "bridging/filemapping/protocolremotevfs.h"
#include "peertest.h"
#include "scopedenvironment.h"
#include "sharedtree.h"

#include <QDir>
#include <QDirIterator>
#include <QSet>

#include <optional>

class FileMappingSnapshotTest : public FileMappingPeerTest
{
protected:
    void TearDown() override { disconnect(); }

    // Starts the peer on the tree, then moves home to a fresh folder (the
    // peer keeps the real one) and connects a remote tree to the peer.
    void serve(SharedTree& tree, int extraBytes = 0)
    {
        m_Peer = startWebSocketsPeer(tree.write({{QStringLiteral("extra_bytes"), extraBytes}}));
        m_Home.emplace();
        m_HomeVariable.emplace("HOME", m_Home->path().toLocal8Bit());
        m_Adapter = std::make_shared<FileMappingProtocolAdapter>(pairedEndpoint());
        const FileMapping::Error connected = m_Adapter->connect(sessionCapability(*m_Peer), 10000);
        ASSERT_TRUE(connected.ok()) << connected.message.toStdString();
        m_Vfs = std::make_shared<FileMapping::ProtocolRemoteVfs>(m_Adapter, 20000);
    }

    void disconnect()
    {
        m_Vfs.reset();
        if (m_Adapter) {
            m_Adapter->client()->close();
            m_Adapter.reset();
        }
    }

    FileMapping::MountRequest request(const QString& hostName = QStringLiteral("Desk"),
                                      const QString& sessionId = QStringLiteral("s1")) const
    {
        return FileMapping::MountRequest{QStringLiteral("host-uuid"), hostName, sessionId, m_Vfs};
    }

    QString snapshotPath(const QString& folder = QStringLiteral("Desk-s1")) const
    {
        return m_Home->filePath(QStringLiteral("Corvantis Host Files/") + folder);
    }

    // Every file and folder under home, relative to it.
    QSet<QString> homeContents() const
    {
        QSet<QString> paths;
        QDirIterator it(m_Home->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            paths.insert(QDir(m_Home->path()).relativeFilePath(it.next()));
        }
        return paths;
    }

    static bool isReadOnly(const QString& path)
    {
        // Not WriteUser: it answers whether this user may write, and root may.
        const QFile::Permissions writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        return (QFileInfo(path).permissions() & writable) == 0;
    }

    std::unique_ptr<ScriptPeer> m_Peer;
    std::optional<QTemporaryDir> m_Home;
    std::optional<ScopedEnvironment> m_HomeVariable;
    std::shared_ptr<FileMappingProtocolAdapter> m_Adapter;
    std::shared_ptr<FileMapping::ProtocolRemoteVfs> m_Vfs;
};
