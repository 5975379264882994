/*
 * Lists the USB devices that usbipd-win reports and changes their sharing, for a single backend
 * object that the UI reads through properties and signals. refresh runs the tool's state command
 * asynchronously, with m_busy guarding against overlapping runs. Both ends of a run, a failed
 * start or a finished process, go through endListing before the device list and error text are
 * set. bind and unbind build checked parameters and pass them to runElevated, which launches the
 * installed tool elevated and refreshes the list after a delay.
 */
#include "bridging/usbforwarding/usbforwardingbackend.h"

#include "bridging/usbforwarding/usblocaltools.h"
#include "bridging/usbforwarding/usbtooloutput.h"

#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// Time for the elevated tool to change the sharing before the list is read again.
constexpr int kRefreshAfterElevationMs = 1500;

}  // namespace

UsbForwardingBackend::UsbForwardingBackend() = default;

UsbForwardingBackend* UsbForwardingBackend::instance()
{
    // Created on first use and kept for the rest of the program.
    static UsbForwardingBackend backend;
    return &backend;
}

void UsbForwardingBackend::refresh()
{
    // A refresh while a listing runs is dropped, not queued.
    if (m_busy) {
        return;
    }
    // Both the unsupported and not-installed cases clear the list, so no stale devices remain
    // shown.
    if (!UsbForwarding::platformSupported()) {
        setDevices({});
        setError(UsbForwarding::platformUnsupportedText());
        return;
    }
    const QString tool = UsbForwarding::findUsbipdExecutable();
    if (tool.isEmpty()) {
        setDevices({});
        setError(tr("usbipd-win is not installed."));
        return;
    }

    // busyChanged fires before the run starts, and the old error text is cleared.
    m_busy = true;
    emit busyChanged();
    setError(QString());

    UsbForwarding::startToolRun(
        this, tool, QStringLiteral("state"),
        [this](QProcess* process, QProcess::ProcessError error) {
            onStateProcessError(process, error);
        },
        [this](QProcess* process, int exitCode) { parseStateOutput(process, exitCode); });
}

void UsbForwardingBackend::parseStateOutput(QProcess* process, int exitCode)
{
    // Clears busy and schedules the process for deletion before any result is set.
    endListing(process);
    if (exitCode != 0) {
        const QString standardError =
            QString::fromLocal8Bit(process->readAllStandardError()).simplified();
        setDevices({});
        setError(
            !standardError.isEmpty()
                ? standardError
                : tr("usbipd state failed (exit %1). Requires usbipd-win 2.2.0+.").arg(exitCode));
        return;
    }
    const std::optional<QVariantList> rows =
        UsbForwarding::devicesFromStateOutput(process->readAllStandardOutput());
    // Output that cannot be parsed is treated as an error, not as an empty list.
    if (!rows) {
        setDevices({});
        setError(tr("Could not parse usbipd state output."));
        return;
    }
    setDevices(*rows);
}

void UsbForwardingBackend::onStateProcessError(QProcess* process, QProcess::ProcessError error)
{
    // Every other error ends in parseStateOutput.
    if (error != QProcess::FailedToStart) {
        return;
    }
    // No finished signal follows a failed start, so the listing is ended here instead.
    endListing(process);
    setDevices({});
    setError(tr("usbipd could not be started. Requires usbipd-win 2.2.0+."));
}

void UsbForwardingBackend::endListing(QProcess* process)
{
    process->deleteLater();
    // busyChanged is emitted only when busy actually changes.
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
}

void UsbForwardingBackend::setDevices(const QVariantList& devices)
{
    m_devices = devices;
    // Emitted on every call, even when the list is unchanged.
    emit devicesChanged();
}

void UsbForwardingBackend::setError(const QString& error)
{
    // Emitted only on a real change, so repeated refreshes with the same failure do not emit
    // errorChanged again.
    if (m_error != error) {
        m_error = error;
        emit errorChanged();
    }
}

void UsbForwardingBackend::bind(const QString& busId)
{
    // The bus id goes between quotes on an elevated command line: anything
    // but a bus id could add arguments there.
    const std::optional<QString> parameters = UsbForwarding::bindParameters(busId);
    // A bus id that is refused is ignored without any signal.
    if (!parameters) {
        return;
    }
    runElevated(*parameters, tr("Requested sharing. Refreshing device list…"));
}

void UsbForwardingBackend::unbind(const QString& busId, const QString& persistedGuid)
{
    const std::optional<QString> parameters = UsbForwarding::unbindParameters(busId, persistedGuid);
    if (!parameters) {
        return;
    }
    runElevated(*parameters, tr("Requested stop sharing. Refreshing device list…"));
}

void UsbForwardingBackend::runElevated(const QString& parameters, const QString& successMessage)
{
    const UsbForwarding::LocalTools& tools = UsbForwarding::localTools();
    if (!tools.platformSupported) {
        emit operationFinished(false, UsbForwarding::platformUnsupportedText());
        return;
    }
    // Only the installed tool runs elevated, never one found on PATH.
    if (!QFileInfo(tools.elevatedTool).isFile()) {
        emit operationFinished(false, tr("usbipd-win is not installed."));
        return;
    }
    // An absent launcher counts the same as a cancelled or failed elevation.
    if (!tools.launchElevated || !tools.launchElevated(tools.elevatedTool, parameters)) {
        emit operationFinished(false, tr("The elevation was cancelled or failed."));
        return;
    }
    // Success means only that the elevated tool was launched; the refresh 1.5 s later shows
    // whether sharing actually changed, and is skipped if a listing is still running then.
    emit operationFinished(true, successMessage);
    QTimer::singleShot(kRefreshAfterElevationMs, this, &UsbForwardingBackend::refresh);
}
