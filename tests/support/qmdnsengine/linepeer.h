// A long-running outside program spoken to in JSON lines: commands on its
// stdin, events read from its stdout while the Qt event loop runs.
#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QTest>

#include <functional>

class LinePeer
{
public:
    LinePeer()
    {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                const QJsonDocument json = QJsonDocument::fromJson(line);
                // Lines that are not JSON objects are kept as text.
                events.append(json.isObject() ? json.object() : QJsonObject{{"line", QString::fromUtf8(line)}});
            }
        });
    }
    ~LinePeer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.closeWriteChannel();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }

    void start(const QString& program, const QStringList& arguments) { process.start(program, arguments); }

    void send(const QJsonObject& command)
    {
        process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    }

    // Serves events until an event matches; false after the time-out, which
    // only a failing test reaches.
    bool waitFor(const std::function<bool(const QJsonObject&)>& match, int timeoutMs = 120000)
    {
        return QTest::qWaitFor([&] { return find(match) >= 0; }, timeoutMs);
    }
    qsizetype find(const std::function<bool(const QJsonObject&)>& match) const
    {
        for (qsizetype i = 0; i < events.size(); ++i) {
            if (match(events[i])) {
                return i;
            }
        }
        return -1;
    }

    QProcess process;
    QList<QJsonObject> events;
};
