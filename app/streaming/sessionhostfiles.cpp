// The session's Host Files feature: the probe when the stream connects, the
// polls of the probe and mount tasks from the loop, the overlay menu's Host
// Files action with its toasts, the reveal of the snapshot folder and its
// deletion when the stream ends. Everything here runs on the main thread
// (the deletion itself goes on in the background); the connection start only
// asks for a probe (requestHostFilesProbe), which the loop's next poll starts.
#include "streaming/session.h"

#include "bridging/filemapping/explorermirrorprovider.h"
#include "bridging/filemapping/hostfilesdiagnostics.h"
#include "bridging/filemapping/hostfilestasks.h"
#include "bridging/filemapping/snapshotremoval.h"
#include "hostcomm/nvcomputer.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QReadLocker>

#include <SDL.h>

namespace {

// Timeouts in milliseconds handed to the capability and mount tasks.
constexpr int kProbeTimeoutMs = 2500;
constexpr int kMountTimeoutMs = 8000;

// Renders booleans as the words used in the diagnostic detail strings.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// Only raises the flag; the exchange in pollHostFilesTasks clears it, so several requests before
// one poll start a single probe.
void Session::requestHostFilesProbe()
{
    m_HostFilesProbeRequested = true;
}

// Read under the record's lock; empty when the session has no host record.
QString Session::hostFilesHostId() const
{
    if (m_Computer == nullptr) {
        return QString();
    }
    QReadLocker locker(&m_Computer->lock);
    return m_Computer->uuid;
}

QString Session::logHostFiles(const QString& event, const QString& detail) const
{
    return FileMappingUx::appendDiagnostic(event, detail, hostFilesHostId(), m_HostFilesSessionId);
}

// Every state change drops any pending probe toast and refreshes the overlay's Host Files row, so
// callers that want a toast must set m_HostFilesToastPending after this call.
void Session::setHostFilesState(int state, const QString& status, const QString& message)
{
    m_HostFilesState = state;
    m_HostFilesStatusText = status;
    m_HostFilesMessage = message;
    m_HostFilesToastPending = false;
    updateHostFilesRow();
}

// A requested probe is started before the polls, so the Checking state is in place before any
// result is read.
void Session::pollHostFilesTasks()
{
    if (m_HostFilesProbeRequested.exchange(false)) {
        startHostFilesProbe();
    }
    pollHostFilesProbe();
    pollHostFilesMount();
}

void Session::startHostFilesProbe()
{
    logHostFiles(
        QStringLiteral("ux_probe.request"),
        QStringLiteral("current_state=%1").arg(FileMappingUx::stateName(m_HostFilesState)));
    // The state goes to Checking first; without a host record it falls straight to Unavailable,
    // and the diagnostic carries an empty host id because there is no record to read one from.
    setHostFilesState(FileMappingUx::Checking, tr("Checking"), tr("Checking host file sharing..."));
    if (m_Computer == nullptr) {
        setHostFilesState(FileMappingUx::Unavailable, tr("Unavailable"),
                          tr("Host file sharing is not available."));
        FileMappingUx::appendDiagnostic(QStringLiteral("ux_probe.no_computer"), m_HostFilesMessage,
                                        QString(), m_HostFilesSessionId);
        return;
    }
    // A fresh probe state replaces any earlier one, so only the newest probe's result is polled.
    m_HostFilesProbe = std::make_shared<FileMappingUx::ProbeState>();
    FileMappingUx::startCapabilityTask(*m_Computer, m_HostFilesProbe, kProbeTimeoutMs);
}

// Copies the result under the task's mutex and clears done, so each result is handled once; the
// probe state itself stays allocated after the result.
void Session::pollHostFilesProbe()
{
    if (!m_HostFilesProbe) {
        return;
    }
    bool ready = false;
    bool retryable = false;
    QString title;
    QString message;
    QString diagnosticsPath;
    {
        QMutexLocker locker(&m_HostFilesProbe->mutex);
        if (!m_HostFilesProbe->done) {
            return;
        }
        m_HostFilesProbe->done = false;
        ready = m_HostFilesProbe->ready;
        retryable = m_HostFilesProbe->retryable;
        title = m_HostFilesProbe->title;
        message = m_HostFilesProbe->message;
        diagnosticsPath = m_HostFilesProbe->diagnosticsPath;
    }
    // Ready maps to Available; not ready but retryable maps to Error; anything else maps to
    // Unavailable.
    setHostFilesState(ready       ? FileMappingUx::Available
                      : retryable ? FileMappingUx::Error
                                  : FileMappingUx::Unavailable,
                      title, message);
    // Set after setHostFilesState, which clears it; only a ready host gets the immediate toast.
    m_HostFilesToastPending = ready;
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "File mapping UX probe: state=%d detail=%s message=%s diagnostics=%s",
                m_HostFilesState, qUtf8Printable(m_HostFilesStatusText),
                qUtf8Printable(m_HostFilesMessage), qUtf8Printable(diagnosticsPath));
    if (m_HostFilesToastPending) {
        m_HostFilesToastPending = false;
        showOverlayToast(m_HostFilesMessage, 2500);
    }
}

