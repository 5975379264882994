// The host-files feature as the session makes it, without a stream: a host
// record that pins an identity made in this process (no programs started,
// so that ThreadSanitizer runs can use it), an in-process host answering
// the capability requests from a handler under that identity, and the
// result queue the loop would drain.
#pragma once

#include "fixturehost.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmttest.h"
#include "streaming/features/base/sessionresults.h"
#include "streaming/features/hostfiles/sessionhostfiles.h"

#include <QDir>
#include <QSettings>

#include <functional>
#include <memory>

class HostFilesFeatureFixture
{
public:
    // home holds the identity's settings.
    HostFilesFeatureFixture(const QString& home, FixtureHost::Handler capability)
        : m_Settings(QDir(home).filePath(QStringLiteral("host-identity.ini")), QSettings::IniFormat),
          m_Identity(m_Settings),
          m_Capability(std::move(capability), m_Identity.sslCertificate(), m_Identity.sslPrivateKey())
    {
        m_Host.uuid = QStringLiteral("host-uuid");
        m_Host.activeAddress = NvEndpoint(QStringLiteral("127.0.0.1"), 47989);
        m_Host.activeHttpsPort = m_Capability.port();
        m_Host.serverCert = m_Identity.sslCertificate();
        SessionHostFiles::Context context;
        context.computer = &m_Host;
        context.results = results;
        hostFiles = std::make_unique<SessionHostFiles>(std::move(context));
    }

    // The loop's step: the results posted meanwhile, then the pass's start.
    void loopStep()
    {
        results->drain();
        hostFiles->onPassStart();
    }

    // The state and its word, as the menu row shows them.
    std::pair<int, QString> shown() const { return {hostFiles->state(), hostFiles->statusText()}; }

    // The loop's steps until the condition holds; false when it never did.
    bool passesUntil(const std::function<bool()>& condition)
    {
        return waitFor([&] {
            loopStep();
            return condition();
        });
    }

    const std::shared_ptr<SessionResultQueue> results = std::make_shared<SessionResultQueue>();
    std::unique_ptr<SessionHostFiles> hostFiles;

private:
    QSettings m_Settings;
    ClientIdentityStore m_Identity;
    FixtureHost m_Capability;
    NvComputer m_Host;
};
