/*
 * Decides whether USB forwarding can work here by chaining two checks. refresh finds the usbipd
 * tool and starts an unelevated "--version" run through startToolRun. Only a zero exit code reads
 * the version and then asks the Service Control Manager for the service and driver state.
 * finishCheck records the outcome and clears the checking flag, which keeps a second refresh from
 * overlapping a pending one. localServiceError asks the service query afresh and reads none of the
 * object's state.
 */
#include "bridging/usbforwarding/usbforwardingenvironment.h"

#include "bridging/usbforwarding/usblocaltools.h"
#include "bridging/usbforwarding/usbtooloutput.h"

namespace UsbForwarding {

// Maps the tools' ServiceQuery onto State; tools that lack a queryServices function answer
// CheckFailed.
UsbForwardingEnvironment::State queryServiceState()
{
    const LocalTools& tools = localTools();
    const ServiceQuery answer =
        tools.queryServices ? tools.queryServices() : ServiceQuery::CheckFailed;
    switch (answer) {
    case ServiceQuery::Ready: return UsbForwardingEnvironment::Ready;
    case ServiceQuery::ServiceStopped: return UsbForwardingEnvironment::ServiceStopped;
    case ServiceQuery::DriverStopped: return UsbForwardingEnvironment::DriverStopped;
    case ServiceQuery::CheckFailed: break;
    }
    return UsbForwardingEnvironment::CheckFailed;
}

}  // namespace UsbForwarding

UsbForwardingEnvironment::UsbForwardingEnvironment() = default;

UsbForwardingEnvironment* UsbForwardingEnvironment::instance()
{
    static UsbForwardingEnvironment environment;
    return &environment;
}

QString UsbForwardingEnvironment::localServiceError()
{
    // Queries again on every call instead of reading m_state, so no earlier refresh is needed.
    switch (UsbForwarding::queryServiceState()) {
    case Ready: return QString();
    case ServiceStopped:
        return tr("The usbipd service is not running. Start the service and retry.");
    case DriverStopped:
        return tr("The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or "
                  "restart Windows.");
    // Only CheckFailed reaches here, because queryServiceState returns no other state.
    default:
        return tr("Could not verify the local USB service and driver. Check the usbipd-win "
                  "installation.");
    }
}

void UsbForwardingEnvironment::refresh()
{
    // A refresh during a pending version run does nothing; that run's result still arrives.
    if (m_checking) {
        return;
    }
    const QString tool = UsbForwarding::findUsbipdExecutable();
    // No run starts, so the result is set at once and the version text of an earlier check is
    // dropped.
    if (tool.isEmpty()) {
        m_usbipdVersion.clear();
        finishCheck(NotInstalled);
        return;
    }

    m_checking = true;
    emit checkingChanged();
    m_state = Checking;
    emit stateChanged();

    UsbForwarding::startToolRun(
        this, tool, QStringLiteral("--version"),
        [this](QProcess* process, QProcess::ProcessError error) { onVersionError(process, error); },
        [this](QProcess* process, int exitCode) { onVersionFinished(process, exitCode); });
}

void UsbForwardingEnvironment::onVersionFinished(QProcess* process, int exitCode)
{
    // deleteLater, because this process is the sender of the signal being handled now.
    process->deleteLater();
    // A crash or the time-out's kill ends here too, with a non-zero code.
    if (exitCode != 0) {
        finishCheck(ServiceStopped);
        return;
    }
    m_usbipdVersion = UsbForwarding::versionFromOutput(process->readAllStandardOutput());
    finishCheck(UsbForwarding::queryServiceState());
}

void UsbForwardingEnvironment::onVersionError(QProcess* process, QProcess::ProcessError error)
{
    // Every other error ends in the finished handler.
    if (error != QProcess::FailedToStart) {
        // Other errors are followed by finished; ending the check here too would finish it twice.
        return;
    }
    process->deleteLater();
    finishCheck(ServiceStopped);
}

void UsbForwardingEnvironment::finishCheck(State state)
{
    // Both fields are set before either signal, so a listener of either one sees the final state.
    m_state = state;
    m_checking = false;
    emit stateChanged();
    emit checkingChanged();
}
