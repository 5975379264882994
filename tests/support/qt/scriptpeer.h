// A peer written in Python (tests/support/python) run as a child process for
// the length of a test: it listens, reports {"event": "listening", "port": N}
// and then one JSON event per line on standard output. Closing its standard
// input (the destructor does) asks it to end.
#pragma once

#include "testpaths.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class ScriptPeer
{
public:
    using EventMatch = std::function<bool(const QJsonObject&)>;

    // script: a file name in tests/support/python. Waits until it listens.
    ScriptPeer(const QString& script, const QStringList& arguments)
    {
        m_Process.setProcessChannelMode(QProcess::SeparateChannels);
        m_Process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        m_Process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{QString::fromStdString(corvantisTestSourcePath("tests/support/python/")) + script} +
                            arguments);
        const QJsonObject listening = waitForEvent("listening");
        m_Port = quint16(listening.value(QStringLiteral("port")).toInt());
    }

    ~ScriptPeer()
    {
        m_Process.closeWriteChannel();
        if (!m_Process.waitForFinished(10000)) {
            m_Process.kill();
            m_Process.waitForFinished(5000);
        }
    }

    ScriptPeer(const ScriptPeer&) = delete;
    ScriptPeer& operator=(const ScriptPeer&) = delete;

    bool started() const { return m_Port != 0; }
    quint16 port() const { return m_Port; }
    QByteArray standardError() { return m_Process.readAllStandardError(); }

    // The next event (after those already taken) that matches; an empty
    // object when none comes before the peer stops reporting for timeoutMs.
    QJsonObject waitForEvent(const EventMatch& match, int timeoutMs = 30000)
    {
        for (;;) {
            while (m_Next < m_Events.size()) {
                const QJsonObject event = m_Events[m_Next++];
                if (match(event)) {
                    return event;
                }
            }
            if (!readMore(timeoutMs)) {
                return QJsonObject();
            }
        }
    }

    QJsonObject waitForEvent(const char* name, int timeoutMs = 30000)
    {
        const QString wanted = QString::fromLatin1(name);
        return waitForEvent([&wanted](const QJsonObject& e) { return e.value(QStringLiteral("event")) == wanted; },
                            timeoutMs);
    }

private:
    bool readMore(int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_Process.canReadLine()) {
            if (m_Process.state() == QProcess::NotRunning && m_Process.bytesAvailable() == 0) {
                return false;
            }
            if (deadline.hasExpired() || !m_Process.waitForReadyRead(int(deadline.remainingTime()))) {
                if (!m_Process.canReadLine()) {
                    return false;
                }
            }
        }
        while (m_Process.canReadLine()) {
            const QJsonObject event = QJsonDocument::fromJson(m_Process.readLine()).object();
            if (!event.isEmpty()) {
                m_Events.append(event);
            }
        }
        return true;
    }

    QProcess m_Process;
    QList<QJsonObject> m_Events;
    qsizetype m_Next = 0;
    quint16 m_Port = 0;
};
