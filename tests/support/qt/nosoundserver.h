// No PulseAudio server for this process while it lives: PULSE_SERVER names a
// socket that does not exist, and a client configuration of its own turns
// autospawn off, so that no daemon is started behind the test's back.
#pragma once

#include "scopedenvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class NoSoundServer
{
public:
    NoSoundServer()
    {
        QFile config(m_Dir.filePath("client.conf"));
        m_Ready = m_Dir.isValid() && config.open(QIODevice::WriteOnly) && config.write("autospawn = no\n") > 0;
        config.close();
        m_Server =
            std::make_unique<ScopedEnvironment>("PULSE_SERVER", "unix:" + m_Dir.filePath("no-such-socket").toUtf8());
        m_Config = std::make_unique<ScopedEnvironment>("PULSE_CLIENTCONFIG", config.fileName().toUtf8());
    }
    bool ready() const { return m_Ready; }

private:
    QTemporaryDir m_Dir;
    bool m_Ready = false;
    std::unique_ptr<ScopedEnvironment> m_Server;
    std::unique_ptr<ScopedEnvironment> m_Config;
};