void Session::handleHostFilesAction()
{
    logHostFiles(QStringLiteral("overlay.click_host_files"),
                 QStringLiteral("state=%1 detail=%2 mount_path=%3")
                     .arg(FileMappingUx::stateName(m_HostFilesState), m_HostFilesStatusText,
                          m_HostFilesPath));
    // Each state answers the click differently: waiting states only toast, failed states retry the
    // probe, Available goes on to mount, and Open reveals the folder it already has.
    switch (m_HostFilesState) {
    case FileMappingUx::Unknown:
    case FileMappingUx::Checking:
        showOverlayToast(tr("Checking host file sharing..."), 2000);
        return;
    case FileMappingUx::Mounting: showOverlayToast(tr("Preparing host files..."), 2000); return;
    case FileMappingUx::Unavailable:
    case FileMappingUx::Error:
        // The retry note is appended to the failure message, or a generic one is used when the
        // message is empty.
        showOverlayToast(m_HostFilesMessage.isEmpty()
                             ? tr("Host file sharing is not available. Retrying...")
                             : m_HostFilesMessage + tr(" Retrying..."),
                         4500);
        startHostFilesProbe();
        return;
    // Leaves the switch to reach the mount steps below.
    case FileMappingUx::Available: break;
    case FileMappingUx::Open:
        if (!m_HostFilesPath.isEmpty()) {
            revealHostFiles();
            showOverlayToast(tr("Opening host files..."), 2000);
            return;
        }
        showOverlayToast(tr("Host file sharing is not available."), 3000);
        return;
    default: showOverlayToast(tr("Host file sharing is not available."), 3000); return;
    }

    logHostFiles(QStringLiteral("mount.request"),
                 QStringLiteral("current_state=%1 existing_task=%2 mount_path=%3")
                     .arg(FileMappingUx::stateName(m_HostFilesState),
                          flag(m_HostFilesMount != nullptr), m_HostFilesPath));
    // A mount task already running only gets a toast, so repeated clicks never start a second
    // task.
    if (m_HostFilesMount) {
        showOverlayToast(tr("Preparing host files..."), 2000);
        return;
    }
    // A path left from an earlier mount is revealed again instead of mounting anew.
    if (!m_HostFilesPath.isEmpty()) {
        revealHostFiles();
        showOverlayToast(tr("Opening host files..."), 2000);
        return;
    }
    setHostFilesState(FileMappingUx::Mounting, tr("Preparing"), tr("Preparing host files..."));
    // The toast shows the Mounting message just set.
    showOverlayToast(m_HostFilesMessage, 2000);
    if (m_Computer == nullptr) {
        setHostFilesState(FileMappingUx::Unavailable, tr("Unavailable"),
                          tr("Host file sharing is not available."));
        FileMappingUx::appendDiagnostic(QStringLiteral("mount.no_computer"), m_HostFilesMessage,
                                        QString(), m_HostFilesSessionId);
        return;
    }
    // The mount task reports into this shared state, which pollHostFilesMount reads.
    m_HostFilesMount = std::make_shared<FileMappingUx::MountState>();
    FileMappingUx::startMountTask(*m_Computer, m_HostFilesSessionId, m_HostFilesMount,
                                  kMountTimeoutMs);
}

