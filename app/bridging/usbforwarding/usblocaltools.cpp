/*
 * Keeps the one process-wide LocalTools set and the helpers that read it. The set is built from
 * the product's functions on first use, and setLocalToolsForTest replaces it in place. The product
 * finds usbipd on PATH, else in its install folder. It queries services through the Windows calls
 * and elevates only the installed path. Every reader goes through localTools(), so a replacement
 * affects each later read.
 */
#include "bridging/usbforwarding/usblocaltools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace UsbForwarding {

const QLatin1String kInstalledUsbipdTool("C:/Program Files/usbipd-win/usbipd.exe");

namespace {

QString productFindTool()
{
#ifdef Q_OS_WIN
    // Empty entries are dropped, so "a;;b" yields two folders.
    const QString path = qEnvironmentVariable("PATH");
    return findUsbipdIn(path.split(QDir::listSeparator(), Qt::SkipEmptyParts),
                        kInstalledUsbipdTool);
#else
    // usbipd-win is a Windows program. The usbipd of Linux's USB/IP tools is
    // another program: its "state" run would start a server on every address.
    return QString();
#endif
}

LocalTools& currentTools()
{
    // Built once on first call; setLocalToolsForTest overwrites this same object.
    static LocalTools tools = LocalTools::product();
    return tools;
}

}  // namespace

bool platformSupported()
{
    return localTools().platformSupported;
}

QString platformUnsupportedText()
{
    return QCoreApplication::translate("UsbForwarding", "USB forwarding needs Windows.");
}

LocalTools LocalTools::product()
{
    LocalTools tools;
    tools.findTool = productFindTool;
    tools.elevatedTool = kInstalledUsbipdTool;
#ifndef Q_OS_WIN
    // Only non-Windows builds turn this off; Windows keeps the default true.
    tools.platformSupported = false;
#endif
    tools.queryServices = queryUsbipdServices;
    // Native separators turn the forward slashes of the installed path into backslashes before the
    // shell call.
    tools.launchElevated = [](const QString& program, const QString& parameters) {
        return UsbForwarding::launchElevated(QDir::toNativeSeparators(program).toStdWString(),
                                             parameters.toStdWString());
    };
    return tools;
}

const LocalTools& localTools()
{
    return currentTools();
}

void setLocalToolsForTest(const LocalTools& tools)
{
    currentTools() = tools;
}

QString findUsbipdIn(const QStringList& directories, const QString& installedTool)
{
    // QStandardPaths::findExecutable searches the system PATH when given an empty list, so an
    // empty list skips the call instead.
    if (!directories.isEmpty()) {
        const QString onPath =
            QStandardPaths::findExecutable(QStringLiteral("usbipd"), directories);
        if (!onPath.isEmpty()) {
            return onPath;
        }
    }
    // The fallback counts only when it exists as a regular file.
    return QFileInfo(installedTool).isFile() ? installedTool : QString();
}

QString findUsbipdExecutable()
{
    // Test tools without findTool read as no tool found.
    return localTools().findTool ? localTools().findTool() : QString();
}

void startToolRun(QObject* owner, const QString& tool, const QString& argument,
                  const std::function<void(QProcess*, QProcess::ProcessError)>& onError,
                  const std::function<void(QProcess*, int exitCode)>& onFinished)
{
    // Parented to owner, so the process goes with owner even if no handler runs.
    auto* process = new QProcess(owner);
    // Owner is the context object, so the handlers run on owner's thread and are dropped once
    // owner is destroyed.
    QObject::connect(process, &QProcess::errorOccurred, owner,
                     [process, onError](QProcess::ProcessError error) { onError(process, error); });
    QObject::connect(process, &QProcess::finished, owner,
                     [process, onFinished](int exitCode, QProcess::ExitStatus) {
                         onFinished(process, exitCode);
                     });
    // The timer belongs to the process, so deleting the process cancels it; a kill ends the run
    // through the finished handler.
    QTimer::singleShot(localTools().toolRunTimeoutMs, process, [process] { process->kill(); });
    process->start(tool, {argument});
}

}  // namespace UsbForwarding
