/*
 * Drives the overlay's host-files action through states held in m_State. startProbe runs a
 * capability task and handleAction a mount task, both off the main thread. Each task posts its
 * outcome through the result queue, and a generation captured at its start lets onProbeFinished
 * and onMountFinished drop outcomes of superseded or ended tasks. A finished mount leaves a
 * snapshot folder that reveal opens and onLoopEnded removes in the background. Every state change
 * goes through setState, which notifies stateChanged; steps are appended to the diagnostics log
 * under this session's id.
 */
#include "streaming/features/hostfiles/sessionhostfiles.h"

#include "bridging/filemapping/explorermirrorprovider.h"
#include "bridging/filemapping/hostfilesdiagnostics.h"
#include "bridging/filemapping/hostfilestasks.h"
#include "bridging/filemapping/snapshotremoval.h"
#include "hostcomm/hostendpoint.h"
#include "streaming/features/base/sessionresults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <SDL.h>

#include <utility>

namespace {

// The feature's texts keep the catalogue context they had as the session's.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Session)
};

// The time limits handed to the capability and mount tasks.
constexpr int kProbeTimeoutMs = 2500;
constexpr int kMountTimeoutMs = 8000;
// Long enough to read and copy a folder's path from it.
constexpr int kNotOpenedToastMs = 15000;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// A fresh id per feature ties this stream's diagnostic lines together.
SessionHostFiles::SessionHostFiles(Context context)
    : m_Context(std::move(context)),
      m_SessionId(QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_HostId(HostEndpoint::uuidOf(m_Context.computer)), m_StatusText(Text::tr("Checking"))
{
}

// Returns whatever appendDiagnostic returns; the callers here ignore it.
QString SessionHostFiles::log(const QString& event, const QString& detail) const
{
    return FileMappingUx::appendDiagnostic(event, detail, m_HostId, m_SessionId);
}

void SessionHostFiles::showToast(const QString& text, int durationMs)
{
    if (m_Context.toast) {
        m_Context.toast(text, durationMs);
    }
}

void SessionHostFiles::setState(int state, const QString& status, const QString& message)
{
    m_State = state;
    m_StatusText = status;
    m_Message = message;
    if (m_Context.stateChanged) {
        m_Context.stateChanged();
    }
}

// exchange clears the flag in one step, so a request set several times starts a single probe.
void SessionHostFiles::startRequestedProbe()
{
    if (m_ProbeRequested.exchange(false)) {
        startProbe();
    }
}

void SessionHostFiles::startProbe()
{
    log(QStringLiteral("ux_probe.request"),
        QStringLiteral("current_state=%1").arg(FileMappingUx::stateName(m_State)));
    setState(FileMappingUx::Checking, Text::tr("Checking"),
             Text::tr("Checking host file sharing..."));
    // Without a host record the probe ends at once as Unavailable, and the diagnostic is written
    // with an empty host id.
    if (m_Context.computer == nullptr) {
        setState(FileMappingUx::Unavailable, Text::tr("Unavailable"),
                 Text::tr("Host file sharing is not available."));
        FileMappingUx::appendDiagnostic(QStringLiteral("ux_probe.no_computer"), m_Message,
                                        QString(), m_SessionId);
        return;
    }
    // Each probe raises the generation, so only the latest probe's outcome applies. For example, a
    // retry from handleAction voids a probe that is still running.
    const quint64 generation = ++m_ProbeGeneration;
    FileMappingUx::startCapabilityTask(
        HostEndpoint::of(m_Context.computer), kProbeTimeoutMs,
        [this, results = m_Context.results,
         generation](const FileMappingUx::ProbeOutcome& outcome) {
            results->post([this, generation, outcome] { onProbeFinished(generation, outcome); });
        });
}

void SessionHostFiles::onProbeFinished(quint64 generation,
                                       const FileMappingUx::ProbeOutcome& outcome)
{
    if (generation != m_ProbeGeneration) {
        return;
    }
    // ready takes precedence: ready gives Available; otherwise retryable gives Error, and anything
    // else gives Unavailable.
    setState(outcome.ready       ? FileMappingUx::Available
             : outcome.retryable ? FileMappingUx::Error
                                 : FileMappingUx::Unavailable,
             outcome.title, outcome.message);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "File mapping UX probe: state=%d detail=%s message=%s diagnostics=%s", m_State,
                qUtf8Printable(m_StatusText), qUtf8Printable(m_Message),
                qUtf8Printable(outcome.diagnosticsPath));
    if (outcome.ready) {
        showToast(m_Message, 2500);
    }
}

