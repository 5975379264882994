// A paired local test host for session tests, with its host record; each
// case makes its sessions from it.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmttest.h"
#include "scopedenvironment.h"
#include "settings/streamingpreferences.h"
#include "streaming/session/session.h"
#include "streamingprefs.h"

#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class SessionWithHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
        resetStreamingPreferences(*StreamingPreferences::get());
        TestHostOptions options;
        options.pairedWithUs = true;
        options.runningApp = m_RunningApp;
        // The streaming side on a port of its own, so hosts of parallel tests never meet.
        options.scenario = QJsonObject{{QStringLiteral("rtsp_port"), m_RtspPort}};
        if (!m_StreamSettings.isEmpty()) {
            options.scenario.insert(QStringLiteral("stream"), m_StreamSettings);
        }
        options.streaming = m_Streaming;
        options.control = m_Streaming;
        options.faults = m_Faults;
        m_Host = std::make_unique<TestHostProcess>(options);
        ASSERT_TRUE(m_Host->started());
        NvHTTP http(m_Host->address(), 0, m_Host->cert(), true, nullptr, m_Host->uuid());
        m_Record = std::make_unique<NvComputer>(http, http.fetchServerInfo(NvHTTP::Error));
        ASSERT_EQ(m_Record->pairState, NvComputer::PairStatus::Paired);
    }

    std::unique_ptr<Session> makeSession()
    {
        return std::make_unique<Session>(m_Record.get(), makeApp(1, QStringLiteral("Desktop")),
                                         StreamingPreferences::get());
    }

    int m_RunningApp = 0;
    bool m_Streaming = false;
    int m_RtspPort = 0;
    QJsonObject m_StreamSettings; // the scenario's "stream" settings
    QStringList m_Faults;
    std::unique_ptr<TestHostProcess> m_Host;
    std::unique_ptr<NvComputer> m_Record;
    ScopedEnvironment m_Audio{"SDL_AUDIODRIVER", "dummy"};
};
