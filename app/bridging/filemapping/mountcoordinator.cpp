/*
 * Implements the failure helper, the placeholder provider that refuses every request with its
 * stored reason, and the coordinator's mount loop. mount first rejects a request that lacks a
 * host, a session or a remote tree. It then reuses or drops any mount remembered under
 * "hostId:sessionId", and otherwise asks each provider in list order until one succeeds. Each
 * attempt adds a status line and that provider's non-empty diagnostics to one shared list, which
 * goes into whichever result is returned. Only a successful mount is remembered.
 */
#include "bridging/filemapping/mountcoordinator.h"

#include "bridging/filemapping/explorermirrorprovider.h"

#include <QCoreApplication>

#include <optional>

namespace FileMapping {

namespace {

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FileMapping)
};

}  // namespace

// The text becomes both the error's message and the user-facing message, while mountId and
// displayPath stay empty.
MountResult mountFailure(const QString& text)
{
    MountResult result;
    result.error = Error(Unavailable, text);
    result.state = MountPhase::Unavailable;
    result.message = text;
    return result;
}

UnavailableMountProvider::UnavailableMountProvider(int kind, const QString& name,
                                                   const QString& reason)
    : m_Kind(kind), m_Name(name), m_Reason(reason)
{
}

MountStatus UnavailableMountProvider::status(const QString&)
{
    MountStatus status;
    status.state = MountPhase::Unavailable;
    status.message = m_Reason;
    return status;
}

MountResult UnavailableMountProvider::mount(const MountRequest&)
{
    // The placeholder ignores ids, so an empty one is enough; reusing status keeps mount and
    // status reporting the same state and reason.
    const MountStatus current = status(QString());
    MountResult result;
    // Unsupported rather than Unavailable: the coordinator passes over Unsupported results when it
    // picks the failure to report, so this placeholder never hides a real provider's error.
    result.error = Error(Unsupported, m_Reason);
    result.state = current.state;
    result.displayPath = current.displayPath;
    result.message = current.message;
    return result;
}

Error UnavailableMountProvider::reveal(const QString&)
{
    return Error(Unsupported, m_Reason);
}

void UnavailableMountProvider::unmount(const QString&) {}

MountCoordinator::MountCoordinator()
    : MountCoordinator(
          {std::make_shared<WindowsExplorerMirrorProvider>(),
           std::make_shared<UnavailableMountProvider>(
               BuiltInBrowser, QStringLiteral("Corvantis file browser"),
               Text::tr("Corvantis's built-in host files browser is not available yet."))})
{
}

MountCoordinator::MountCoordinator(QList<std::shared_ptr<MountProvider>> providers)
    : m_Providers(std::move(providers))
{
}

QString MountCoordinator::mountKey(const MountRequest& request)
{
    return request.hostId + QLatin1Char(':') + request.sessionId;
}

MountResult MountCoordinator::mount(const MountRequest& request)
{
    // Both ids make up the mount key, so the request is refused before any provider is asked.
    if (request.hostId.isEmpty() || request.sessionId.isEmpty()) {
        MountResult result =
            mountFailure(Text::tr("Host files cannot be mounted without an active host session."));
        result.diagnostics = {
            QStringLiteral("coordinator unavailable: missing active host session")};
        return result;
    }
    if (!request.remoteVfs) {
        MountResult result = mountFailure(
            Text::tr("Host files cannot be mounted because the remote file tree is unavailable."));
        result.diagnostics = {QStringLiteral("coordinator unavailable: remote file tree missing")};
        return result;
    }

    const QString key = mountKey(request);
    const auto existing = m_Mounts.find(key);
    if (existing != m_Mounts.end()) {
        ActiveMount& entry = existing.value();
        // The remembered status is refreshed from the provider, because the mount may have changed
        // state since it was stored.
        entry.status = entry.provider->status(entry.mountId);
        // A Mounting or Ready mount is returned as it is, without calling mount again; its
        // diagnostics hold only the one reuse line.
        if (entry.status.state == MountPhase::Mounting || entry.status.state == MountPhase::Ready) {
            MountResult reused;
            reused.mountId = entry.mountId;
            reused.state = entry.status.state;
            reused.displayPath = entry.status.displayPath;
            reused.message = entry.status.message;
            reused.provider = entry.provider->name();
            reused.diagnostics = {
                QStringLiteral("provider=\"%1\" reused=true state=%2 display_path=\"%3\"")
                    .arg(reused.provider, QString::number(int(reused.state)), reused.displayPath)};
            return reused;
        }
        // In any other state the old mount is unmounted and forgotten, and every provider is then
        // tried afresh.
        entry.provider->unmount(entry.mountId);
        m_Mounts.erase(existing);
    }

    QStringList lines;
    // This starting value is returned only when there are no providers, because each attempt
    // replaces it.
    MountResult lastResult = mountFailure(Text::tr("No host files mount provider is available."));
    std::optional<MountResult> firstFailure;
    for (const std::shared_ptr<MountProvider>& provider : m_Providers) {
        const QString name = provider->name();
        MountResult result = provider->mount(request);
        result.provider = name;
        // The state is written as its MountPhase number, for example state=3 for Unavailable.
        lines.append(
            QStringLiteral("provider=\"%1\" ok=%2 state=%3 error_kind=%4 error=\"%5\" "
                           "message=\"%6\" display_path=\"%7\"")
                .arg(name, result.error.ok() ? QStringLiteral("true") : QStringLiteral("false"),
                     QString::number(int(result.state)), QString::number(result.error.code),
                     result.error.message, result.message, result.displayPath));
        for (const QString& line : std::as_const(result.diagnostics)) {
            if (!line.isEmpty()) {
                lines.append(QStringLiteral("provider=\"%1\" diagnostic=\"%2\"").arg(name, line));
            }
        }
        // The cumulative list replaces the provider's own diagnostics, so a result also carries
        // the lines of every earlier failed provider.
        result.diagnostics = lines;
        lastResult = result;
        // On success the provider is kept with the mount id, so a later request for the same key
        // can ask it for status or unmount it. The loop stops here, and later providers are not
        // tried.
        if (result.error.ok()) {
            m_Mounts.insert(
                key, ActiveMount{provider, result.mountId,
                                 MountStatus{result.state, result.displayPath, result.message}});
            return result;
        }
        // The first failure that is not Unsupported wins: for example, a mirror failing with
        // Unavailable is reported over the placeholder's Unsupported. If every provider answered
        // Unsupported, the last one's result is used.
        if (!firstFailure && result.error.code != Unsupported) {
            firstFailure = std::move(result);
        }
    }

    MountResult outcome = firstFailure ? std::move(*firstFailure) : std::move(lastResult);
    // A stored first failure holds only the lines collected up to its own attempt, so the full
    // list is put back here.
    outcome.diagnostics = lines;
    return outcome;
}

}  // namespace FileMapping
