/*
 * Runs the background work on hosts: each task holds a tracker token for its whole life, and the
 * tasks bound to one host also hold a lease on its record, so neither the manager nor the record
 * goes away under them. Adding a host first asks its address for server information and falls back
 * to the IPv6 address. When a certificate is pinned for the uuid, it asks again with that
 * certificate, then hands the record to the manager to adopt or merge. Pairing, quitting, waking
 * and the port test call the manager's environment hooks and answer by signal. Deletion detaches
 * the host, waits for its pollers and leases, then removes its folder and record.
 */
#include "hostmgmt/hosttasks.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hostpolling.h"
#include "hostmgmt/hostuuid.h"
#include "settings/streamingpreferences.h"

#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QReadLocker>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>
#include <QWriteLocker>

#include <exception>

#include <zrcore.h>

namespace {

// A client for a host built from its record, read under the record's lock.
std::unique_ptr<NvHTTP> hostClientFor(NvComputer* computer)
{
    // The record's fields are read only while the client is built; the lock is gone before the
    // caller sends any request.
    QReadLocker locker(&computer->lock);
    return std::make_unique<NvHTTP>(computer, nullptr);
}

// A transport error's text as the user may see it: a URL in it (Qt names
// the request) keeps scheme, host, port and path, and loses its query, which
// carries the client's identity.
QString withoutUrls(QString text)
{
    // A scheme followed by everything up to the next whitespace counts as one URL.
    static const QRegularExpression url(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S+"));
    QRegularExpressionMatch match;
    qsizetype from = 0;
    while ((match = url.match(text, from)).hasMatch()) {
        const QString shown =
            QUrl(match.captured())
                .adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                .toString();
        text.replace(match.capturedStart(), match.capturedLength(), shown);
        from = match.capturedStart() + shown.size();
    }
    return text;
}

}  // namespace

bool isPrivateIpv4Address(const QString& host)
{
    const QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        return false;
    }
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

void assignWanAddressByStun(ComputerManager* manager, NvComputer* computer)
{
    // Without a query hook the host's remote address stays as it was.
    const auto& query = manager->environment().queryWanAddress;
    if (!query) {
        return;
    }
    QHostAddress wanAddress;
    // A nonzero return is an error code, and the address is then left unused.
    const int error = query(&wanAddress);
    if (error != 0) {
        qWarning() << "STUN failed to get WAN address:" << error;
        return;
    }
    computer->setWanAddress(wanAddress);
}

PendingAddTask::PendingAddTask(ComputerManager* manager, NvEndpoint address, NvEndpoint ipv6Address,
                               QString mdnsHostname, bool fromMdns)
    : m_Token(manager->taskTracker()), m_Manager(manager), m_MdnsHostname(std::move(mdnsHostname)),
      m_Address(std::move(address)), m_Ipv6Address(std::move(ipv6Address)), m_FromMdns(fromMdns),
      m_Aborted(std::make_shared<std::atomic<bool>>(false))
{
}

void PendingAddTask::reportAddFailure(const NvEndpoint& address, const QString& reason)
{
    // Hosts found by mDNS fail silently; only a user's add is logged and answered with a signal.
    if (m_FromMdns) {
        return;
    }
    qWarning().noquote() << "Adding the PC at" << address.toString() << "failed:" << reason;
    int portTestResult = 0;
    const StreamingPreferences* prefs = m_Manager->preferences();
    // Without preferences the blocking test still runs, but only if the environment provides the
    // hook.
    const bool detectBlocking = prefs == nullptr || prefs->detectNetworkBlocking;
    if (detectBlocking && m_Manager->environment().testOutboundHostPorts) {
        portTestResult = m_Manager->environment().testOutboundHostPorts();
    }
    // A zero result, or one saying the test did not run, is not taken as blocking.
    const bool blocked = portTestResult != 0 && portTestResult != PORT_TEST_NOT_RUN;
    emit computerAddCompleted(false, blocked,
                              tr("%1 could not be added: %2").arg(address.toString(), reason));
}

QString PendingAddTask::fetchServerInfo(NvHTTP& http, bool* identityChanged)
{
    if (m_Aborted->load()) {
        return QString();
    }
    try {
        try {
            return http.fetchServerInfo(NvHTTP::Verbose, false);
        }
        catch (const QtNetworkReplyException& e) {
            if (e.errorCode() != QNetworkReply::ServiceUnavailableError) {
                throw;
            }
            qWarning() << "Retrying request in 5 seconds after ServiceUnavailableError";
            // Only a ServiceUnavailableError is retried, once, after the environment's delay; an
            // error of the retry, like any other error of the first request, falls to the outer
            // handlers below.
            QThread::msleep(
                static_cast<unsigned long>(m_Manager->environment().serviceUnavailableRetryMs));
            // Checked again after the wait, so an abort during the retry delay skips the second
            // request.
            if (m_Aborted->load()) {
                return QString();
            }
            const QString serverInfo = http.fetchServerInfo(NvHTTP::Verbose, false);
            qInfo() << "Retry successful";
            return serverInfo;
        }
    }
    catch (const PinnedCertificateMismatchException& e) {
        // With identityChanged given, the caller handles a certificate mismatch, so it is neither
        // reported nor counted as a failed fetch.
        if (identityChanged == nullptr) {
            reportAddFailure(http.address(), withoutUrls(QString::fromUtf8(e.what())));
        }
        else {
            *identityChanged = true;
        }
        return QString();
    }
    catch (const GfeHttpResponseException& e) {
        // Every counted failure takes part in the refused-versus-failed comparison in run().
        m_FailedFetches++;
        reportAddFailure(http.address(), e.describe());
        return QString();
    }
    catch (const QtNetworkReplyException& e) {
        m_FailedFetches++;
        // Nothing listens there, or the name does not resolve: waiting longer
        // changes neither.
        if (e.errorCode() == QNetworkReply::ConnectionRefusedError ||
            e.errorCode() == QNetworkReply::HostNotFoundError) {
            // m_RefusedReason keeps the text of the last refused or unresolved request only.
            m_RefusedFetches++;
            if (e.errorCode() == QNetworkReply::HostNotFoundError) {
                m_UnresolvedFetches++;
            }
            m_RefusedReason = QString::fromUtf8(e.what());
        }
        reportAddFailure(http.address(), withoutUrls(QString::fromUtf8(e.what())));
        return QString();
    }
    catch (const std::exception& e) {
        m_FailedFetches++;
        reportAddFailure(http.address(), withoutUrls(QString::fromUtf8(e.what())));
        return QString();
    }
}

void PendingAddTask::run()
{
    // The first client has no pinned certificate and no uuid, since neither is known until the
    // host answers.
    NvHTTP http(m_Address, 0, QSslCertificate(), false, nullptr, QString());

    if (m_FromMdns) {
        if (m_Ipv6Address.isNull()) {
            qInfo().noquote() << "Processing new PC" << m_MdnsHostname
                              << "from mDNS with local address" << m_Address.toString();
        }
        else {
            qInfo().noquote() << "Processing new PC" << m_MdnsHostname
                              << "from mDNS with local address" << m_Address.toString()
                              << "and IPv6 address" << m_Ipv6Address.toString();
        }
    }
    else {
        qInfo().noquote() << "Processing new PC at" << m_Address.toString() << "from user";
    }

    QString serverInfo = fetchServerInfo(http);
    // The IPv6 address is tried only when the first address gave nothing; the counters then cover
    // both attempts.
    if (serverInfo.isEmpty() && !m_Ipv6Address.isNull()) {
        http.setAddress(m_Ipv6Address);
        serverInfo = fetchServerInfo(http);
    }
    if (serverInfo.isEmpty()) {
        // The refused signal goes out only when every counted failure was refused or unresolved.
        // IPv4 refused with no IPv6 gives 1 of 1 and the signal, while IPv4 refused and IPv6
        // failing another way gives 1 of 2 and no signal. nameUnresolved is true only if every
        // failure was HostNotFoundError.
        if (!m_FromMdns && m_RefusedFetches > 0 && m_RefusedFetches == m_FailedFetches) {
            emit computerAddRefused(m_Address.toString(), m_RefusedReason,
                                    m_UnresolvedFetches == m_FailedFetches);
        }
        return;
    }

    auto newComputer = std::make_unique<NvComputer>(http, serverInfo);
    if (newComputer->uuid.isEmpty()) {
        // A host is known, stored and found again by its unique id alone.
        reportAddFailure(http.address(),
                         tr("it sent no unique ID, so it cannot be told apart from other hosts"));
        return;
    }

    const std::optional<QSslCertificate> pinnedCert =
        m_Manager->pinnedCertificateOf(newComputer->uuid);
    // Without a pinned certificate for the uuid, the record keeps only what the unpinned request
    // returned.
    if (pinnedCert) {
        // A client that speaks as this host's paired client: with the pinned
        // certificate the host answers over HTTPS, with what only a paired
        // client may see.
        NvHTTP pinnedHttp(http.address(), 0, *pinnedCert, !newComputer->nvidiaSoftware, nullptr,
                          newComputer->uuid);
        bool identityChanged = false;
        const QString pinnedInfo = fetchServerInfo(pinnedHttp, &identityChanged);
        if (identityChanged) {
            // Another certificate than the pinned one: the record keeps its
            // pin, and the host is one to pair with again.
            newComputer->identityChanged = true;
            newComputer->pairState = NvComputer::PairStatus::NotPaired;
        }
        else if (pinnedInfo.isEmpty()) {
            // Any other failure of the pinned request ends the task; fetchServerInfo has already
            // reported it for a user's add.
            return;
        }
        else {
            const NvComputer pinnedComputer(pinnedHttp, pinnedInfo);
            newComputer->mergeFrom(pinnedComputer);
        }
    }

    if (m_FromMdns) {
        // The IPv4 address becomes the local address only when it is the one that answered; after
        // the IPv6 fallback the record keeps whatever local address it already held.
        if (http.address() == m_Address) {
            newComputer->localAddress = m_Address;
        }
        // STUN is asked only when that local address is IPv4.
        if (QHostAddress(newComputer->localAddress.host).protocol() ==
            QAbstractSocket::IPv4Protocol) {
            assignWanAddressByStun(m_Manager, newComputer.get());
        }
        if (!m_Ipv6Address.isNull()) {
            newComputer->ipv6Address = m_Ipv6Address;
        }
    }
    else {
        // A user's add records the address asked for as the manual address.
        newComputer->manualAddress = m_Address;
    }

    // Taken from the address asked for, not from the one that answered.
    const bool privateAddress = isPrivateIpv4Address(m_Address.host);

    // An added record comes with a lease held until this task ends.
    const HostAdoptionResult adoption = m_Manager->adoptOrMergeHost(std::move(newComputer));
    // Refused and both merge outcomes return here; only a newly added record goes on to the STUN
    // step below.
    switch (adoption.outcome) {
    case HostAdoption::Refused:
        reportAddFailure(http.address(), tr("its answer could not be taken as a host"));
        return;
    case HostAdoption::MergedChanged:
    case HostAdoption::MergedUnchanged:
        if (!m_FromMdns) {
            emit computerAddCompleted(true, false, QString());
        }
        // A merge that changed nothing is still confirmed to the user but sends no state change.
        if (adoption.outcome == HostAdoption::MergedChanged) {
            qInfo().noquote() << adoption.name << "is now at" << adoption.activeAddress.toString();
            emit computerStateChanged(adoption.computer);
        }
        return;
    case HostAdoption::Added: break;
    }

    NvComputer* added = adoption.computer;
    // For a user's add at a private IPv4 address, the WAN address is looked up unless the probe
    // says the host is reached through a VPN; with no probe hook the reachability is Unknown and
    // STUN still runs.
    if (!m_FromMdns && privateAddress) {
        const auto& probe = m_Manager->environment().probeReachability;
        const NvComputer::Reachability reachability =
            probe ? probe(added) : NvComputer::Reachability::Unknown;
        if (reachability != NvComputer::Reachability::Vpn) {
            assignWanAddressByStun(m_Manager, added);
        }
    }

    if (!m_FromMdns) {
        emit computerAddCompleted(true, false, QString());
    }
    // computerStateChanged goes out for mDNS adds and user adds alike.
    emit computerStateChanged(added);
}

PendingPairingTask::PendingPairingTask(ComputerManager* manager, HostRecordLease lease, QString pin)
    : m_Token(manager->taskTracker()), m_Manager(manager), m_Computer(lease.computer()),
      m_Pin(std::move(pin)), m_Lease(std::move(lease))
{
}

void PendingPairingTask::run()
{
    // A missing pair hook counts as a plain failure.
    const auto& pair = m_Manager->environment().pairWithPin;
    QSslCertificate serverCert;
    {
        // The certificate is copied under a read lock, so the pair hook runs without the record's
        // lock held.
        QReadLocker locker(&m_Computer->lock);
        serverCert = m_Computer->serverCert;
    }

    QString error;
    try {
        const HostPairingResult result =
            pair ? pair(m_Computer, m_Pin, serverCert) : HostPairingResult::Failed;
        switch (result) {
        case HostPairingResult::Paired: {
            {
                // On success the certificate copy is written back and the identity-change mark
                // cleared, so a host marked by a mismatch while adding loses that mark.
                QWriteLocker locker(&m_Computer->lock);
                m_Computer->serverCert = serverCert;
                m_Computer->identityChanged = false;
            }
            // The save check runs after the write lock is released, because the store's lock order
            // puts its own mutex before a record's lock.
            m_Manager->saveIfChanged(m_Computer);
            break;
        }
        case HostPairingResult::PinWrong:
            error = tr("The PIN from the PC didn't match. Please try again.");
            break;
        case HostPairingResult::Failed: {
            int currentGameId;
            {
                QReadLocker locker(&m_Computer->lock);
                currentGameId = m_Computer->currentGameId;
            }
            // A game id other than zero means a session is still running, which gets its own
            // message.
            error =
                currentGameId != 0
                    ? tr("You cannot pair while a previous session is still running on the host "
                         "PC. "
                         "Quit any running games or reboot the host PC, then try pairing again.")
                    : tr("Pairing failed. Please try again.");
            break;
        }
        case HostPairingResult::AlreadyInProgress:
            error = tr("Another pairing attempt is already in progress.");
            break;
        }
    }
    catch (const GfeHttpResponseException& e) {
        error = tr("GeForce Experience returned error: %1").arg(e.describe());
    }
    catch (const QtNetworkReplyException& e) {
        error = e.describe();
    }
    catch (const std::exception& e) {
        // The client identity could not be loaded, or the procedure failed
        // in some other way: still an answer for the waiting page.
        qWarning() << "Pairing failed:" << e.what();
        error = tr("Pairing failed. Please try again.");
    }

    // Emitted on every path, exceptions included; an empty error means the pairing succeeded.
    emit pairingCompleted(m_Computer, error);
}

PendingQuitTask::PendingQuitTask(ComputerManager* manager, HostRecordLease lease)
    : m_Token(manager->taskTracker()), m_Computer(lease.computer()), m_Lease(std::move(lease))
{
}

void PendingQuitTask::fail(const QString& error)
{
    {
        // quitPending is cleared under the write lock before the signal, so a receiver sees the
        // record no longer waiting for a quit.
        QWriteLocker locker(&m_Computer->lock);
        m_Computer->quitPending = false;
    }
    emit quitAppFailed(error);
}

void PendingQuitTask::run()
{
    try {
        std::unique_ptr<NvHTTP> http = hostClientFor(m_Computer);
        int currentGameId;
        {
            QReadLocker locker(&m_Computer->lock);
            currentGameId = m_Computer->currentGameId;
        }
        // With no game running, no request is sent and no signal follows.
        if (currentGameId != 0) {
            http->cancelRunningGame();
        }
    }
    catch (const GfeHttpResponseException& e) {
        // A status of 599 gets a message of its own; every other status falls back to the
        // exception's description.
        if (e.statusCode() == 599) {
            fail(tr(
                "The running game wasn't started by this PC. You must quit the game on the host PC "
                "manually or use the device that originally started the game."));
        }
        else {
            fail(e.describe());
        }
    }
    catch (const QtNetworkReplyException& e) {
        fail(e.describe());
    }
}

DeferredWakeHostTask::DeferredWakeHostTask(ComputerManager* manager, HostRecordLease lease)
    : m_Token(manager->taskTracker()), m_Manager(manager), m_Computer(lease.computer()),
      m_Lease(std::move(lease))
{
}

void DeferredWakeHostTask::run()
{
    const auto& wake = m_Manager->environment().wakeHost;
    // The lease keeps the record alive while the wake hook uses it; without the hook the task does
    // nothing.
    if (wake) {
        wake(m_Computer);
    }
}

DeferredTestConnectionTask::DeferredTestConnectionTask(ComputerManager* manager)
    : m_Token(manager->taskTracker()), m_Manager(manager)
{
}

void DeferredTestConnectionTask::run()
{
    const auto& test = m_Manager->environment().testAllStreamingPorts;
    // Without the test hook no test runs and the result is PORT_TEST_NOT_RUN.
    const int result = test ? test() : PORT_TEST_NOT_RUN;
    emit connectionTestCompleted(result, blockedPortsText(result));
}

QString blockedPortsText(int result)
{
    // Zero and negative results have no port bits to list, so the text is empty.
    if (result <= 0) {
        return QString();
    }
    // The port bits are written as newline-separated lines into a 512-byte buffer and read back as
    // Latin-1.
    char text[512];
    ZrStringifyPortFlags(static_cast<uint32_t>(result), "\n", text, sizeof(text));
    return QString::fromLatin1(text);
}

DeferredHostDeletionTask::DeferredHostDeletionTask(ComputerManager* manager, NvComputer* computer,
                                                   QString uuid)
    : m_Token(manager->taskTracker()), m_Computer(computer), m_Manager(manager),
      m_Uuid(std::move(uuid))
{
}

void DeferredHostDeletionTask::run()
{
    std::unique_ptr<ComputerPollingEntry> pollingEntry;
    // When the manager does not hand the host over, nothing is saved, waited for or deleted.
    if (!m_Manager->detachHostForDeletion(m_Computer, m_Uuid, pollingEntry)) {
        return;
    }

    // Asked for as soon as the host is detached, so the list without it is written while the waits
    // below still last.
    m_Manager->scheduleSave();

    // Waits for every polling thread of the host.
    pollingEntry.reset();
    // Waits for the pairing, quit, wake and box-art work that still uses it,
    // so that none of them can write into its box-art folder afterwards.
    HostRecordLease::retireAndWait(m_Computer);

    // A uuid that is not well formed gives an empty path, so no folder is removed and the path
    // cannot point outside the box-art cache.
    const QString folder = boxArtFolderForHost(m_Uuid);
    if (!folder.isEmpty()) {
        QDir hostFolder(folder);
        // A missing folder is not an error; only a failed removal of an existing one is logged.
        if (hostFolder.exists() && !hostFolder.removeRecursively()) {
            qWarning() << "Could not remove the box-art folder" << folder;
        }
    }
    else {
        qWarning() << "No box-art folder removed for the deleted host" << m_Uuid;
    }

    NvComputer::savePairName(m_Uuid, QString());

    delete m_Computer;
    HostRecordLease::forget(m_Computer);

    m_Manager->finishHostDeletion(m_Computer);
}
