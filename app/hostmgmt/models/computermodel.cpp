/*
 * Lists every host the manager knows for the host page, one row per record pointer in the
 * manager's order. Each read takes a lease for the row's record and then its lock, and a row whose
 * host deletion has begun answers nothing. Actions chosen by row (pair, wake, delete, rename,
 * address pinning, session start) pass the index through computerAt and go to the manager or the
 * record. When the manager's list changes in order or membership the row list is replaced with a
 * reset; when it does not, only the changed host's row is refreshed.
 */
#include "hostmgmt/models/computermodel.h"

#include "hostmgmt/computermanager.h"
#include "hostmgmt/hosttasks.h"
#include "hostmgmt/models/connectionaddresses.h"
#include "streaming/session/session.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QStringList>
#include <QThreadPool>
#include <QWriteLocker>

#include <zrcore.h>

namespace {

// Read once per host row; a host being deleted answers nothing.
HostRecordLease leaseRow(ComputerManager* manager, NvComputer* computer)
{
    return manager != nullptr ? manager->leaseKnownComputer(computer) : HostRecordLease(nullptr);
}

}  // namespace

ComputerModel::ComputerModel(QObject* parent) : QAbstractListModel(parent) {}

ComputerModel::~ComputerModel() = default;

void ComputerModel::initialize(ComputerManager* computerManager)
{
    if (computerManager == nullptr) {
        qWarning() << "ComputerModel initialised without a host manager";
        return;
    }
    m_ComputerManager = computerManager;
    connect(computerManager, &ComputerManager::computerStateChanged, this,
            &ComputerModel::handleComputerStateChanged);
    connect(computerManager, &ComputerManager::pairingCompleted, this,
            &ComputerModel::handlePairingCompleted);
    // Called once before a view reads the model, so no reset is needed.
    m_Computers = computerManager->computerList();
}

int ComputerModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_Computers.size());
}

QHash<int, QByteArray> ComputerModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {OnlineRole, "online"},
        {PairedRole, "paired"},
        {BusyRole, "busy"},
        {WakeableRole, "wakeable"},
        {StatusUnknownRole, "statusUnknown"},
        {ServerSupportedRole, "serverSupported"},
        {DetailsRole, "details"},
    };
}

QVariant ComputerModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_Computers.size()) {
        return QVariant();
    }
    // A lease is taken on every call, so a row's data is read only while the manager still holds
    // that host.
    const HostRecordLease lease = leaseRow(m_ComputerManager, m_Computers[index.row()]);
    if (!lease.isValid()) {
        return QVariant();
    }
    NvComputer* computer = lease.computer();

    if (role == DetailsRole) {
        // The whole record is copied so the lock is released before the pair name is loaded and
        // the text is built.
        NvComputer copy;
        {
            QReadLocker locker(&computer->lock);
            copy = *computer;
        }
        return detailsText(copy, NvComputer::loadPairName(copy.uuid));
    }

    // The other roles read one field each under a read lock held until the return.
    QReadLocker locker(&computer->lock);
    switch (role) {
    case NameRole: return computer->name;
    case OnlineRole: return computer->state == NvComputer::HostState::Online;
    case PairedRole: return computer->pairState == NvComputer::PairStatus::Paired;
    case BusyRole: return computer->currentGameId != 0;
    case WakeableRole: return !computer->macAddress.isEmpty();
    case StatusUnknownRole: return computer->state == NvComputer::HostState::Unknown;
    case ServerSupportedRole: return computer->serverSupported;
    default: return QVariant();
    }
}

