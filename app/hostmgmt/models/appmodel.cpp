/*
 * Keeps one host's apps for the app page. initialize picks the host from the manager's list, shows
 * the cached apps and asks the manager for a fresh list; after that the manager's
 * computerStateChanged drives updateAppList and updateRunningMarks. m_AllApps holds every app the
 * host reported, and m_VisibleApps holds the rows shown after the hidden filter. Each access to
 * the host record first takes a lease from the manager and then the record's lock, so a host whose
 * deletion has begun is answered from the model's own copies or not at all. Flag edits go into the
 * record and are then handed to the manager.
 */
#include "hostmgmt/models/appmodel.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/models/connectionaddresses.h"
#include "streaming/session/session.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// The virtual display the host makes for the stream, as the display chooser names it.
const QString kVirtualDisplayChoice = QStringLiteral("vdd");

}  // namespace

AppModel::AppModel(QObject* parent) : QAbstractListModel(parent)
{
    // Covers load asynchronously; each finished load becomes a dataChanged on the matching row
    // through handleBoxArtLoaded.
    connect(&m_BoxArtManager, &BoxArtManager::boxArtLoadComplete, this,
            &AppModel::handleBoxArtLoaded);
}

HostRecordLease AppModel::leaseHost() const
{
    // Until initialize succeeds both pointers are null, so every method that takes a lease returns
    // its empty answer.
    if (m_ComputerManager == nullptr || m_Computer == nullptr) {
        return HostRecordLease(nullptr);
    }
    return m_ComputerManager->leaseKnownComputer(m_Computer);
}

void AppModel::initialize(ComputerManager* computerManager, int computerIndex, bool showHiddenGames)
{
    if (computerManager == nullptr) {
        qWarning() << "AppModel initialised without a host manager";
        return;
    }
    const QList<NvComputer*> computers = computerManager->computerList();
    // An index that does not match the manager's current list leaves the model uninitialised: no
    // connection, no host, zero rows.
    if (computerIndex < 0 || computerIndex >= computers.size()) {
        qWarning() << "Invalid computer index for AppModel::initialize:" << computerIndex;
        return;
    }
    m_ComputerManager = computerManager;
    connect(computerManager, &ComputerManager::computerStateChanged, this,
            &AppModel::handleComputerStateChanged);
    m_Computer = computers[computerIndex];
    m_ShowHiddenGames = showHiddenGames;

    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return;
    }
    QList<NvApp> apps;
    {
        // The list is copied under the lock so that updateAppList and the view reset run without
        // holding it.
        QReadLocker locker(&m_Computer->lock);
        m_CurrentGameId = m_Computer->currentGameId;
        apps = m_Computer->appList;
    }
    // The cached list shows at once; the host's list replaces it as soon as
    // its request is answered, not at the poll's next scheduled fetch.
    updateAppList(apps);
    computerManager->refreshAppList(m_Computer);
}

int AppModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the root has rows.
    return parent.isValid() ? 0 : static_cast<int>(m_VisibleApps.size());
}

QHash<int, QByteArray> AppModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {RunningRole, "running"},
        {BoxArtRole, "boxart"},
        {HiddenRole, "hidden"},
        {AppIdRole, "appid"},
        {DirectLaunchRole, "directLaunch"},
        {AppCollectorGameRole, "appCollectorGame"},
    };
}