// Unlike the probe state, the mount state is dropped once its result is read, which lets a later
// click start another mount.
void Session::pollHostFilesMount()
{
    if (!m_HostFilesMount) {
        return;
    }
    bool succeeded = false;
    QString title;
    QString message;
    QString displayPath;
    QString diagnosticsPath;
    {
        QMutexLocker locker(&m_HostFilesMount->mutex);
        if (!m_HostFilesMount->done) {
            return;
        }
        m_HostFilesMount->done = false;
        succeeded = m_HostFilesMount->succeeded;
        title = m_HostFilesMount->title;
        message = m_HostFilesMount->message;
        displayPath = m_HostFilesMount->displayPath;
        diagnosticsPath = m_HostFilesMount->diagnosticsPath;
    }
    m_HostFilesMount.reset();
    logHostFiles(QStringLiteral("mount.result"),
                 QStringLiteral("ok=%1 detail=%2 message=%3 display_path=%4 diagnostics=%5")
                     .arg(flag(succeeded), title, message, displayPath, diagnosticsPath));

    // Success without a display path counts as a failure; an empty title or message falls back to
    // a generic one.
    if (!succeeded || displayPath.isEmpty()) {
        m_HostFilesPath.clear();
        setHostFilesState(FileMappingUx::Error, title.isEmpty() ? tr("Error") : title,
                          message.isEmpty() ? tr("Host files could not be opened.") : message);
        showOverlayToast(m_HostFilesMessage, 4500);
        return;
    }
    m_HostFilesPath = displayPath;
    setHostFilesState(FileMappingUx::Open, title.isEmpty() ? tr("Open") : title,
                      message.isEmpty() ? tr("Host files are ready.") : message);
    // The toast depends on whether the folder opened: on failure it names the path for the user to
    // check.
    const bool opened = revealHostFiles();
    showOverlayToast(opened ? m_HostFilesMessage
                            : tr("Host files are ready, but the folder did not open. Check %1.")
                                  .arg(m_HostFilesPath),
                     3000);
}

// The README.txt marker inside the mount path is logged with whether it exists, then handed to
// revealFolder with a logger that writes into this session's diagnostics; the result is
// revealFolder's.
bool Session::revealHostFiles()
{
    if (m_HostFilesPath.isEmpty()) {
        logHostFiles(QStringLiteral("finder_reveal.skip"), QStringLiteral("empty_mount_path"));
        return false;
    }
    const QString marker = QDir(m_HostFilesPath).filePath(QStringLiteral("README.txt"));
    logHostFiles(QStringLiteral("finder_reveal.start"),
                 QStringLiteral("mount_path=%1 marker=%2 marker_exists=%3")
                     .arg(m_HostFilesPath, marker, flag(QFileInfo::exists(marker))));
    return FileMapping::revealFolder(
        m_HostFilesPath, marker,
        [this](const QString& event, const QString& detail) { logHostFiles(event, detail); });
}

// Drops the mount state and empties the path in one step, so a second call returns after logging.
void Session::cleanUpHostFiles()
{
    logHostFiles(QStringLiteral("mount.cleanup"),
                 QStringLiteral("mount_path=%1").arg(m_HostFilesPath));
    m_HostFilesMount.reset();
    const QString path = std::exchange(m_HostFilesPath, QString());
    if (path.isEmpty()) {
        return;
    }
    const QString detail = QStringLiteral("mount_path=%1").arg(path);
    // The outcome is logged from the pool thread, perhaps after this
    // session is gone: it takes copies of what it names.
    const auto removed = [detail, hostId = hostFilesHostId(),
                          sessionId = m_HostFilesSessionId](bool all) {
        FileMappingUx::appendDiagnostic(all ? QStringLiteral("mount.cleanup.delete")
                                            : QStringLiteral("mount.cleanup.delete_failed"),
                                        detail, hostId, sessionId);
    };
    // A path outside the mirror root is reported by removeSnapshotInBackground and logged here as
    // a skipped deletion.
    if (FileMapping::removeSnapshotInBackground(path, removed) ==
        FileMapping::SnapshotRemoval::NotInsideRoot) {
        logHostFiles(QStringLiteral("mount.cleanup.skip_delete"),
                     detail + QStringLiteral(" reason=outside_corvantis_mirror"));
    }
}
