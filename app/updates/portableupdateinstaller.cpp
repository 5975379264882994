/*
 * Downloads an update package into a fresh workspace folder inside the installation, verifies it,
 * hands it to a detached update script and quits the program. installUpdate first refuses
 * unsupported installations, overlapping runs, unaccepted addresses, unusable digests and
 * unwritable folders. It then starts one GET whose reply signals drive the rest: metadata triggers
 * a one-time free-space check, each readyRead appends to the package file and reports progress,
 * and finished verifies the digest and the archive's entries before writing and launching the
 * script. m_Reply, m_PackageFile and m_WorkspaceDir describe the run in flight. fail and cleanUp
 * tear them down, while success hands the workspace to the script.
 */
#include "updates/portableupdateinstaller.h"

#include "paths/apppaths.h"
#include "updates/archivecheck.h"
#include "updates/updateinterpreter.h"
#include "updates/updaterules.h"
#include "version/corvantisversion.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QtDebug>

namespace {

// The package is hashed in 1 MiB pieces, so memory use does not grow with its size.
constexpr qint64 kHashPieceBytes = 1048576;
constexpr double kBytesPerMegabyte = 1048576.0;

// The write probe, the workspace and every free-space check use this folder.
QString installationFolder()
{
    return AppPaths::baseDirectory();
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

}  // namespace

PortableUpdateInstaller::PortableUpdateInstaller(QObject* parent)
    : PortableUpdateInstaller(Options(), parent)
{
}

PortableUpdateInstaller::PortableUpdateInstaller(const Options& options, QObject* parent)
    : QObject(parent), m_Options(options)
{
}

bool PortableUpdateInstaller::isSupported()
{
    // Needs both the portable marker and an interpreter for the update script; re-evaluated on
    // every call, including at the start of installUpdate.
    return QFileInfo::exists(QDir(installationFolder()).filePath(QStringLiteral("portable.dat"))) &&
           !UpdateInterpreter::find().empty();
}

void PortableUpdateInstaller::installUpdate(const QString& url, const QString& digest)
{
    if (!isSupported()) {
        emit onPortableUpdateFailed(tr("In-app update is not supported for this installation."));
        return;
    }
    // A run is in flight while m_Reply is set; this check comes before any state changes.
    if (m_Reply != nullptr) {
        // The next progress report replaces this text, even when it repeats.
        m_LastProgress.clear();
        emit onPortableUpdateStatusChanged(tr("An update is already in progress."));
        return;
    }

    QUrl packageUrl;
    // judgeUpdateUrl also fills packageUrl, which only the Accepted case uses.
    switch (judgeUpdateUrl(url, &packageUrl)) {
    case UpdateUrlVerdict::Invalid:
        emit onPortableUpdateFailed(tr("The update URL is invalid."));
        return;
    case UpdateUrlVerdict::NotAPackage:
        emit onPortableUpdateFailed(tr("The update package was not found for this release."));
        return;
    case UpdateUrlVerdict::Accepted: break;
    }

    // Fail closed: an archive that cannot be checked is never installed.
    const QByteArray expectedSha256 = normalisedSha256(digest);
    // An unusable digest ends the call before any folder, file or request is made.
    if (expectedSha256.isEmpty()) {
        emit onPortableUpdateFailed(tr("The update package has invalid integrity information."));
        return;
    }

    const QDir installDir(installationFolder());
    {
        // The probe creates a real file where the workspace and unpacked files will go; it is
        // removed when the scope ends.
        QTemporaryFile probe(
            installDir.filePath(QStringLiteral("CorvantisUpdateWriteProbe-XXXXXX.tmp")));
        probe.setAutoRemove(true);
        if (!probe.open()) {
            emit onPortableUpdateFailed(
                tr("The current Corvantis folder is not writable. Move Corvantis to a writable "
                   "location, run it with sufficient permissions, or download and install the "
                   "update manually."));
            return;
        }
    }

    // Process id plus milliseconds gives each run its own folder name.
    const QString workspace = installDir.filePath(QStringLiteral("CorvantisPortableUpdate-%1-%2")
                                                      .arg(QCoreApplication::applicationPid())
                                                      .arg(QDateTime::currentMSecsSinceEpoch()));
    if (!QDir().mkpath(workspace)) {
        emit onPortableUpdateFailed(tr("Unable to create a temporary folder for the update."));
        return;
    }

    // Leftover state is reset before the new workspace is recorded; assigning m_WorkspaceDir first
    // would let cleanUp delete the new folder.
    cleanUp();
    m_WorkspaceDir = workspace;
    m_ErrorMessage.clear();
    m_ExpectedSha256 = expectedSha256;
    m_SpaceCheckDone = false;
    // -1 means no baseline; the metadata handler sets one only when the length is unknown.
    m_FreeBytesAtStart = -1;
    m_LastProgress.clear();

    // Created on the first install and reused by later ones.
    if (m_NetworkManager == nullptr) {
        m_NetworkManager = new QNetworkAccessManager(this);
        m_NetworkManager->setStrictTransportSecurityEnabled(true);
        // Redirects may not leave HTTPS.
        m_NetworkManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }

    // Parented to this object, but fail, cleanUp and the success path delete it explicitly and
    // null the pointer.
    m_PackageFile =
        new QFile(QDir(workspace).filePath(QStringLiteral("CorvantisPortableUpdate.zip")), this);
    if (!m_PackageFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(tr("Unable to create the update package on disk."));
        return;
    }

    QNetworkRequest request(packageUrl);
    request.setHeader(
        QNetworkRequest::UserAgentHeader,
        QStringLiteral("Corvantis/%1").arg(QString::fromLatin1(corvantisVersionString())));
    request.setRawHeader("Accept", "application/octet-stream");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    // Restarts with every byte received, so only a stalled download ends.
    request.setTransferTimeout(m_Options.inactivityTimeoutMs);
    m_Reply = m_NetworkManager->get(request);
    // Bounds how much the reply holds in memory before readyRead drains it to disk.
    m_Reply->setReadBufferSize(kReadBufferBytes);
    connect(m_Reply, &QNetworkReply::metaDataChanged, this,
            &PortableUpdateInstaller::handlePortableUpdateMetaDataChanged);
    connect(m_Reply, &QNetworkReply::readyRead, this,
            &PortableUpdateInstaller::handlePortableUpdateDownloadReadyRead);
    connect(m_Reply, &QNetworkReply::downloadProgress, this,
            &PortableUpdateInstaller::handlePortableUpdateDownloadProgress);
    connect(m_Reply, &QNetworkReply::finished, this,
            &PortableUpdateInstaller::handlePortableUpdateDownloadFinished);

    emit onPortableUpdateStatusChanged(tr("Downloading update..."));
}

void PortableUpdateInstaller::handlePortableUpdateMetaDataChanged()
{
    // Runs once per download on the first metadata change; later changes are ignored.
    if (m_Reply == nullptr || m_SpaceCheckDone) {
        return;
    }
    m_SpaceCheckDone = true;

    bool isNumber = false;
    const qint64 contentLength =
        m_Reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isNumber);
    // Example: with no Content-Length, the free space is recorded now and each readyRead compares
    // requiredFreeBytes(written) against it.
    if (!isNumber || contentLength <= 0) {
        // Checked as the bytes arrive instead.
        QStorageInfo storage(installationFolder());
        storage.refresh();
        if (storage.isValid() && storage.isReady()) {
            m_FreeBytesAtStart = storage.bytesAvailable();
        }
        return;
    }
    // A known length is checked once, up front; requiredFreeBytes turns the package size into the
    // room needed.
    m_ErrorMessage = freeSpaceProblem(requiredFreeBytes(contentLength));
    if (!m_ErrorMessage.isEmpty()) {
        // Ends in handlePortableUpdateDownloadFinished, which reports the text.
        m_Reply->abort();
    }
}

