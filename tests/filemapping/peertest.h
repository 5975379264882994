// What the file-mapping tests against the python3-websockets peer share: one
// host identity per suite that the peer presents (and the client pins), the
// peer started with it, a paired host record and the session URL of a peer.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"
#include "fixturehost.h"
#include "hostcomm/hostendpoint.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "scriptpeer.h"
#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class FileMappingPeerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Host = std::make_unique<ServerIdentity>(makeServerIdentity());
        s_Files = std::make_unique<PeerIdentityFiles>(*s_Host, ClientIdentityStore::instance()->certificatePem());
    }

    static void TearDownTestSuite()
    {
        s_Host.reset();
        s_Files.reset();
    }

    static QStringList identityArguments() { return s_Files->arguments(); }

    // The python3-websockets peer; with a tree file it shares those folders.
    static std::unique_ptr<ScriptPeer> startWebSocketsPeer(const QString& treeFile = QString())
    {
        QStringList arguments = identityArguments();
        if (!treeFile.isEmpty()) {
            arguments << QStringLiteral("--tree") << treeFile;
        }
        auto peer = std::make_unique<ScriptPeer>(QStringLiteral("filemapping_ws_peer.py"), arguments);
        EXPECT_TRUE(peer->started()) << peer->standardError().toStdString();
        return peer;
    }

    static NvComputer pairedHost(const QString& address = QStringLiteral("127.0.0.1"))
    {
        NvComputer host;
        host.activeAddress = NvEndpoint(address, 47989);
        host.activeHttpsPort = 47984;
        host.serverCert = s_Host->cert;
        return host;
    }

    static HostEndpoint pairedEndpoint()
    {
        const NvComputer host = pairedHost();
        return HostEndpoint::of(&host);
    }

    static QString urlFor(const ScriptPeer& peer, const char* query = "")
    {
        return QStringLiteral("wss://127.0.0.1:%1/api/v1/file-mapping/session%2").arg(peer.port()).arg(query);
    }

    // A capability that leads straight to the peer's session.
    static FileMapping::Capability sessionCapability(const ScriptPeer& peer)
    {
        FileMapping::Capability capability;
        capability.available = capability.enabled = capability.listening = true;
        capability.sessionUrl = urlFor(peer);
        return capability;
    }

    static inline std::unique_ptr<ServerIdentity> s_Host;
    static inline std::unique_ptr<PeerIdentityFiles> s_Files;
};
