/*
 * Runs the Host Files probe and mount as QRunnable tasks on the global thread pool. The probe
 * fetches the host's capability once and turns it into ready and retryable flags plus a title and
 * message for the user. The mount checks the capability again through a protocol adapter,
 * connects, lists the remote root and has a MountCoordinator build the local snapshot. Both tasks
 * record each step with appendDiagnostic, put the latest returned log path into their outcome and
 * call their done function once, at the end of run.
 */
#include "bridging/filemapping/hostfilestasks.h"

#include "bridging/filemapping/filemappingclient.h"
#include "bridging/filemapping/filemappingprotocoladapter.h"
#include "bridging/filemapping/hostfilesdiagnostics.h"
#include "bridging/filemapping/mountcoordinator.h"
#include "bridging/filemapping/protocolremotevfs.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThreadPool>

namespace FileMappingUx {

namespace {

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMappingUx)
};

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString tokenWord(const QString& token)
{
    // Only whether a token was given reaches the diagnostics log, never the token itself.
    return token.isEmpty() ? QStringLiteral("missing") : QStringLiteral("present");
}

QString notSharedMessage()
{
    return Text::tr("No host folders are shared. On the host PC, right-click a folder and share it "
                    "with Corvantis.");
}

QString notReadyMessage()
{
    return Text::tr("Host file sharing is enabled but not ready yet.");
}

QString noTokenMessage()
{
    return Text::tr("Host file sharing is waiting for a session token. Try again in a moment.");
}

class CapabilityTask : public QRunnable
{
public:
    CapabilityTask(HostEndpoint host, int timeoutMs, ProbeDone done)
        : m_Host(std::move(host)), m_TimeoutMs(timeoutMs), m_Done(std::move(done))
    {
    }

    void run() override
    {
        appendDiagnostic(QStringLiteral("ux_probe.start"),
                         QStringLiteral("timeout_ms=%1").arg(m_TimeoutMs), m_Host.uuid, QString());
        auto client = std::make_unique<FileMappingClient>(m_Host);
        const FileMappingClient::Capability capability = client->fetchCapability(m_TimeoutMs);

        bool ready = false;
        bool retryable = true;
        QString title;
        QString message;
        // The checks run in this order and the first match wins. A failed fetch with no error text
        // reads as nothing shared, and among the other failures only the NotFound kind stops
        // retries.
        if (!capability.ok && capability.error.isEmpty()) {
            title = Text::tr("Not shared");
            message = notSharedMessage();
            retryable = false;
        }
        else if (!capability.ok && capability.errorKind == FileMapping::NotFound) {
            // The host has no file-mapping service at all: asking again
            // cannot help.
            title = Text::tr("Unavailable");
            message = Text::tr("This host does not offer file sharing.");
            retryable = false;
        }
        else if (!capability.ok) {
            title = Text::tr("Error");
            message = Text::tr("Host file sharing could not be checked: %1").arg(capability.error);
        }
        else if (!capability.enabled) {
            title = Text::tr("Not shared");
            message = notSharedMessage();
            retryable = false;
        }
        else if (!capability.listening || capability.port == 0) {
            title = Text::tr("Starting");
            message = capability.error.isEmpty() ? notReadyMessage() : capability.error;
        }
        else if (capability.sessionToken.isEmpty()) {
            title = Text::tr("Retry");
            message = capability.error.isEmpty() ? noTokenMessage() : capability.error;
        }
        else {
            title = Text::tr("Ready");
            message =
                Text::tr("Host files are ready. Shared folders are read-only in this session.");
            ready = true;
            retryable = false;
        }

        // The detail also carries the title and message shown to the user, so the log records what
        // the user saw.
        const QString path = appendDiagnostic(
            QStringLiteral("ux_probe.result"),
            QStringLiteral("ok=%1 enabled=%2 listening=%3 port=%4 token=%5 detail=%6 message=%7")
                .arg(flag(capability.ok), flag(capability.enabled), flag(capability.listening),
                     QString::number(capability.port), tokenWord(capability.sessionToken), title,
                     message),
            m_Host.uuid, QString());
        // done runs before the client is released, so the client outlives the delivery of the
        // outcome. Moving the outcome to another thread is up to the done function.
        m_Done(ProbeOutcome{ready, retryable, title, message, path});
        client.reset();
    }

private:
    HostEndpoint m_Host;
    int m_TimeoutMs;
    ProbeDone m_Done;
};

class MountTask : public QRunnable
{
public:
    MountTask(HostEndpoint host, QString hostName, QString sessionId, int timeoutMs, MountDone done)
        : m_Host(std::move(host)), m_HostName(std::move(hostName)),
          m_SessionId(std::move(sessionId)), m_TimeoutMs(timeoutMs), m_Done(std::move(done))
    {
    }

    void run() override
    {
        // These are the defaults for every early return in mount(). A failure that sets only
        // m_Message keeps the title Error.
        m_Title = Text::tr("Error");
        m_Message = Text::tr("Host files could not be opened.");
        log(QStringLiteral("mount_task.start"), QStringLiteral("timeout_ms=%1").arg(m_TimeoutMs));
        mount();
        // Reached once, after mount() returns by any path. The log path is the one from the latest
        // step.
        m_Done(MountOutcome{m_Succeeded, m_Title, m_Message, m_DisplayPath, m_LogPath});
    }

private:
    void log(const QString& event, const QString& detail)
    {
        // Each step overwrites the stored path, so the outcome carries the path returned by the
        // latest appendDiagnostic call.
        m_LogPath = appendDiagnostic(event, detail, m_Host.uuid, m_SessionId);
    }