QVariant AppModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_VisibleApps.size()) {
        return QVariant();
    }
    const NvApp& app = m_VisibleApps[index.row()];
    switch (role) {
    case NameRole: return app.name;
    case RunningRole: {
        // A host whose deletion has begun answers from what the model last saw.
        const HostRecordLease lease = leaseHost();
        if (!lease.isValid()) {
            return app.id == m_CurrentGameId;
        }
        QReadLocker locker(&m_Computer->lock);
        return app.id == m_Computer->currentGameId;
    }
    case BoxArtRole: {
        const HostRecordLease lease = leaseHost();
        if (!lease.isValid()) {
            // Without a valid lease no cover is looked up and the placeholder is shown.
            return BoxArtManager::placeholderUrl();
        }
        // lookupBoxArt is not const, so const data() casts away constness to call it on the
        // model's own manager.
        return const_cast<BoxArtManager&>(m_BoxArtManager).lookupBoxArt(m_Computer, app);
    }
    case HiddenRole: return app.hidden;
    case AppIdRole: return app.id;
    case DirectLaunchRole: return app.directLaunch;
    case AppCollectorGameRole: return app.appCollectorGame;
    default: return QVariant();
    }
}

void AppModel::updateAppList(const QList<NvApp>& list)
{
    // The full list is kept, hidden apps included, for getRunningAppName and for the change check
    // in handleComputerStateChanged.
    m_AllApps = list;

    QList<NvApp> visible;
    for (const NvApp& app : list) {
        bool take = m_ShowHiddenGames || !app.hidden;
        // An app the user has just hidden stays until the page is made anew.
        if (!take) {
            // Example: hidden games not shown, the user hides app 5 from the page. The record
            // changes, the manager notifies, and app 5 now has hidden set, but it is found in
            // m_VisibleApps, so it keeps its row and its HiddenRole turns true.
            for (const NvApp& shown : std::as_const(m_VisibleApps)) {
                if (shown.id == app.id) {
                    take = true;
                    break;
                }
            }
        }
        if (take) {
            visible.append(app);
        }
    }

    // A list equal element by element to the current one resets no view, so a poll that brings the
    // same apps leaves the rows alone.
    if (visible != m_VisibleApps) {
        beginResetModel();
        m_VisibleApps = visible;
        endResetModel();
    }
}

int AppModel::rowOfApp(int appId) const
{
    // Returns -1 when the app has no visible row, because it is hidden or absent.
    for (qsizetype row = 0; row < m_VisibleApps.size(); row++) {
        if (m_VisibleApps[row].id == appId) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void AppModel::updateRunningMarks(int newGameId)
{
    // Example: app 7 running, then app 12 starts. Row of 12 gets a dataChanged, then row of 7. An
    // old id of 0 means nothing was running, so there is no row to unmark.
    const int oldGameId = m_CurrentGameId;
    const int newRow = rowOfApp(newGameId);
    if (newRow >= 0) {
        emit dataChanged(index(newRow), index(newRow), {RunningRole});
    }
    const int oldRow = oldGameId != 0 ? rowOfApp(oldGameId) : -1;
    if (oldRow >= 0) {
        emit dataChanged(index(oldRow), index(oldRow), {RunningRole});
    }
    m_CurrentGameId = newGameId;
}

void AppModel::handleComputerStateChanged(NvComputer* computer)
{
    // The manager signals for every host; changes to other hosts are ignored here.
    if (computer == nullptr || computer != m_Computer) {
        return;
    }
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return;
    }
    NvComputer::HostState state;
    NvComputer::PairStatus pairState;
    QList<NvApp> apps;
    int currentGameId;
    {
        // All four fields are read under one lock, so they describe the same moment of the record.
        QReadLocker locker(&m_Computer->lock);
        state = m_Computer->state;
        pairState = m_Computer->pairState;
        apps = m_Computer->appList;
        currentGameId = m_Computer->currentGameId;
    }

    // Unknown is no loss: a host just loaded has not been polled yet.
    if (state == NvComputer::HostState::Offline || pairState == NvComputer::PairStatus::NotPaired) {
        // The model keeps its rows; it only signals the loss.
        emit computerLost();
        return;
    }
    // Comparing first skips the filtering pass when the host's list is unchanged.
    if (apps != m_AllApps) {
        updateAppList(apps);
    }
    if (currentGameId != m_CurrentGameId) {
        updateRunningMarks(currentGameId);
    }
}

void AppModel::handleBoxArtLoaded(NvComputer*, NvApp app, QUrl)
{
    // The row is found by value through NvApp's equality; a cover for an app with no visible row
    // only logs a warning.
    const qsizetype row = m_VisibleApps.indexOf(app);
    if (row < 0) {
        qWarning() << "App not found for box art callback:" << app.name;
        return;
    }
    emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)), {BoxArtRole});
}

