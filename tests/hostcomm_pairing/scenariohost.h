// One local test host for one test: its own state folder and a scenario file
// with the members a test sets (pin, flavor, pair_name, json_api, ...).
#pragma once

#include "../hostmgmt/testhostprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

class ScenarioHost
{
public:
    ScenarioHost(const QJsonObject& scenario, const QStringList& faults, bool pairedWithUs)
    {
        TestHostOptions options;
        options.stateDir = m_StateDir.path();
        options.pairedWithUs = pairedWithUs;
        options.faults = faults;
        if (!scenario.isEmpty()) {
            options.scenarioFile = m_StateDir.filePath(QStringLiteral("scenario.json"));
            QFile file(options.scenarioFile);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write(QJsonDocument(scenario).toJson());
            }
        }
        m_Process = std::make_unique<TestHostProcess>(options);
    }

    TestHostProcess& process() { return *m_Process; }

    // The next response event for path.
    QJsonObject waitForResponse(const QString& path)
    {
        return m_Process->waitForEvent([&path](const QJsonObject& e) {
            return e[QStringLiteral("event")] == QLatin1String("response") &&
                   e[QStringLiteral("path")] == path;
        });
    }

    // Waits until the host has answered count requests for path (it logs a
    // request before answering it); false when its log stalls.
    bool waitForResponses(const QString& path, int count)
    {
        while (m_Process->answered(path) < count) {
            if (waitForResponse(path).isEmpty()) {
                return false;
            }
        }
        return true;
    }

private:
    QTemporaryDir m_StateDir;  // outlives the process
    std::unique_ptr<TestHostProcess> m_Process;
};
