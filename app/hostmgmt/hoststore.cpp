#include "hostmgmt/hoststore.h"

#include "settings/settingsstore.h"

#include <QDebug>
#include <QReadLocker>
#include <QSet>
#include <QSettings>
#include <QStringList>

namespace {

const char kHostsArray[] = "hosts";
const char kHostsBackupArray[] = "hostsbackup";

// Every store there is, for stopAllFlushing().
QMutex g_StoresLock;
QSet<HostStore*> g_Stores;

}  // namespace

HostStore::HostStore()
{
    QMutexLocker locker(&g_StoresLock);
    g_Stores.insert(this);
}

HostStore::HostStore(QString iniFile) : m_IniFile(std::move(iniFile))
{
    QMutexLocker locker(&g_StoresLock);
    g_Stores.insert(this);
}

HostStore::~HostStore()
{
    {
        QMutexLocker locker(&g_StoresLock);
        g_Stores.remove(this);
    }
    stopFlushing();
}

std::unique_ptr<QSettings> HostStore::openSettings() const
{
    if (m_IniFile.isEmpty()) {
        return std::make_unique<QSettings>();
    }
    return std::make_unique<QSettings>(m_IniFile, QSettings::IniFormat);
}

bool HostStore::persistedFieldsEqual(const NvComputer& a, const NvComputer& b)
{
    return a.name == b.name && a.hasCustomName == b.hasCustomName && a.uuid == b.uuid &&
           a.macAddress == b.macAddress && a.localAddress == b.localAddress &&
           a.remoteAddress == b.remoteAddress && a.ipv6Address == b.ipv6Address &&
           a.manualAddress == b.manualAddress && a.serverCert == b.serverCert &&
           a.nvidiaSoftware == b.nvidiaSoftware && a.appList == b.appList;
}

namespace {

// How many records of the array to read. A file cut before the array's size
// line still holds the records above it: they are read, and the cut is damage.
int recordsToRead(QSettings& settings, const char* array, SettingsStore::StoreDamage& damage)
{
    const QString name = QString::fromLatin1(array);
    bool sizeReadable = false;
    settings.value(name + QStringLiteral("/size")).toInt(&sizeReadable);
    const int present = SettingsStore::entriesPresent(settings, name);
    const int declared = SettingsStore::beginReadArray(settings, name);
    if (!sizeReadable && present > 0) {
        damage.add(QT_TRANSLATE_NOOP("SettingsStore", "was cut inside its host list"));
        return present;
    }
    return declared;
}

}  // namespace

namespace {

// The usable records of one array, in stored order, one per uuid; what makes
// the array damaged is added to damage.
std::vector<std::unique_ptr<NvComputer>> readHostArray(QSettings& settings, const char* array,
                                                       SettingsStore::StoreDamage& damage)
{
    std::vector<std::unique_ptr<NvComputer>> hosts;
    QSet<QString> uuids;
    const int count = recordsToRead(settings, array, damage);
    for (int i = 0; i < count; i++) {
        settings.setArrayIndex(i);
        auto computer = std::make_unique<NvComputer>(settings);
        if (computer->uuid.isEmpty()) {
            // Nothing can match it to a host: it would only block the address it names.
            qWarning() << "Dropping a stored host without a uuid:" << computer->name;
            damage.add(
                QT_TRANSLATE_NOOP("SettingsStore",
                                  "held the host \"%1\" without a uuid, which no host can be "
                                  "matched to; it was left out, pair that host again"),
                computer->name);
            continue;
        }
        if (uuids.contains(computer->uuid)) {
            // One record per uuid: a store edited by hand may repeat one.
            qWarning() << "Ignoring a second stored host with uuid" << computer->uuid;
            damage.add(QT_TRANSLATE_NOOP("SettingsStore",
                                         "held a second host with uuid %1; it was left out"),
                       computer->uuid);
            continue;
        }
        if (computer->serverCert.isNull() &&
            !settings.value(QStringLiteral("srvcert")).toByteArray().isEmpty()) {
            damage.add(QT_TRANSLATE_NOOP("SettingsStore",
                                         "held an unreadable certificate of the host \"%1\"; pair "
                                         "that host again"),
                       computer->name);
        }
        uuids.insert(computer->uuid);
        hosts.push_back(std::move(computer));
    }
    settings.endArray();
    return hosts;
}

// A backup left by an interrupted save is the newer list, but only the list
// it backs up has what a damaged backup lost: a save never drops a pinned
// certificate, so a host pinned in "hosts" keeps its pin, and while the
// backup shows any damage, the hosts it lacks are kept as well.
void completeBackup(std::vector<std::unique_ptr<NvComputer>>& backup,
                    std::vector<std::unique_ptr<NvComputer>> listed,
                    SettingsStore::StoreDamage& damage)
{
    QHash<QString, NvComputer*> byUuid;
    for (const auto& computer : backup) {
        byUuid.insert(computer->uuid, computer.get());
    }
    for (const auto& computer : listed) {
        NvComputer* backedUp = byUuid.value(computer->uuid);
        if (backedUp != nullptr && backedUp->serverCert.isNull() &&
            !computer->serverCert.isNull()) {
            qWarning() << "The backup of the host list lost the certificate of" << computer->name
                       << "; it is kept from the list";
            damage.add(
                QT_TRANSLATE_NOOP("SettingsStore",
                                  "held a damaged backup of the host list that lost the "
                                  "certificate of the host \"%1\"; it was kept from the list"),
                computer->name);
            backedUp->serverCert = computer->serverCert;
        }
    }
    if (damage.isEmpty()) {
        return;
    }
    for (auto& computer : listed) {
        if (!byUuid.contains(computer->uuid)) {
            qWarning() << "The damaged backup of the host list lacks" << computer->name
                       << "; it is kept from the list";
            backup.push_back(std::move(computer));
        }
    }
}

}  // namespace