std::optional<int> AppModel::appIdAt(int appIndex, const char* method) const
{
    if (appIndex < 0 || appIndex >= m_VisibleApps.size()) {
        qWarning().noquote()
            << QStringLiteral("Invalid app index for %1:").arg(QLatin1String(method)) << appIndex;
        return std::nullopt;
    }
    return m_VisibleApps[appIndex].id;
}

Session* AppModel::createSessionForApp(int appIndex, QString displayId)
{
    // The id is not needed here; the call only checks the index and logs a warning.
    if (!appIdAt(appIndex, "createSessionForApp")) {
        return nullptr;
    }
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        qWarning() << "No session for an app of a host that is no longer known";
        return nullptr;
    }
    // Compared exactly: only this text asks for a virtual display.
    if (displayId == kVirtualDisplayChoice) {
        // The virtual-display choice: no display id, with the virtual-display argument true.
        return new Session(m_Computer, m_VisibleApps[appIndex], nullptr, QString(), true);
    }
    if (displayId.isEmpty()) {
        // No choice made: no display id, and std::nullopt instead of a virtual-display setting.
        return new Session(m_Computer, m_VisibleApps[appIndex], nullptr, QString(), std::nullopt);
    }
    // Any other text is taken as a host display id, with the virtual-display argument false.
    return new Session(m_Computer, m_VisibleApps[appIndex], nullptr, displayId, false);
}

Session* AppModel::createSessionForApp(int appIndex)
{
    return createSessionForApp(appIndex, QString());
}

QVariantList AppModel::getDisplayList()
{
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return {};
    }
    {
        QReadLocker locker(&m_Computer->lock);
        // A host with no active address gets no request and yields an empty list.
        if (m_Computer->activeAddress.host.isEmpty()) {
            return {};
        }
    }
    // The list is returned from the call itself, so this waits for the host's answer up to the
    // environment's displayListTimeoutMs; the record's lock was released before this point.
    NvHTTP http(m_Computer);
    return http.getDisplays(m_ComputerManager->environment().displayListTimeoutMs);
}