// Only Available, and Open with a path, go on to a mount. Unknown, Checking and Mounting just show
// a toast, Unavailable and Error start a new probe, and any other state reports that sharing is
// unavailable.
void SessionHostFiles::handleAction()
{
    log(QStringLiteral("overlay.click_host_files"),
        QStringLiteral("state=%1 detail=%2 mount_path=%3")
            .arg(FileMappingUx::stateName(m_State), m_StatusText, m_Path));
    switch (m_State) {
    case FileMappingUx::Unknown:
    case FileMappingUx::Checking:
        showToast(Text::tr("Checking host file sharing..."), 2000);
        return;
    case FileMappingUx::Mounting: showToast(Text::tr("Preparing host files..."), 2000); return;
    case FileMappingUx::Unavailable:
    case FileMappingUx::Error:
        showToast(m_Message.isEmpty() ? Text::tr("Host file sharing is not available. Retrying...")
                                      : m_Message + Text::tr(" Retrying..."),
                  4500);
        startProbe();
        return;
    case FileMappingUx::Available: break;
    case FileMappingUx::Open:
        if (!m_Path.isEmpty()) {
            // The snapshot is copied again, as its README promises, and
            // shown once the copy is done.
            break;
        }
        showToast(Text::tr("Host file sharing is not available."), 3000);
        return;
    default: showToast(Text::tr("Host file sharing is not available."), 3000); return;
    }

    log(QStringLiteral("mount.request"),
        QStringLiteral("current_state=%1 existing_task=%2 mount_path=%3")
            .arg(FileMappingUx::stateName(m_State), flag(m_MountRunning), m_Path));
    // Covers a state that left Mounting while the task still runs, such as after a requested probe
    // finished meanwhile; no second task starts.
    if (m_MountRunning) {
        showToast(Text::tr("Preparing host files..."), 2000);
        return;
    }
    if (m_Path.isEmpty()) {
        setState(FileMappingUx::Mounting, Text::tr("Preparing"),
                 Text::tr("Preparing host files..."));
    }
    else {
        setState(FileMappingUx::Mounting, Text::tr("Refreshing"),
                 Text::tr("Refreshing host files..."));
    }
    // Shows the message setState just stored.
    showToast(m_Message, 2000);
    if (m_Context.computer == nullptr) {
        setState(FileMappingUx::Unavailable, Text::tr("Unavailable"),
                 Text::tr("Host file sharing is not available."));
        FileMappingUx::appendDiagnostic(QStringLiteral("mount.no_computer"), m_Message, QString(),
                                        m_SessionId);
        return;
    }
    m_MountRunning = true;
    // A new generation per mount; onLoopEnded raises it as well, voiding the running task.
    const quint64 generation = ++m_MountGeneration;
    FileMappingUx::startMountTask(
        HostEndpoint::of(m_Context.computer), HostEndpoint::nameOf(m_Context.computer), m_SessionId,
        kMountTimeoutMs,
        [this, results = m_Context.results,
         generation](const FileMappingUx::MountOutcome& outcome) {
            results->post([this, generation, outcome] { onMountFinished(generation, outcome); });
        });
}