// Empty when there is room. A volume that cannot be read counts as a problem, so the update fails
// closed.
QString PortableUpdateInstaller::freeSpaceProblem(qint64 required) const
{
    QStorageInfo storage(installationFolder());
    storage.refresh();
    if (!storage.isValid() || !storage.isReady()) {
        return tr("Unable to determine free disk space for the update.");
    }
    if (storage.bytesAvailable() >= required) {
        return QString();
    }
    return notEnoughSpace(required);
}

// Example: 157286400 required bytes read "Need about 150 MB free", rounded to whole units of
// 1048576 bytes.
QString PortableUpdateInstaller::notEnoughSpace(qint64 required)
{
    return tr("Not enough free disk space for the update. Need about %1 MB free.")
        .arg(QString::number(required / kBytesPerMegabyte, 'f', 0));
}

void PortableUpdateInstaller::handlePortableUpdateDownloadReadyRead()
{
    // An aborted reply is closed and holds nothing more.
    if (m_Reply == nullptr || m_PackageFile == nullptr || !m_Reply->isOpen()) {
        return;
    }
    const QByteArray data = m_Reply->readAll();
    if (data.isEmpty()) {
        return;
    }
    // A short write is a failure; the abort leads to finished, which reports m_ErrorMessage.
    if (m_PackageFile->write(data) < data.size()) {
        m_ErrorMessage = tr("Failed while writing the update package to disk.");
        m_Reply->abort();
        return;
    }
    // Qt drops progress reports that come within 100 ms of the previous one,
    // so a download that pauses right after a burst would go on showing the
    // amount from before the burst: what has been written is reported too.
    bool isNumber = false;
    const qint64 contentLength =
        m_Reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isNumber);
    // The file's size serves as the running count of bytes received.
    const qint64 written = m_PackageFile->size();
    // A download of unknown length is held to what the volume had room for
    // when it began, and to the largest archive the check accepts.
    if (written > kMaxUpdatePackageBytes) {
        // An oversized download is reported with the same text as a digest mismatch.
        m_ErrorMessage = tr("The downloaded update package failed its integrity check.");
        m_Reply->abort();
        return;
    }
    // Skipped when a Content-Length was given, since m_FreeBytesAtStart then stays -1.
    if (m_FreeBytesAtStart >= 0 && requiredFreeBytes(written) > m_FreeBytesAtStart) {
        m_ErrorMessage = notEnoughSpace(requiredFreeBytes(written));
        m_Reply->abort();
        return;
    }
    // The announced total is used only while it parses and has not been exceeded. Example: 3 MB
    // written against an announced 2 MB shows "3.0 MB".
    reportProgress(written, isNumber && written <= contentLength ? contentLength : -1);
}