int AppModel::getDirectLaunchAppIndex()
{
    // The first visible row with the flag; setAppDirectLaunch keeps at most one per host.
    for (qsizetype row = 0; row < m_VisibleApps.size(); row++) {
        if (m_VisibleApps[row].directLaunch) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int AppModel::getRunningAppId()
{
    // The model's own copy, updated by state changes and forceSyncCurrentGame; 0 means nothing
    // running.
    return m_CurrentGameId;
}

QString AppModel::getRunningAppName()
{
    if (m_CurrentGameId == 0) {
        return QString();
    }
    // Searches every app, not only the visible rows, so a running app that is hidden still has a
    // name.
    for (const NvApp& app : std::as_const(m_AllApps)) {
        if (app.id == m_CurrentGameId) {
            return app.name;
        }
    }
    return QString();
}

void AppModel::quitRunningApp()
{
    if (m_ComputerManager == nullptr) {
        qWarning() << "Quit requested before the app model was initialised";
        return;
    }
    // The manager refuses a host it no longer knows and says so.
    m_ComputerManager->requestQuit(m_Computer);
}

void AppModel::setAppHidden(int appIndex, bool hidden)
{
    const std::optional<int> appId = appIdAt(appIndex, "setAppHidden");
    // A bad index gives an invalid lease without asking the manager, so the single check below
    // covers both failures.
    const HostRecordLease lease = appId ? leaseHost() : HostRecordLease(nullptr);
    if (!lease.isValid()) {
        return;
    }
    {
        QWriteLocker locker(&m_Computer->lock);
        // Only the record changes here; the visible row follows through the manager's notification
        // coming back to handleComputerStateChanged.
        for (NvApp& app : m_Computer->appList) {
            if (app.id == *appId) {
                app.hidden = hidden;
                break;
            }
        }
    }
    // Every page takes the change over from the manager, which also saves it.
    m_ComputerManager->handleComputerStateChanged(m_Computer);
}

void AppModel::setAppDirectLaunch(int appIndex, bool directLaunch)
{
    const std::optional<int> appId = appIdAt(appIndex, "setAppDirectLaunch");
    const HostRecordLease lease = appId ? leaseHost() : HostRecordLease(nullptr);
    if (!lease.isValid()) {
        return;
    }
    {
        QWriteLocker locker(&m_Computer->lock);
        if (directLaunch) {
            // At most one app of a host starts directly.
            for (NvApp& app : m_Computer->appList) {
                // Example: apps 3, 5 and 9, choose 5: app 5 is set and 3 and 9 are cleared in one
                // pass.
                app.directLaunch = app.id == *appId;
            }
        }
        else {
            // Clearing touches only the chosen app; the others already had the flag off.
            for (NvApp& app : m_Computer->appList) {
                if (app.id == *appId) {
                    app.directLaunch = false;
                    break;
                }
            }
        }
    }
    m_ComputerManager->handleComputerStateChanged(m_Computer);
}

QVariantList AppModel::getConnectionAddresses()
{
    const HostRecordLease lease = leaseHost();
    return lease.isValid() ? connectionAddressList(m_Computer) : QVariantList();
}

bool AppModel::hasMultipleConnectionAddresses()
{
    const HostRecordLease lease = leaseHost();
    // The global qualifier calls the free function of the same name, not this member.
    return lease.isValid() && ::hasMultipleConnectionAddresses(m_Computer);
}

bool AppModel::setActiveAddress(QString address, int port)
{
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return false;
    }
    switch (pinConnectionAddress(m_Computer, address, port)) {
    case AddressChoice::Pinned:
        // No role shows the address, so no row changes.
        return true;
    case AddressChoice::UnknownAddress:
        qWarning().noquote() << "Address is not a known address:"
                             << NvEndpoint(address, static_cast<quint16>(port)).toString();
        return false;
    // Bad input falls to the final false without a log line here.
    case AddressChoice::InvalidInput: break;
    }
    return false;
}

bool AppModel::resetToAutomaticAddress()
{
    const HostRecordLease lease = leaseHost();
    // The record's own reset decides the result; no dataChanged is sent because no role shows the
    // address.
    return lease.isValid() && m_Computer->resetToAutomaticAddress();
}

QVariantMap AppModel::getActiveAddressInfo()
{
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return {};
    }
    // Taken as one snapshot, so the type label describes the same active endpoint whose host and
    // port are returned.
    const KnownHostAddresses known = KnownHostAddresses::of(*m_Computer);
    const NvEndpoint& active = known.active;
    return {
        {QStringLiteral("address"), active.host},
        {QStringLiteral("port"), static_cast<int>(active.port)},
        {QStringLiteral("display"), active.toString()},
        {QStringLiteral("type"), known.typeLabel(active)},
    };
}

void AppModel::forceSyncCurrentGame()
{
    const HostRecordLease lease = leaseHost();
    if (!lease.isValid()) {
        return;
    }
    int currentGameId;
    {
        QReadLocker locker(&m_Computer->lock);
        currentGameId = m_Computer->currentGameId;
    }
    // Same step as the end of handleComputerStateChanged, without touching the app list, for a
    // page that wants the mark now.
    if (currentGameId != m_CurrentGameId) {
        updateRunningMarks(currentGameId);
    }
}