void SessionHostFiles::onMountFinished(quint64 generation,
                                       const FileMappingUx::MountOutcome& outcome)
{
    // onLoopEnded also clears m_MountRunning, so an outcome arriving after it is dropped on either
    // test.
    if (!m_MountRunning || generation != m_MountGeneration) {
        return;
    }
    m_MountRunning = false;
    log(QStringLiteral("mount.result"),
        QStringLiteral("ok=%1 detail=%2 message=%3 display_path=%4 diagnostics=%5")
            .arg(flag(outcome.succeeded), outcome.title, outcome.message, outcome.displayPath,
                 outcome.diagnosticsPath));

    // A success without a display path counts as a failure. The path is cleared, but
    // m_SnapshotFolder keeps the last good snapshot for removal when the loop ends.
    if (!outcome.succeeded || outcome.displayPath.isEmpty()) {
        m_Path.clear();
        setState(FileMappingUx::Error, outcome.title.isEmpty() ? Text::tr("Error") : outcome.title,
                 outcome.message.isEmpty() ? Text::tr("Host files could not be opened.")
                                           : outcome.message);
        showToast(m_Message, 4500);
        return;
    }
    m_Path = outcome.displayPath;
    // Kept apart from m_Path, which a failed refresh clears.
    m_SnapshotFolder = m_Path;
    setState(FileMappingUx::Open, outcome.title.isEmpty() ? Text::tr("Open") : outcome.title,
             outcome.message.isEmpty() ? Text::tr("Host files are ready.") : outcome.message);
    if (reveal()) {
        showToast(m_Message, 3000);
    }
    else {
        showToast(
            Text::tr("Host files are ready, but the folder did not open. Check %1.").arg(m_Path),
            kNotOpenedToastMs);
    }
}

// Whether the README marker exists is only logged here; the folder and marker go to revealFolder,
// which decides the result.
bool SessionHostFiles::reveal()
{
    if (m_Path.isEmpty()) {
        log(QStringLiteral("finder_reveal.skip"), QStringLiteral("empty_mount_path"));
        return false;
    }
    const QString marker = QDir(m_Path).filePath(QStringLiteral("README.txt"));
    log(QStringLiteral("finder_reveal.start"),
        QStringLiteral("mount_path=%1 marker=%2 marker_exists=%3")
            .arg(m_Path, marker, flag(QFileInfo::exists(marker))));
    return FileMapping::revealFolder(
        m_Path, marker,
        [this](const QString& event, const QString& detail) { log(event, detail); });
}

// Runs once the loop has ended; it voids running tasks and removes the snapshot this stream left.
void SessionHostFiles::onLoopEnded()
{
    log(QStringLiteral("mount.cleanup"), QStringLiteral("mount_path=%1").arg(m_SnapshotFolder));
    // Outcomes of tasks still running are dropped when they come.
    m_MountRunning = false;
    m_MountGeneration++;
    m_ProbeGeneration++;
    m_Path.clear();
    // A refresh that failed left the last snapshot behind: it goes too.
    const QString path = std::exchange(m_SnapshotFolder, QString());
    if (path.isEmpty()) {
        return;
    }
    const QString detail = QStringLiteral("mount_path=%1").arg(path);
    // The outcome is logged from the pool thread, perhaps after this
    // feature is gone: it takes copies of what it names.
    const auto removed = [detail, hostId = m_HostId, sessionId = m_SessionId](bool all) {
        FileMappingUx::appendDiagnostic(all ? QStringLiteral("mount.cleanup.delete")
                                            : QStringLiteral("mount.cleanup.delete_failed"),
                                        detail, hostId, sessionId);
    };
    // A NotInsideRoot answer is logged here as a skipped delete; the background removal's outcome
    // is logged by removed.
    if (FileMapping::removeSnapshotInBackground(path, removed) ==
        FileMapping::SnapshotRemoval::NotInsideRoot) {
        log(QStringLiteral("mount.cleanup.skip_delete"),
            detail + QStringLiteral(" reason=outside_corvantis_mirror"));
    }
}