void PortableUpdateInstaller::handlePortableUpdateDownloadProgress(qint64 bytesReceived,
                                                                   qint64 bytesTotal)
{
    if (m_Reply == nullptr) {
        return;
    }
    reportProgress(bytesReceived, bytesTotal);
}

void PortableUpdateInstaller::reportProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Example: 5242880 of 20971520 bytes shows "Downloading update... 25%"; with no total, the
    // same bytes show "Downloading update... 5.0 MB".
    const QString progress =
        bytesTotal <= 0 ? tr("Downloading update... %1 MB")
                              .arg(QString::number(bytesReceived / kBytesPerMegabyte, 'f', 1))
                        : tr("Downloading update... %1%").arg(bytesReceived * 100 / bytesTotal);
    // Text equal to the last report is not emitted again, so the many calls that round to one
    // percentage give one signal.
    if (progress == m_LastProgress) {
        return;
    }
    m_LastProgress = progress;
    emit onPortableUpdateStatusChanged(progress);
}

void PortableUpdateInstaller::handlePortableUpdateDownloadFinished()
{
    // Ignores finished from any reply other than the current one.
    if (m_Reply == nullptr || sender() != m_Reply) {
        return;
    }
    // Drains bytes that arrived with the final signal; failures found there also go through
    // m_ErrorMessage.
    handlePortableUpdateDownloadReadyRead();
    // An abort from the handlers above lands here again; this run reports.
    disconnect(m_Reply, nullptr, this, nullptr);

    // A handler's own message wins over the reply's error, which after their abort would only
    // report the cancellation.
    QString failure = m_ErrorMessage;
    if (failure.isEmpty() && m_Reply->error() != QNetworkReply::NoError) {
        failure = tr("Failed to download the update: %1").arg(m_Reply->errorString());
    }
    // Closed before verification, which reopens the file by name.
    m_PackageFile->flush();
    m_PackageFile->close();
    if (!failure.isEmpty()) {
        // Cleared before fail, so the next run starts without a stale message.
        m_ErrorMessage.clear();
        fail(failure);
        return;
    }

    emit onPortableUpdateStatusChanged(tr("Verifying update..."));
    const QString verifyFailure = verifyPackage();
    if (!verifyFailure.isEmpty()) {
        fail(verifyFailure);
        return;
    }

    const QString scriptPath =
        QDir(m_WorkspaceDir).filePath(QString::fromLatin1(UpdateInterpreter::scriptName()));
    if (!writeUpdateScript(scriptPath)) {
        fail(tr("Unable to prepare the update installer."));
        return;
    }
    if (!launchUpdateScript(scriptPath)) {
        fail(tr("Unable to launch the updater."));
        return;
    }

    emit onPortableUpdateStatusChanged(tr("Installing update and restarting Corvantis..."));
    // The workspace now belongs to the script.
    m_Reply->deleteLater();
    m_Reply = nullptr;
    delete m_PackageFile;
    m_PackageFile = nullptr;
    m_WorkspaceDir.clear();
    m_ExpectedSha256.clear();
    m_SpaceCheckDone = false;
    // Quitting is queued, so this slot and the status signal finish first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

QString PortableUpdateInstaller::verifyPackage()
{
    // A second handle opened read-only by name; the checker then reads this same handle.
    QFile package(m_PackageFile->fileName());
    if (!package.open(QIODevice::ReadOnly)) {
        return tr("Unable to verify the downloaded update package.");
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (!package.atEnd()) {
        const QByteArray piece = package.read(kHashPieceBytes);
        // An empty read with an error fails verification; an empty read without one ends the loop.
        if (piece.isEmpty() && package.error() != QFileDevice::NoError) {
            return tr("Unable to verify the downloaded update package.");
        }
        if (piece.isEmpty()) {
            break;
        }
        hash.addData(piece);
    }
    // The hex text of the computed digest must equal m_ExpectedSha256 byte for byte.
    if (hash.result().toHex() != m_ExpectedSha256) {
        return tr("The downloaded update package failed its integrity check.");
    }
    // A genuine archive with entries that would escape the installation or
    // overwrite the kept settings is refused before the script sees it.
    const ArchiveCheck check = checkUpdateArchive(package);
    if (!check.acceptable) {
        qWarning() << "Refusing the update package:" << qUtf8Printable(check.problem);
        return tr("The downloaded update package failed its integrity check.");
    }
    // The script checks the same room again once the program has quit; a
    // refusal there would leave the user with no program running.
    return freeSpaceProblem(requiredUnpackFreeBytes(check.uncompressedBytes));
}

bool PortableUpdateInstaller::writeUpdateScript(const QString& scriptPath)
{
    // The script ships as a Qt resource and is copied out so that the interpreter can run it from
    // a real file in the workspace.
    QFile resource(QStringLiteral(":/data/") +
                   QString::fromLatin1(UpdateInterpreter::scriptName()));
    if (!resource.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray script = resource.readAll();
    QFile target(scriptPath);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    // Succeeds only if every byte is written and flushed; the file closes when target leaves
    // scope.
    return target.write(script) == script.size() && target.flush();
}

bool PortableUpdateInstaller::launchUpdateScript(const QString& scriptPath)
{
    const std::string interpreter = UpdateInterpreter::find();
    if (interpreter.empty()) {
        return false;
    }
    const QString installDir = installationFolder();
    // Options.executablePath, when set, replaces the running program's own path.
    const QString executable = m_Options.executablePath.isEmpty()
                                   ? QCoreApplication::applicationFilePath()
                                   : m_Options.executablePath;
    QStringList arguments;
    for (const std::string& argument : UpdateInterpreter::leadingArguments()) {
        arguments << QString::fromStdString(argument);
    }
    // The interpreter's leading arguments come first, then the script and its named parameters,
    // each path in native separators.
    arguments << nativePath(scriptPath) << QStringLiteral("-WorkspaceDir")
              << nativePath(m_WorkspaceDir) << QStringLiteral("-InstallDir")
              << nativePath(installDir) << QStringLiteral("-ZipPath")
              << nativePath(m_PackageFile->fileName()) << QStringLiteral("-ExePath")
              << nativePath(executable);
    // Detached, so the script outlives this process, which quits right after; it runs in the
    // installation folder.
    return QProcess::startDetached(QString::fromStdString(interpreter), arguments,
                                   nativePath(installDir));
}

void PortableUpdateInstaller::fail(const QString& message)
{
    // State is torn down before the signal, so a slot may call installUpdate again at once.
    cleanUp();
    emit onPortableUpdateFailed(message);
}

void PortableUpdateInstaller::cleanUp()
{
    // Disconnected before the abort, so any signal the abort raises cannot re-enter the download
    // handlers.
    if (m_Reply != nullptr) {
        disconnect(m_Reply, nullptr, this, nullptr);
        m_Reply->abort();
        m_Reply->deleteLater();
        m_Reply = nullptr;
    }
    if (m_PackageFile != nullptr) {
        m_PackageFile->close();
        delete m_PackageFile;
        m_PackageFile = nullptr;
    }
    if (!m_WorkspaceDir.isEmpty()) {
        // Deletes the workspace together with any partial or rejected package inside it.
        QDir(m_WorkspaceDir).removeRecursively();
    }
    m_WorkspaceDir.clear();
    m_ExpectedSha256.clear();
    m_SpaceCheckDone = false;
}
