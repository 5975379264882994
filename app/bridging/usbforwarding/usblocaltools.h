// What the local USB sharing objects ask of the machine: where the usbipd
// tool is, whether its service and driver run, and the elevated start of the
// tool. The product's answers are fixed; a test installs its own (a tool it
// wrote, a service answer, a recorded launch) before it creates the objects.
#pragma once

#include "bridging/usbforwarding/usbservicecontrol.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace UsbForwarding {

// Whether this build can share USB devices at all (the tools in use say):
// the product needs usbipd-win, a Windows program. Every place that offers
// forwarding asks this.
bool platformSupported();
// What those places say where the platform cannot: the same words in each.
QString platformUnsupportedText();

// The folder usbipd-win installs its tool into.
extern const QLatin1String kInstalledUsbipdTool;

struct LocalTools
{
    // The tool of the unelevated runs ("--version", "state"), or empty.
    std::function<QString()> findTool;
    // The only tool ever run elevated: a folder on PATH may be writable by
    // the user, the installation folder is not.
    QString elevatedTool;
    std::function<ServiceQuery()> queryServices;
    std::function<bool(const QString& program, const QString& parameters)> launchElevated;
    // How long a "--version" or "state" run may take before it is killed.
    int toolRunTimeoutMs = 8000;
    // Whether these tools can share devices on this platform at all.
    bool platformSupported = true;

    static LocalTools product();
};

// The tools in use; the product's until a test replaces them.
const LocalTools& localTools();
void setLocalToolsForTest(const LocalTools& tools);

// The first executable named "usbipd" (with the platform's executable
// suffixes) in `directories`, else `installedTool` when that file exists,
// else empty.
QString findUsbipdIn(const QStringList& directories, const QString& installedTool);

// The tool of the unelevated runs as localTools() finds it.
QString findUsbipdExecutable();

// Starts one unelevated run of `tool`, a child of `owner`, killed when it
// outlasts the time-out of localTools(). The handlers run on owner's thread;
// each schedules the process's deletion itself.
void startToolRun(QObject* owner, const QString& tool, const QString& argument,
                  const std::function<void(QProcess*, QProcess::ProcessError)>& onError,
                  const std::function<void(QProcess*, int exitCode)>& onFinished);

}  // namespace UsbForwarding