    // The coordinator, tree and adapter end with this function, closing the
    // session with the host before the outcome is handed over.
    void mount()
    {
        // Held by a shared pointer because the remote tree created below is given the same
        // adapter.
        const auto adapter = std::make_shared<FileMappingProtocolAdapter>(m_Host);
        const FileMapping::Capability capability = adapter->capability(m_TimeoutMs);
        log(QStringLiteral("mount_task.capability"),
            QStringLiteral("error_ok=%1 enabled=%2 listening=%3 port=%4 token=%5 error=%6")
                .arg(flag(capability.error.ok()), flag(capability.enabled),
                     flag(capability.listening), QString::number(capability.port),
                     tokenWord(capability.sessionToken), capability.error.message));
        // The checks run in the same order as the probe's. A failed fetch keeps the default title
        // Error and only changes the message.
        if (!capability.error.ok()) {
            m_Message = Text::tr("Host file sharing could not be checked: %1")
                            .arg(capability.error.message);
            return;
        }
        if (!capability.enabled) {
            m_Title = Text::tr("Not shared");
            m_Message = notSharedMessage();
            return;
        }
        if (!capability.listening || capability.port == 0) {
            m_Title = Text::tr("Starting");
            m_Message = notReadyMessage();
            return;
        }
        if (capability.sessionToken.isEmpty()) {
            m_Title = Text::tr("Retry");
            m_Message = noTokenMessage();
            return;
        }

        // Reached only for an enabled, listening service with a non-zero port and a non-empty
        // session token.
        const FileMapping::Error connected = adapter->connect(capability, m_TimeoutMs);
        log(QStringLiteral("mount_task.connect"),
            QStringLiteral("ok=%1 error=%2").arg(flag(connected.ok()), connected.message));
        if (!connected.ok()) {
            m_Message = Text::tr("Host files could not be connected: %1").arg(connected.message);
            return;
        }

        const auto vfs = std::make_shared<FileMapping::ProtocolRemoteVfs>(adapter, m_TimeoutMs);
        // Listing the root before mounting stops early with the host's own reason, and on success
        // it logs how many mappings the root holds.
        const FileMapping::ItemList root = vfs->listChildren(FileMapping::rootItemId());
        if (!root.error.ok()) {
            log(QStringLiteral("mount_task.root_list"),
                QStringLiteral("ok=false error=%1").arg(root.error.message));
            m_Message = Text::tr("Host files root could not be listed: %1").arg(root.error.message);
            return;
        }
        log(QStringLiteral("mount_task.root_list"),
            QStringLiteral("ok=true mappings=%1").arg(root.items.size()));

        FileMapping::MountCoordinator coordinator;
        // The request carries the remote tree built on the connected adapter, so the snapshot is
        // filled through this session.
        const FileMapping::MountResult result =
            coordinator.mount(FileMapping::MountRequest{m_Host.uuid, m_HostName, m_SessionId, vfs});
        log(QStringLiteral("mount_task.mount"),
            QStringLiteral("ok=%1 state=%2 provider=%3 display_path=%4 error=%5 message=%6 "
                           "diagnostics=%7")
                .arg(flag(result.error.ok()), QString::number(int(result.state)), result.provider,
                     result.displayPath, result.error.message, result.message,
                     result.diagnostics.join(QStringLiteral(" | "))));
        // A result with no error that ends in any phase other than Ready still fails. Without an
        // error message of its own, a generic sentence is used.
        if (!result.error.ok() || result.state != FileMapping::MountPhase::Ready) {
            m_Message = result.error.message.isEmpty()
                            ? Text::tr("Host files could not be prepared.")
                            : result.error.message;
            return;
        }
        m_Title = Text::tr("Open");
        m_DisplayPath = result.displayPath;
        // The display path is set only on this success path, so a failed outcome carries an empty
        // one.
        m_Message = result.message.isEmpty() ? Text::tr("Host files are ready.") : result.message;
        m_Succeeded = true;
    }

    HostEndpoint m_Host;
    QString m_HostName;
    QString m_SessionId;
    int m_TimeoutMs;
    MountDone m_Done;

    bool m_Succeeded = false;
    QString m_Title;
    QString m_Message;
    QString m_DisplayPath;
    QString m_LogPath;
};

}  // namespace

// Unknown (0) has no case and goes to the default, which returns the same word.
QString stateName(int state)
{
    switch (state) {
    case Checking: return QStringLiteral("checking");
    case Unavailable: return QStringLiteral("unavailable");
    case Available: return QStringLiteral("available");
    case Mounting: return QStringLiteral("mounting");
    case Open: return QStringLiteral("open");
    case Error: return QStringLiteral("error");
    default: return QStringLiteral("unknown");
    }
}

void startCapabilityTask(const HostEndpoint& host, int timeoutMs, ProbeDone done)
{
    // done is moved into the task, which the pool deletes after run. The caller keeps no handle to
    // the task.
    QThreadPool::globalInstance()->start(new CapabilityTask(host, timeoutMs, std::move(done)));
}

void startMountTask(const HostEndpoint& host, const QString& hostName, const QString& sessionId,
                    int timeoutMs, MountDone done)
{
    QThreadPool::globalInstance()->start(
        new MountTask(host, hostName, sessionId, timeoutMs, std::move(done)));
}

}  // namespace FileMappingUx
