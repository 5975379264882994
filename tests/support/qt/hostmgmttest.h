// What the host management tests share: an environment that sends nothing
// off the machine and keeps its host list in a store of its own, and waiting
// on a condition while Qt events are served.
#pragma once

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/hostenvironment.h"
#include "hostmgmt/hoststore.h"
#include "hostrecords.h"
#include "testfiles.h"
#include "testhostprocess.h"

#include <QFile>
#include <QReadLocker>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

// Writes hosts as the stored list ("hosts", with their apps) of the INI file
// iniFile, or of the application's default settings store when it is empty.
inline void storeHosts(const QList<NvComputer>& hosts, const QString& iniFile = QString())
{
    std::unique_ptr<QSettings> settings =
        iniFile.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
    settings->remove(QStringLiteral("hosts"));
    settings->beginWriteArray(QStringLiteral("hosts"));
    for (int i = 0; i < hosts.size(); i++) {
        settings->setArrayIndex(i);
        hosts[i].saveTo(*settings, true);
    }
    settings->endArray();
}

// No compatibility download, no port test, no STUN, no discovery: every
// outside service answers as if it failed, and is counted. Every manager
// made with these services loads its hosts from, and saves them to, one INI
// file of their own, empty at first.
struct OfflineServices {
    std::atomic<int> portTests{0};
    std::atomic<int> stunQueries{0};
    int portTestResult = 0;
    QTemporaryDir storeFolder;

    QString storeFile() const { return storeFolder.filePath(QStringLiteral("hosts.ini")); }
    // Replaces the stored host list.
    void storeHosts(const QList<NvComputer>& hosts) const { ::storeHosts(hosts, storeFile()); }
    // Forgets every stored host.
    void clearStore() const { QFile::remove(storeFile()); }

    HostManagerEnvironment environment(int pollIntervalMs = 200)
    {
        HostManagerEnvironment env;
        env.createStore = [file = storeFile()] { return std::make_unique<HostStore>(file); };
        env.testOutboundHostPorts = [this] {
            portTests++;
            return portTestResult;
        };
        env.queryWanAddress = [this](QHostAddress*) {
            stunQueries++;
            return -1;
        };
        env.probeReachability = [](NvComputer*) { return NvComputer::Reachability::Lan; };
        env.pollIntervalMs = pollIntervalMs;
        env.serviceUnavailableRetryMs = 10;
        return env;
    }
};

// Serves events until the condition holds; false after the time-out, which
// only a failing test ever reaches.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// A paired host as the store keeps it: its address and pinned certificate.
inline NvComputer storedRecordOf(TestHostProcess& host, const QString& name)
{
    NvComputer record;
    record.uuid = host.uuid();
    record.name = name;
    record.manualAddress = host.address();
    record.serverCert = host.cert();
    return record;
}

// Reads one field of a record under its lock.
template <typename Getter>
auto readLocked(NvComputer* computer, Getter getter)
{
    QReadLocker locker(&computer->lock);
    return getter(*computer);
}