QString ComputerModel::detailsText(const NvComputer& computer, const QString& pairName)
{
    // Example: an Offline host shows status "Offline", and both the running game and HTTPS port
    // show "Unknown"; an Online host with game id 0 shows "Not reported" for the game.
    const bool online = computer.state == NvComputer::HostState::Online;
    QString status = tr("Unknown");
    if (online) {
        status = tr("Online");
    }
    else if (computer.state == NvComputer::HostState::Offline) {
        status = tr("Offline");
    }
    QString pairState = tr("Unknown");
    if (computer.pairState == NvComputer::PairStatus::Paired) {
        pairState = tr("Paired");
    }
    else if (computer.pairState == NvComputer::PairStatus::NotPaired) {
        pairState = tr("Unpaired");
    }
    // The MAC bytes as lowercase hex pairs joined by colons, for example bytes 0x00 and 0x1A give
    // "00:1a".
    const QString mac = computer.macAddress.isEmpty()
                            ? tr("Unknown")
                            : QString::fromLatin1(computer.macAddress.toHex(':'));

    // What the host never sent is said so, not shown as a placeholder value.
    const QString notReported = tr("Not reported");
    const auto address = [&notReported](const NvEndpoint& endpoint) {
        return endpoint.isNull() ? notReported : endpoint.toString();
    };
    QString runningGame = tr("Unknown");
    if (online) {
        runningGame =
            computer.currentGameId != 0 ? QString::number(computer.currentGameId) : notReported;
    }

    const QStringList lines = {
        tr("Name: %1").arg(computer.name),
        tr("Status: %1").arg(status),
        tr("Active Address: %1").arg(address(computer.activeAddress)),
        tr("UUID: %1").arg(computer.uuid),
        tr("Pair Name: %1").arg(pairName.isEmpty() ? tr("Unknown") : pairName),
        tr("Local Address: %1").arg(address(computer.localAddress)),
        tr("Remote Address: %1").arg(address(computer.remoteAddress)),
        tr("IPv6 Address: %1").arg(address(computer.ipv6Address)),
        tr("Manual Address: %1").arg(address(computer.manualAddress)),
        tr("MAC Address: %1").arg(mac),
        tr("Pair State: %1").arg(pairState),
        tr("Running Game ID: %1").arg(runningGame),
        tr("HTTPS Port: %1")
            .arg(online ? QString::number(computer.activeHttpsPort) : tr("Unknown")),
    };
    // One line per field in fixed order, joined by newlines.
    return lines.join(QLatin1Char('\n'));
}

NvComputer* ComputerModel::computerAt(int computerIndex, const char* method) const
{
    // Before initialize the row list is empty, so every index fails here and no caller reaches the
    // null manager.
    if (computerIndex < 0 || computerIndex >= m_Computers.size()) {
        qWarning().noquote()
            << QStringLiteral("Invalid computer index for %1:").arg(QLatin1String(method))
            << computerIndex;
        return nullptr;
    }
    return m_Computers[computerIndex];
}

void ComputerModel::deleteComputer(int computerIndex)
{
    NvComputer* computer = computerAt(computerIndex, "deleteComputer");
    if (computer == nullptr) {
        return;
    }
    // The removal is bracketed by begin and end so views hear of it around the change to
    // m_Computers.
    beginRemoveRows(QModelIndex(), computerIndex, computerIndex);
    // The manager refuses a record it no longer knows.
    m_ComputerManager->deleteHost(computer);
    m_Computers.removeAt(computerIndex);
    endRemoveRows();
}

QString ComputerModel::formatPin(quint32 number)
{
    // Zero-pads to four digits: 42 gives "0042", 9999 gives "9999".
    return QString::asprintf("%04u", number);
}

QString ComputerModel::generatePinString()
{
    // A value from 0 to 9999 from the system random source, so every PIN is exactly four digits
    // after padding.
    return formatPin(QRandomGenerator::system()->bounded(10000u));
}

void ComputerModel::pairComputer(int computerIndex, QString pin)
{
    if (NvComputer* computer = computerAt(computerIndex, "pairComputer")) {
        // The outcome comes back through the manager's pairingCompleted, handled by
        // handlePairingCompleted.
        m_ComputerManager->startPairing(computer, pin);
    }
}

void ComputerModel::testConnectionForComputer(int)
{
    if (m_ComputerManager == nullptr) {
        qWarning() << "Connection test requested before the model was initialised";
        // Answered at once with a not-run result, so a page waiting for the signal still gets one.
        emit connectionTestCompleted(PORT_TEST_NOT_RUN, QString());
        return;
    }
    // The test is about this machine's network, whichever host was chosen.
    auto* task = new DeferredTestConnectionTask(m_ComputerManager);
    connect(task, &DeferredTestConnectionTask::connectionTestCompleted, this,
            &ComputerModel::connectionTestCompleted);
    // Runs on the global thread pool, so the caller does not wait for the test.
    QThreadPool::globalInstance()->start(task);
}

void ComputerModel::wakeComputer(int computerIndex)
{
    if (NvComputer* computer = computerAt(computerIndex, "wakeComputer")) {
        m_ComputerManager->wakeHost(computer);
    }
}