std::vector<std::unique_ptr<NvComputer>> HostStore::load()
{
    SettingsStore::StoreDamage damage;
    const std::unique_ptr<QSettings> settings = openSettings();
    if (!SettingsStore::parsedCleanly(*settings)) {
        damage.add(QT_TRANSLATE_NOOP("SettingsStore", "could not be read completely"));
    }
    std::vector<std::unique_ptr<NvComputer>> loaded =
        readHostArray(*settings, kHostsBackupArray, damage);
    if (loaded.empty()) {
        loaded = readHostArray(*settings, kHostsArray, damage);
    }
    else {
        // What is wrong with the list the backup replaces is not told: it is
        // written over, and only what it adds to the backup counts.
        SettingsStore::StoreDamage replacedListDamage;
        completeBackup(loaded, readHostArray(*settings, kHostsArray, replacedListDamage), damage);
    }
    if (!damage.isEmpty()) {
        // Kept as it is before the repaired list is written over it.
        SettingsStore::keepStoreCopy(*settings, damage);
    }

    QHash<QString, NvComputer> saved;
    for (const auto& computer : loaded) {
        saved.insert(computer->uuid, *computer);
    }
    QMutexLocker locker(&m_FlushMutex);
    m_SavedHosts = std::move(saved);
    m_RepairPending = !damage.isEmpty();
    return loaded;
}

void HostStore::startFlushing(KnownHosts knownHosts)
{
    stopFlushing();
    m_KnownHosts = std::move(knownHosts);
    {
        QMutexLocker locker(&m_FlushMutex);
        m_FlushPending = m_FlushPending || m_RepairPending;
        m_RepairPending = false;
    }
    m_FlushThread.reset(QThread::create([this] { runFlushLoop(); }));
    m_FlushThread->setObjectName(QStringLiteral("CM Delayed Flush Thread"));
    m_FlushThread->start();
}

void HostStore::stopAllFlushing()
{
    QList<HostStore*> stores;
    {
        QMutexLocker locker(&g_StoresLock);
        stores = g_Stores.values();
    }
    for (HostStore* store : std::as_const(stores)) {
        store->stopFlushing();
    }
}

bool HostStore::isWritable() const
{
    return openSettings()->isWritable();
}

QString HostStore::location() const
{
    return openSettings()->fileName();
}

void HostStore::stopFlushing()
{
    if (m_FlushThread == nullptr) {
        return;
    }
    {
        QMutexLocker locker(&m_FlushMutex);
        m_FlushThread->requestInterruption();
        m_FlushCondition.wakeAll();
    }
    m_FlushThread->wait();
    m_FlushThread.reset();
    // The hosts it visits may go once flushing has stopped.
    m_KnownHosts = nullptr;
}

void HostStore::runFlushLoop()
{
    QThread* thread = QThread::currentThread();
    for (;;) {
        m_FlushMutex.lock();
        while (!m_FlushPending && !thread->isInterruptionRequested()) {
            m_FlushCondition.wait(&m_FlushMutex);
        }
        if (!m_FlushPending) {
            m_FlushMutex.unlock();
            return;
        }
        m_FlushPending = false;
        m_SavedHosts.clear();
        m_KnownHosts([this](NvComputer& computer) {
            QReadLocker recordLocker(&computer.lock);
            m_SavedHosts.insert(computer.uuid, computer);
        });
        m_FlushMutex.unlock();

        saveNow();
    }
}

bool HostStore::saveNow()
{
    if (!m_KnownHosts) {
        qWarning() << "The host list is not written: no hosts are attached to the store";
        return false;
    }
    const std::unique_ptr<QSettings> settings = openSettings();
    SettingsStore::keepUnreadableStore(*settings);
    // The backup (without app lists) stands until the full list is
    // written, so that an interrupted save never loses a host.
    writeHostArray(*settings, kHostsBackupArray, false);
    writeHostArray(*settings, kHostsArray, true);
    settings->remove(kHostsBackupArray);
    const bool saved = SettingsStore::commit(*settings, "the host list");
    m_SavesWritten++;
    return saved;
}

void HostStore::writeHostArray(QSettings& settings, const char* array, bool withApps)
{
    // Removed first, so that no element of a longer earlier list survives.
    settings.remove(QString::fromLatin1(array));
    settings.beginWriteArray(QString::fromLatin1(array));
    int index = 0;
    m_KnownHosts([&](NvComputer& computer) {
        settings.setArrayIndex(index++);
        computer.saveTo(settings, withApps);
    });
    settings.endArray();
}

void HostStore::saveIfChanged(NvComputer* computer)
{
    bool unchanged;
    {
        QMutexLocker locker(&m_FlushMutex);
        QReadLocker recordLocker(&computer->lock);
        // A host never saved compares against an empty record: always changed.
        const auto saved = m_SavedHosts.constFind(computer->uuid);
        unchanged = saved != m_SavedHosts.constEnd() && persistedFieldsEqual(*computer, *saved);
    }
    if (!unchanged) {
        scheduleSave();
    }
}

void HostStore::scheduleSave()
{
    QMutexLocker locker(&m_FlushMutex);
    m_FlushPending = true;
    m_FlushCondition.wakeOne();
}
