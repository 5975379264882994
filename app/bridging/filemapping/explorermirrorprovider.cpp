/*
 * Shows the mirror snapshot's folder on the desktop and words its success message for Explorer.
 * Paths are turned into backslashed, quoted Explorer arguments; revealFolder tries Explorer with
 * the marker file selected, then Explorer on the folder, then QDesktopServices, and passes each
 * try to the optional RevealLog. mount runs the base snapshot mount and only rewrites its message,
 * while reveal needs the session to be Ready with a display path and uses README.txt in that
 * folder as the marker.
 */
#include "bridging/filemapping/explorermirrorprovider.h"

#include "bridging/filemapping/explorerprocess.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace FileMapping {

namespace {

// Gives tr() the "FileMapping" context, the same one reveal passes to QCoreApplication::translate,
// so all these strings share one translation context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMapping)
};

// Only forward slashes change: "C:/m/host" becomes "C:\m\host", and anything else is left as it
// is.
QString windowsPath(const QString& path)
{
    QString native = path;
    native.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return native;
}

// Empty arguments, which the builders below return for an empty or quote-holding path, count as
// not launched and start no process. navigation_verified is always false because only the start of
// explorer.exe is known, not what it showed.
bool startExplorer(const QString& event, const QString& arguments, const RevealLog& log)
{
    const bool launched = !arguments.isEmpty() && startExplorerProcess(arguments.toStdWString());
    if (log) {
        log(event, QStringLiteral("launched=%1 navigation_verified=false program=explorer.exe "
                                  "native_arguments=%2 error=%3")
                       .arg(launched ? QStringLiteral("true") : QStringLiteral("false"), arguments,
                            launched ? QString() : QStringLiteral("explorer.exe did not start")));
    }
    return launched;
}

}  // namespace

// Example: "C:/m/README.txt" gives /select,"C:\m\README.txt". A double quote would end the quoted
// path early, so such a path gives no argument at all.
QString explorerSelectArgument(const QString& markerPath)
{
    if (markerPath.isEmpty() || markerPath.contains(QLatin1Char('"'))) {
        return QString();
    }
    return QStringLiteral("/select,\"%1\"").arg(windowsPath(markerPath));
}

// Same rule as the select argument: "C:/m" gives "C:\m" in quotes, and empty or quote-holding
// input gives an empty string.
QString explorerFolderArgument(const QString& folderPath)
{
    if (folderPath.isEmpty() || folderPath.contains(QLatin1Char('"'))) {
        return QString();
    }
    return QStringLiteral("\"%1\"").arg(windowsPath(folderPath));
}

// The marker is selected only when it exists on disk. Each Explorer failure falls through to the
// next step, and without Explorer only QDesktopServices is tried.
bool revealFolder(const QString& folder, const QString& markerPath, const RevealLog& log)
{
    if (explorerAvailable()) {
        if (QFileInfo::exists(markerPath) &&
            startExplorer(QStringLiteral("explorer_reveal.open_select"),
                          explorerSelectArgument(markerPath), log)) {
            return true;
        }
        if (startExplorer(QStringLiteral("explorer_reveal.open_folder"),
                          explorerFolderArgument(folder), log)) {
            return true;
        }
    }
    // Reached when Explorer is missing or both Explorer starts failed. accepted means the desktop
    // took the request, not that the folder was shown.
    const bool accepted = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    if (log) {
        log(QStringLiteral("finder_reveal.desktop_services"),
            QStringLiteral("request_accepted=%1 navigation_verified=false mount_path=%2")
                .arg(accepted ? QStringLiteral("true") : QStringLiteral("false"), folder));
    }
    return accepted;
}

// Both messages are compared in translated form, so a translated base message still maps to its
// translated Explorer form. An empty message counts as the plain ready message.
QString explorerFormOfReadyMessage(const QString& message)
{
    // The base's two success messages have Explorer forms of their own, so
    // that a translation rewrites as the English does.
    const QString ready = Text::tr("Host files are ready.");
    const QString readySkipped =
        Text::tr("Host files are ready. Some large or deep items were skipped.");
    if (message.isEmpty() || message == ready) {
        return Text::tr("Host files are ready in Explorer.");
    }
    if (message == readySkipped) {
        return Text::tr("Host files are ready in Explorer. Some large or deep items were skipped.");
    }
    // Any other message gets a plain English substring replace, which changes only text that still
    // holds the untranslated phrase. replace works in place, so it runs on a copy.
    QString rewritten = message;
    return rewritten.replace(QStringLiteral("Host files are ready"),
                             QStringLiteral("Host files are ready in Explorer"));
}

// Only a successful, Ready mount on a platform with Explorer is reworded. Failures and other
// platforms keep the base's message unchanged.
MountResult WindowsExplorerMirrorProvider::mount(const MountRequest& request)
{
    MountResult result = MacOSFinderMirrorProvider::mount(request);
    // Elsewhere the snapshot opens in whatever file manager the desktop has:
    // the base's words name none.
    if (explorerAvailable() && result.error.ok() && result.state == MountPhase::Ready) {
        result.message = explorerFormOfReadyMessage(result.message);
    }
    return result;
}

// No RevealLog is passed here, so these launches are not logged. The failure message names
// Explorer only where Explorer exists.
Error WindowsExplorerMirrorProvider::reveal(const QString& mountId)
{
    const MountStatus current = status(mountId);
    if (current.state != MountPhase::Ready || current.displayPath.isEmpty()) {
        return Error(NotFound, QCoreApplication::translate(
                                   "FileMapping", "Host files are not mounted for this session."));
    }
    if (revealFolder(current.displayPath,
                     QDir(current.displayPath).filePath(QStringLiteral("README.txt")))) {
        return Error();
    }
    return Error(Failed, explorerAvailable() ? Text::tr("Could not open host files in Explorer.")
                                             : Text::tr("Could not open the host files folder."));
}

}  // namespace FileMapping