void ComputerModel::renameComputer(int computerIndex, QString name)
{
    const HostRecordLease lease =
        leaseRow(m_ComputerManager, computerAt(computerIndex, "renameComputer"));
    if (!lease.isValid()) {
        return;
    }
    {
        QWriteLocker locker(&lease.computer()->lock);
        // Set under the write lock together with the flag, so no reader sees the new name without
        // it.
        lease.computer()->name = name;
        // Later polls keep a name the user gave.
        lease.computer()->hasCustomName = true;
    }
    // Re-sorts every host list and saves.
    m_ComputerManager->handleComputerStateChanged(lease.computer());
}

Session* ComputerModel::createSessionForCurrentGame(int computerIndex)
{
    const HostRecordLease lease =
        leaseRow(m_ComputerManager, computerAt(computerIndex, "createSessionForCurrentGame"));
    if (!lease.isValid()) {
        return nullptr;
    }
    NvApp running;
    bool found = false;
    {
        QReadLocker locker(&lease.computer()->lock);
        // Only the app whose id matches the host's current game; with nothing running or the app
        // missing from the list, no session is made.
        for (const NvApp& app : std::as_const(lease.computer()->appList)) {
            if (app.id == lease.computer()->currentGameId) {
                running = app;
                found = true;
                break;
            }
        }
    }
    return found ? new Session(lease.computer(), running) : nullptr;
}

QVariantList ComputerModel::getConnectionAddressesForComputer(int computerIndex)
{
    const HostRecordLease lease =
        leaseRow(m_ComputerManager, computerAt(computerIndex, "getConnectionAddressesForComputer"));
    return lease.isValid() ? connectionAddressList(lease.computer()) : QVariantList();
}

bool ComputerModel::hasMultipleConnectionAddresses(int computerIndex)
{
    const HostRecordLease lease =
        leaseRow(m_ComputerManager, computerAt(computerIndex, "hasMultipleConnectionAddresses"));
    return lease.isValid() && ::hasMultipleConnectionAddresses(lease.computer());
}

bool ComputerModel::setActiveAddressForComputer(int computerIndex, QString address, int port)
{
    const HostRecordLease lease =
        leaseRow(m_ComputerManager, computerAt(computerIndex, "setActiveAddressForComputer"));
    if (!lease.isValid()) {
        return false;
    }
    switch (pinConnectionAddress(lease.computer(), address, port)) {
    case AddressChoice::InvalidInput:
        qWarning() << "Invalid address for setActiveAddressForComputer:" << address << port;
        return false;
    case AddressChoice::UnknownAddress:
        qWarning().noquote() << "Address is not a known address:"
                             << NvEndpoint(address, static_cast<quint16>(port)).toString();
        return false;
    case AddressChoice::Pinned: break;
    }
    // No roles given, so the whole row counts as changed.
    emit dataChanged(index(computerIndex), index(computerIndex));
    return true;
}

bool ComputerModel::resetToAutomaticAddressForComputer(int computerIndex)
{
    const HostRecordLease lease = leaseRow(
        m_ComputerManager, computerAt(computerIndex, "resetToAutomaticAddressForComputer"));
    // The record is reset only with a valid lease; a failed reset sends no dataChanged.
    if (!lease.isValid() || !lease.computer()->resetToAutomaticAddress()) {
        return false;
    }
    emit dataChanged(index(computerIndex), index(computerIndex));
    return true;
}

void ComputerModel::handleComputerStateChanged(NvComputer* computer)
{
    // A host whose deletion has begun is no row any more; its record may be gone.
    if (m_ComputerManager == nullptr || !m_ComputerManager->isKnownComputer(computer)) {
        return;
    }
    const QList<NvComputer*> current = m_ComputerManager->computerList();
    // Same pointers in the same order means only this host's fields changed. Example: a rename
    // that moves a host from row 2 to row 0 makes the lists differ, and the model resets.
    if (current == m_Computers) {
        const int row = static_cast<int>(m_Computers.indexOf(computer));
        if (row >= 0) {
            emit dataChanged(index(row), index(row));
        }
        return;
    }
    beginResetModel();
    m_Computers = current;
    endResetModel();
}

void ComputerModel::handlePairingCompleted(NvComputer*, QString error)
{
    // An empty error becomes a null QVariant, meaning success; otherwise the message is passed on.
    emit pairingCompleted(error.isEmpty() ? QVariant() : QVariant(error));
}
