/*
 * Reads the smoke test's settings from environment variables and, when they enable it, runs a
 * read-only probe as a task on the global thread pool. The probe fetches the capability, opens a
 * session, lists a mapping's top level, reads one byte range and closes. The task only logs the
 * outcome. runFileMappingSmokeTest can also be called directly and returns an empty string on
 * success or the reason for the failure.
 */
#include "bridging/filemapping/hostfilessmoke.h"

#include "bridging/filemapping/filemappingclient.h"
#include "hostcomm/hostendpoint.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>

namespace FileMappingUx {

namespace {

QString textVariable(const char* name)
{
    // An unset variable gives an empty string, which startFileMappingSmokeTest treats as missing.
    return QString::fromLocal8Bit(qgetenv(name)).trimmed();
}

int intVariable(const char* name, int fallback)
{
    bool ok = false;
    // Unset or non-numeric values give the fallback. A set value comes back as is, so each caller
    // clamps it.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class FileMappingSmokeTask : public QRunnable
{
public:
    FileMappingSmokeTask(HostEndpoint host, SmokeSettings settings)
        : m_Host(std::move(host)), m_Settings(std::move(settings))
    {
    }

    void run() override
    {
        const QString error = runFileMappingSmokeTest(m_Host, m_Settings);
        if (error.isEmpty()) {
            qInfo("File mapping smoke passed: mapping=%s path=%s",
                  qUtf8Printable(m_Settings.mappingId), qUtf8Printable(m_Settings.path));
        }
        else {
            qWarning("File mapping smoke failed: mapping=%s path=%s error=%s",
                     qUtf8Printable(m_Settings.mappingId), qUtf8Printable(m_Settings.path),
                     qUtf8Printable(error));
        }
    }

private:
    HostEndpoint m_Host;
    SmokeSettings m_Settings;
};

}  // namespace

SmokeSettings smokeSettingsFromEnvironment()
{
    SmokeSettings settings;
    // Any non-zero integer enables the test. Zero, an unset variable or text such as "yes" leave
    // it off, because text parses as not ok and falls back to 0.
    settings.enabled = intVariable("CORVANTIS_FILE_MAPPING_SMOKE", 0) != 0;
    settings.mappingId = textVariable("CORVANTIS_FILE_MAPPING_SMOKE_MAPPING");
    settings.path = textVariable("CORVANTIS_FILE_MAPPING_SMOKE_PATH");
    // Out-of-range values are clamped, not rejected: 200 becomes 1000 ms and 90000 becomes 60000
    // ms.
    settings.timeoutMs =
        std::clamp(intVariable("CORVANTIS_FILE_MAPPING_SMOKE_TIMEOUT_MS", 5000), 1000, 60000);
    // The clamp runs on the int before the cast, so a negative offset becomes 0 rather than
    // wrapping to a huge unsigned value.
    settings.offset =
        quint64(std::clamp(intVariable("CORVANTIS_FILE_MAPPING_SMOKE_OFFSET", 0), 0, 1073741824));
    settings.length =
        quint32(std::clamp(intVariable("CORVANTIS_FILE_MAPPING_SMOKE_LENGTH", 4096), 1, 1048576));
    return settings;
}

void startFileMappingSmokeTest(const HostEndpoint& host)
{
    const SmokeSettings settings = smokeSettingsFromEnvironment();
    if (!settings.enabled) {
        return;
    }
    // The test is skipped only when both the uuid and the address are missing; either one alone is
    // enough to try.
    if (host.uuid.isEmpty() && host.address.isNull()) {
        qWarning("File mapping smoke skipped: no active computer");
        return;
    }
    if (settings.mappingId.isEmpty() || settings.path.isEmpty()) {
        qWarning("File mapping smoke skipped: set CORVANTIS_FILE_MAPPING_SMOKE_MAPPING and "
                 "CORVANTIS_FILE_MAPPING_SMOKE_PATH");
        return;
    }
    qInfo("Starting file mapping smoke probe: mapping=%s path=%s",
          qUtf8Printable(settings.mappingId), qUtf8Printable(settings.path));
    // The settings are copied into the task, so the caller's copy may go. The pool deletes the
    // task after run, because QRunnable's autoDelete is on by default.
    QThreadPool::globalInstance()->start(new FileMappingSmokeTask(host, settings));
}

// A request failed when no reply came or the host answered with an error; a
// reply of another shape is left to the check of the replies' types.
static bool requestFailed(const FileMappingClient::RpcResult& result)
{
    // When ok is false but the reply is non-empty and carries no error text, the request counts as
    // answered, so the type checks below judge it.
    return !result.ok &&
           (result.reply.isEmpty() || !FileMappingClient::rpcErrorText(result.reply).isEmpty());
}

QString runFileMappingSmokeTest(const HostEndpoint& host, const SmokeSettings& settings)
{
    FileMappingClient client(host);
    const FileMappingClient::Capability capability = client.fetchCapability(settings.timeoutMs);
    QString error;
    // openSession gets whatever fetchCapability returned and fills error with the reason when it
    // cannot open.
    if (!client.openSession(capability, settings.timeoutMs, &error)) {
        return error;
    }
    const QJsonObject hello = client.helloReply();
    const FileMappingClient::RpcResult list =
        client.listDirectory(settings.mappingId, QString(), settings.timeoutMs);
    if (requestFailed(list)) {
        error = list.error;
    }
    else {
        const FileMappingClient::RpcResult read =
            client.read(settings.mappingId, settings.path, settings.offset, settings.length,
                        settings.timeoutMs);
        if (requestFailed(read)) {
            error = read.error;
        }
        else if (hello.value(QLatin1String("type")).toString() != QLatin1String("hello") ||
                 list.reply.value(QLatin1String("type")).toString() != QLatin1String("result") ||
                 read.reply.value(QLatin1String("type")).toString() != QLatin1String("result")) {
            error = QCoreApplication::translate(
                        "FileMappingUx",
                        "Unexpected file mapping smoke response: hello=%1 list=%2 read=%3")
                        .arg(FileMappingClient::compactJson(hello),
                             FileMappingClient::compactJson(list.reply),
                             FileMappingClient::compactJson(read.reply));
        }
    }
    // Once openSession has succeeded, close is reached whatever the outcome of the list and read.
    client.close();
    return error;
}

}  // namespace FileMappingUx
