// The host registry without any host on the network: loading ("hostsbackup"
// wins) and saving only persisted changes, checked in the store's INI file;
// the sorted list, the typed-address rules, uuid checks and the choice among
// a discovered host's addresses.
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hostdiscovery.h"
#include "hostmgmt/hoststore.h"
#include "hostmgmt/hosttasks.h"
#include "hostmgmt/hostuuid.h"
#include "hostmgmttest.h"
#include "hostrecords.h"
#include "logcapture.h"
#include "pseudotranslation.h"
#include "settings/settingsstore.h"
#include "testfiles.h"

#include <QDir>
#include <QMutex>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QWriteLocker>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A certificate to pin; any valid one will do.
QSslCertificate someCertificate()
{
    // The static is built once, so every host and every comparison uses the same certificate: the
    // client identity's own.
    static const QSslCertificate cert = [] {
        ClientIdentityStore* identity = ClientIdentityStore::instance();
        return identity->sslCertificate();
    }();
    return cert;
}

// Every field that the round-trip test compares is filled with a value that differs from a
// default: a custom name, four endpoints, a pinned certificate and two apps.
NvComputer makeHost(const QString& uuid, const QString& name)
{
    NvComputer host;
    host.uuid = uuid;
    host.name = name;
    host.hasCustomName = true;
    host.macAddress = QByteArray::fromHex("001a2b3c4d5e");
    host.localAddress = NvEndpoint(QStringLiteral("192.168.1.20"), 47989);
    host.remoteAddress = NvEndpoint(QStringLiteral("203.0.113.7"), 47990);
    host.ipv6Address = NvEndpoint(QStringLiteral("2001:db8::20"), 47989);
    host.manualAddress = NvEndpoint(QStringLiteral("pc.example"), 48000);
    host.serverCert = someCertificate();
    host.nvidiaSoftware = true;
    host.appList = {makeApp(1, QStringLiteral("Desktop"), false, false, false, true),
                    makeApp(7, QStringLiteral("Racer"), true, true, true, false)};
    return host;
}

// The group is removed first, so a shorter list leaves no stale indexed keys behind. Each host
// writes itself at its index; backup lists are written without apps.
void writeArray(const QString& file, const char* array, const QList<NvComputer>& hosts, bool withApps)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.remove(QString::fromLatin1(array));
    settings.beginWriteArray(QString::fromLatin1(array));
    for (int i = 0; i < hosts.size(); i++) {
        settings.setArrayIndex(i);
        hosts[i].saveTo(settings, withApps);
    }
    settings.endArray();
}

// Uuids come back in file order, so order checks work on what was stored.
QStringList storedUuids(const QString& file, const char* array)
{
    QSettings settings(file, QSettings::IniFormat);
    QStringList uuids;
    const int count = settings.beginReadArray(QString::fromLatin1(array));
    for (int i = 0; i < count; i++) {
        settings.setArrayIndex(i);
        uuids << settings.value(QStringLiteral("uuid")).toString();
    }
    settings.endArray();
    return uuids;
}

// Each test has a store of its own, an INI file that starts empty.
class HostRegistryTest : public ::testing::Test
{
protected:
    std::unique_ptr<ComputerManager> makeManager()
    {
        // Every manager in a test loads from and saves to m_Services' store file.
        return std::make_unique<ComputerManager>(nullptr, m_Services.environment());
    }

    void writeArray(const char* array, const QList<NvComputer>& hosts, bool withApps)
    {
        ::writeArray(m_Services.storeFile(), array, hosts, withApps);
    }

    QStringList storedUuids(const char* array) { return ::storedUuids(m_Services.storeFile(), array); }

    // A key that only survives while nobody rewrites the host list.
    void plantMarker()
    {
        QSettings settings(m_Services.storeFile(), QSettings::IniFormat);
        // QSettings numbers array elements from 1, so this is a key in the first host's group. Any
        // rewrite of the array removes the group, and the marker with it.
        settings.setValue(QStringLiteral("hosts/1/marker"), true);
    }

    bool markerSurvived()
    {
        QSettings settings(m_Services.storeFile(), QSettings::IniFormat);
        return settings.contains(QStringLiteral("hosts/1/marker"));
    }

    OfflineServices m_Services;
};

TEST_F(HostRegistryTest, EveryPersistedFieldRoundTripsThroughTheStore)
{
    const NvComputer original = makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"));
    writeArray("hosts", {original}, true);

    {
        auto manager = makeManager();
        ASSERT_EQ(manager->computerList().size(), 1);
        // A save writes the list again from the loaded record.
        manager->scheduleSave();
    }
    {
        QSettings settings(m_Services.storeFile(), QSettings::IniFormat);
        EXPECT_TRUE(settings.childGroups().contains(QStringLiteral("hosts")));
        // After a completed save, no backup group is left.
        EXPECT_FALSE(settings.childGroups().contains(QStringLiteral("hostsbackup")));
    }

    auto manager = makeManager();
    const QList<NvComputer*> hosts = manager->computerList();
    ASSERT_EQ(hosts.size(), 1);
    const NvComputer& loaded = *hosts[0];
    EXPECT_EQ(loaded.uuid, original.uuid);
    EXPECT_EQ(loaded.name, original.name);
    EXPECT_EQ(loaded.hasCustomName, original.hasCustomName);
    EXPECT_EQ(loaded.macAddress, original.macAddress);
    EXPECT_EQ(loaded.localAddress, original.localAddress);
    EXPECT_EQ(loaded.remoteAddress, original.remoteAddress);
    EXPECT_EQ(loaded.ipv6Address, original.ipv6Address);
    EXPECT_EQ(loaded.manualAddress, original.manualAddress);
    EXPECT_EQ(loaded.serverCert, original.serverCert);
    EXPECT_EQ(loaded.nvidiaSoftware, original.nvidiaSoftware);
    EXPECT_EQ(loaded.appList, original.appList);
    // Loaded records carry no state.
    EXPECT_EQ(loaded.state, NvComputer::HostState::Unknown);
    EXPECT_EQ(loaded.pairState, NvComputer::PairStatus::Unknown);
}

TEST_F(HostRegistryTest, LeftoverBackupWinsAndAnEmptyBackupFallsBackToHosts)
{
    writeArray("hosts", {makeHost(QStringLiteral("aa-01"), QStringLiteral("Old"))}, true);
    // A backup left in the store is taken over the main list. It is written without app lists.
    writeArray("hostsbackup",
               {makeHost(QStringLiteral("bb-02"), QStringLiteral("New One")),
                makeHost(QStringLiteral("cc-03"), QStringLiteral("New Two"))},
               false);
    {
        auto manager = makeManager();
        const QList<NvComputer*> hosts = manager->computerList();
        ASSERT_EQ(hosts.size(), 2);
        EXPECT_EQ(hosts[0]->uuid, QStringLiteral("bb-02"));
        // The backup has no app lists.
        EXPECT_TRUE(hosts[0]->appList.isEmpty());
    }

    // An empty backup array is ignored and the main list loads.
    writeArray("hostsbackup", {}, false);
    auto manager = makeManager();
    const QList<NvComputer*> hosts = manager->computerList();
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0]->uuid, QStringLiteral("aa-01"));
}

// What the store tells the user, collected for the test's whole run.
class UserNotices
{
public:
    UserNotices()
    {
        // The sink and texts() take the same lock, so a read never sees a half-done append. The
        // destructor removes the sink before this object dies.
        SettingsStore::setUserNoticeSink([this](const QString& text) {
            QMutexLocker locker(&m_Lock);
            m_Texts << text;
        });
    }
    ~UserNotices() { SettingsStore::setUserNoticeSink(nullptr); }

    QStringList texts() const
    {
        QMutexLocker locker(&m_Lock);
        return m_Texts;
    }

private:
    mutable QMutex m_Lock;
    QStringList m_Texts;
};

// A damaged store is kept as it was (once per distinct damaged content, by
// any run), the user is told once where the copy is, and the list is written
// again from what could be read.
TEST_F(HostRegistryTest, DamagedStoreIsKeptOnceReportedOnceAndRepaired)
{
    // loadedUuids is the sorted list of uuids the manager must load.
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;
        QStringList loadedUuids;
        // A piece of the text the user is told, beside the two paths.
        QString told;
        // The store also holds a backup of the same list, as an interrupted
        // save leaves it; the damage is done to the backup.
        bool withBackup = false;
    };
    // The backup's group of the file, changed by edit.
    const auto inBackup = [](const QByteArray& intact, const std::function<QByteArray(QByteArray)>& edit) {
        // Only the [hostsbackup] group is edited, up to the next group header or the end of the
        // file. The +1 keeps the group's last newline with the group. The backup group must exist
        // in the file.
        const qsizetype start = intact.indexOf("[hostsbackup]");
        qsizetype end = intact.indexOf("\n[", start + 1);
        end = end < 0 ? intact.size() : end + 1;
        return intact.left(start) + edit(intact.mid(start, end - start)) + intact.mid(end);
    };
    // A key's whole line of the backup's group.
    const auto backupLine = [](const QByteArray& group, const QByteArray& key) {
        // The +1 skips the newline that was searched for. The returned line runs from the key to
        // its own newline, and the key must be in the group.
        const qsizetype start = group.indexOf("\n" + key + "=") + 1;
        return group.mid(start, group.indexOf('\n', start) - start + 1);
    };
    const Case cases[] = {
        {"cut inside the host list, before the second host's uuid and the size",
         [](const QByteArray& intact) { return intact.left(intact.indexOf("2\\uuid=") + 3); },
         {QStringLiteral("aa-01")},
         QStringLiteral("held the host \"Attic\" without a uuid")},
        {"NUL bytes in a host's name",
         [](const QByteArray& intact) {
             QByteArray damaged = intact;
             // "2\hostname=" is 11 bytes, so +13 and +14 are the second and third letters of
             // "Attic", which become NUL bytes.
             const int at = damaged.indexOf("2\\hostname=Attic") + 13;
             damaged[at] = '\0';
             damaged[at + 1] = '\0';
             return damaged;
         },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("could not be read completely")},
        {"garbage before the host list",
         [](const QByteArray& intact) { return QByteArray("\xff\xfe[[[\n=\n\x01garbage\n") + intact; },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("could not be read completely")},
        {"a host whose uuid is empty",
         [](const QByteArray& intact) {
             QByteArray damaged = intact;
             return damaged.replace("2\\uuid=bb-02", "2\\uuid=");
         },
         {QStringLiteral("aa-01")},
         QStringLiteral("held the host \"Attic\" without a uuid")},
        // A save never drops a pinned certificate: a backup that lost one is
        // damaged, and the list it backs up still has the pin.
        {"a backup whose host lost its certificate",
         [&](const QByteArray& intact) {
             return inBackup(intact, [&](QByteArray group) {
                 return group.replace(backupLine(group, "2\\srvcert"), "2\\srvcert=@ByteArray()\n");
             });
         },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("lost the certificate of the host \"Attic\""),
         true},
        {"a backup whose host has no certificate line",
         [&](const QByteArray& intact) {
             // The line is removed entirely, not emptied.
             return inBackup(intact,
                             [&](QByteArray group) { return group.replace(backupLine(group, "1\\srvcert"), ""); });
         },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("lost the certificate of the host \"Den\""),
         true},
        {"a backup whose certificate was cut",
         [&](const QByteArray& intact) {
             // A certificate whose body was cut, so it cannot be parsed.
             return inBackup(intact, [&](QByteArray group) {
                 return group.replace(backupLine(group, "2\\srvcert"),
                                      "2\\srvcert=\"@ByteArray(-----BEGIN CERTIFICATE-----\\nMIIBcut\\n"
                                      "-----END CERTIFICATE-----\\n)\"\n");
             });
         },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("held an unreadable certificate of the host \"Attic\""),
         true},
        {"a backup cut before its second host's uuid and its size",
         [&](const QByteArray& intact) {
             // The cut backup gets a closing newline so the group that follows still starts on its
             // own line.
             return inBackup(intact,
                             [](const QByteArray& group) { return group.left(group.indexOf("2\\uuid=") + 3) + "\n"; });
         },
         {QStringLiteral("aa-01"), QStringLiteral("bb-02")},
         QStringLiteral("held the host \"Attic\" without a uuid"),
         true},
    };
    const QString store = m_Services.storeFile();
    const QDir folder = QFileInfo(store).dir();
    // Copies of damaged files are named after the store, with ".unreadable" at the end.
    const QStringList copyPattern = {QFileInfo(store).fileName() + QStringLiteral(".*.unreadable")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied so that each case starts with no store and no copies left from the
        // case before.
        for (const QString& file : folder.entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::remove(folder.filePath(file)));
        }
        const QList<NvComputer> written = {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den")),
                                           makeHost(QStringLiteral("bb-02"), QStringLiteral("Attic"))};
        writeArray("hosts", written, true);
        if (c.withBackup) {
            // The backup holds the same two hosts, without apps.
            writeArray("hostsbackup", written, false);
        }
        const QByteArray damaged = c.damage(readFile(store));
        // The damage must change the file, or the case would test nothing.
        ASSERT_NE(damaged, readFile(store));
        replaceFileSeenBefore(store, damaged);

        // The sink is installed before the manager, because loading and its notice happen at
        // construction.
        UserNotices notices;
        {
            auto manager = makeManager();
            QStringList uuids;
            for (NvComputer* host : manager->computerList()) {
                uuids << host->uuid;
                // Nothing paired is lost.
                EXPECT_EQ(host->serverCert, someCertificate()) << host->uuid.toStdString();
            }
            uuids.sort();
            EXPECT_EQ(uuids, c.loadedUuids);
        }
        QStringList copies = folder.entryList(copyPattern, QDir::Files);
        // Exactly one copy for this damage; the listing is printed if not.
        ASSERT_EQ(copies.size(), 1) << folder.entryList().join(QLatin1Char(' ')).toStdString();
        const QString copy = folder.filePath(copies[0]);
        EXPECT_EQ(readFile(copy), damaged);
        ASSERT_EQ(notices.texts().size(), 1) << notices.texts().join(QLatin1Char('\n')).toStdString();
        const QString told = notices.texts()[0];
        // The notice names the store, the copy and the reason.
        EXPECT_TRUE(told.contains(store) && told.contains(copy) && told.contains(c.told)) << told.toStdString();

        // Repaired: clean, and holding what was read.
        const QByteArray repaired = readFile(store);
        EXPECT_FALSE(repaired.contains('\0'));
        {
            QSettings settings(store, QSettings::IniFormat);
            // The repaired file parses without error.
            EXPECT_TRUE(SettingsStore::parsedCleanly(settings)) << repaired.toStdString();
        }
        QStringList stored = storedUuids("hosts");
        stored.sort();
        EXPECT_EQ(stored, c.loadedUuids);
        // The repair leaves no backup group.
        EXPECT_TRUE(storedUuids("hostsbackup").isEmpty());
        {
            QSettings settings(store, QSettings::IniFormat);
            const int count = settings.beginReadArray(QStringLiteral("hosts"));
            for (int i = 0; i < count; i++) {
                settings.setArrayIndex(i);
                // Each stored host, read back through the settings constructor, still has its pin.
                EXPECT_EQ(NvComputer(settings).serverCert, someCertificate()) << i;
            }
            settings.endArray();
        }

        // The repaired file loads with nothing to keep or tell; the same
        // damage once more (a copy put back) is not kept or told twice.
        makeManager().reset();
        // The same damaged bytes are put back. The same content must bring no new copy and no new
        // notice.
        replaceFileSeenBefore(store, damaged);
        makeManager().reset();
        EXPECT_EQ(folder.entryList(copyPattern, QDir::Files), copies);
        EXPECT_EQ(notices.texts().size(), 1) << notices.texts().join(QLatin1Char('\n')).toStdString();
    }
}

// What the user is told of a damaged store is in the interface's language
// throughout, the reasons too; only the paths and the host's name are not
// translated. The log keeps English.
TEST_F(HostRegistryTest, DamagedStoreNoticeIsTranslatedWhole)
{
    // Under the pseudo-translation, translated text is wrapped in the ⟦ ⟧ marks that the checks
    // below look for.
    const PseudoTranslation::Scoped translation;
    ASSERT_TRUE(translation.loaded());
    const QString store = m_Services.storeFile();
    writeArray("hosts",
               {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den")),
                makeHost(QStringLiteral("bb-02"), QStringLiteral("Attic"))},
               true);
    QByteArray damaged = readFile(store);
    // Two kinds of damage at once, so the notice carries two reasons.
    damaged.replace("2\\uuid=bb-02", "2\\uuid=");
    damaged.prepend("\xff\xfe[[[\n=\n\x01garbage\n");
    replaceFileSeenBefore(store, damaged);

    UserNotices notices;
    LogCapture log;
    makeManager().reset();
    ASSERT_EQ(notices.texts().size(), 1);
    const QString told = notices.texts()[0];
    const QStringList copies =
        QFileInfo(store).dir().entryList({QFileInfo(store).fileName() + QStringLiteral(".*.unreadable")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QFileInfo(store).dir().filePath(copies[0]);
    EXPECT_TRUE(told.contains(QStringLiteral("\u27e6could not be read completely\u27e7")) &&
                told.contains(QStringLiteral("\u27e6held the host \"Attic\" without a uuid")))
        << told.toStdString();
    // Once the paths and the host's name are set aside, nothing in the notice may be left
    // unmarked.
    EXPECT_EQ(PseudoTranslation::unmarkedRest(told, {store, copy, QStringLiteral("Attic")}).toStdString(), "")
        << told.toStdString();
    // The log gets the same two reasons in English, joined by "; ".
    EXPECT_TRUE(log.contains(QStringLiteral("could not be read completely; held the host \"Attic\" without a uuid")))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(HostRegistryTest, SaveWritesKnownHostsInUuidOrderAndDropsStaleElements)
{
    // Four elements are written, with uuid "cc" twice and out of order.
    writeArray("hosts",
               {makeHost(QStringLiteral("cc"), QStringLiteral("c")),
                makeHost(QStringLiteral("aa"), QStringLiteral("a")),
                makeHost(QStringLiteral("cc"), QStringLiteral("duplicate")),
                makeHost(QStringLiteral("bb"), QStringLiteral("b"))},
               true);
    {
        auto manager = makeManager();
        // The duplicate uuid gives no second record.
        EXPECT_EQ(manager->computerList().size(), 3);
        manager->scheduleSave();
    }
    // The save writes in uuid order. Rewriting the array drops the fourth element's keys.
    EXPECT_EQ(storedUuids("hosts"), (QStringList{"aa", "bb", "cc"}));
    EXPECT_TRUE(storedUuids("hostsbackup").isEmpty());
}

void changeStateOnly(ComputerManager& manager, NvComputer* host, int gameId)
{
    {
        // Only fields that are not stored change, under the write lock. The lock is released
        // before the manager is told.
        QWriteLocker locker(&host->lock);
        host->state = NvComputer::HostState::Online;
        host->pairState = NvComputer::PairStatus::Paired;
        host->currentGameId = gameId;
        host->activeAddress = NvEndpoint(QStringLiteral("192.168.1.20"), 47989);
        host->activeHttpsPort = 47984;
        host->testedAddresses = {host->activeAddress};
    }
    manager.handleComputerStateChanged(host);
}

TEST_F(HostRegistryTest, StateOnlyChangesWriteNothing)
{
    writeArray("hosts", {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"))}, true);
    plantMarker();
    {
        auto manager = makeManager();
        QSignalSpy changed(manager.get(), &ComputerManager::computerStateChanged);
        changeStateOnly(*manager, manager->computerList().first(), 7);
        // A state change is still signalled even though nothing is written.
        EXPECT_EQ(changed.size(), 1);
    }
    EXPECT_TRUE(markerSurvived());
}

TEST_F(HostRegistryTest, RenameWritesTheListOnce)
{
    writeArray("hosts", {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"))}, true);
    {
        auto manager = makeManager();
        NvComputer* host = manager->computerList().first();
        {
            QWriteLocker locker(&host->lock);
            host->name = QStringLiteral("Living Room");
            host->hasCustomName = true;
        }
        manager->handleComputerStateChanged(host);
        // The rename is a stored field, so exactly one save follows.
        ASSERT_TRUE(waitFor([&] { return manager->savesWritten() == 1; }));

        // The saved copy matches now: the same record again writes nothing.
        plantMarker();
        // Reporting the same record again, and then a state-only change, must not rewrite the
        // list, so the marker survives.
        manager->handleComputerStateChanged(host);
        changeStateOnly(*manager, host, 3);
    }
    EXPECT_TRUE(markerSurvived());

    auto manager = makeManager();
    // A new manager loads the renamed host.
    EXPECT_EQ(manager->computerList().first()->name, QStringLiteral("Living Room"));
}

TEST_F(HostRegistryTest, ChangeJustBeforeDestructionIsStillWritten)
{
    writeArray("hosts", {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"))}, true);
    {
        auto manager = makeManager();
        NvComputer* host = manager->computerList().first();
        {
            QWriteLocker locker(&host->lock);
            host->appList.append(makeApp(9, QStringLiteral("New Game"), false, false, false, false));
        }
        // The manager is destroyed right after being told, so a save still waiting runs at
        // destruction.
        manager->handleComputerStateChanged(host);
    }
    auto manager = makeManager();
    // Three apps: the two from makeHost and the one appended.
    EXPECT_EQ(manager->computerList().first()->appList.size(), 3);
}

TEST_F(HostRegistryTest, QuitCompletesOnceAtTheFirstChangeWithoutARunningGame)
{
    writeArray("hosts", {makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"))}, true);
    auto manager = makeManager();
    QSignalSpy quit(manager.get(), &ComputerManager::quitAppCompleted);
    NvComputer* host = manager->computerList().first();
    {
        QWriteLocker locker(&host->lock);
        host->currentGameId = 5;
        host->quitPending = true;
    }
    // While a game is running the quit does not complete.
    manager->handleComputerStateChanged(host);
    EXPECT_EQ(quit.size(), 0);
    {
        QWriteLocker locker(&host->lock);
        host->currentGameId = 0;
    }
    manager->handleComputerStateChanged(host);
    // The second report finds the quit already completed and emits nothing more.
    manager->handleComputerStateChanged(host);
    ASSERT_EQ(quit.size(), 1);
    // A null result means the quit succeeded.
    EXPECT_TRUE(quit[0][0].value<QVariant>().isNull());
}

TEST_F(HostRegistryTest, ListIsSortedByLowerCaseNameThenUuid)
{
    writeArray("hosts",
               {makeHost(QStringLiteral("01"), QStringLiteral("beta")),
                makeHost(QStringLiteral("02"), QStringLiteral("Alpha")),
                makeHost(QStringLiteral("03"), QStringLiteral("GAMMA")),
                makeHost(QStringLiteral("04"), QStringLiteral("gamma"))},
               true);
    auto manager = makeManager();
    QStringList order;
    for (NvComputer* host : manager->computerList()) {
        order << host->uuid;
    }
    // In lower case: alpha, beta, gamma, gamma. The two gammas are ordered by uuid, 03 before 04.
    EXPECT_EQ(order, (QStringList{"02", "01", "03", "04"}));
}

// What a host add hands the manager: a new uuid becomes a known host, a known
// one is merged into its record, and the offer never becomes a second record.
TEST_F(HostRegistryTest, OfferedRecordsAreAdoptedOnceAndMergedAfterwards)
{
    auto manager = makeManager();
    const QString uuid = QStringLiteral("aa-01");
    EXPECT_FALSE(manager->pinnedCertificateOf(uuid).has_value());
    // A null offer is refused.
    EXPECT_EQ(manager->adoptOrMergeHost(nullptr).outcome, HostAdoption::Refused);

    NvComputer* known;
    {
        const HostAdoptionResult added =
            manager->adoptOrMergeHost(std::make_unique<NvComputer>(makeHost(uuid, QStringLiteral("Den"))));
        ASSERT_EQ(added.outcome, HostAdoption::Added);
        known = added.computer;
        // Only a new record comes with a valid lease, and the lease points at that record.
        EXPECT_TRUE(added.lease.isValid());
        EXPECT_EQ(added.lease.computer(), known);
    }
    EXPECT_EQ(manager->computerList(), QList<NvComputer*>{known});
    // The pin comes from the certificate of the adopted record.
    EXPECT_EQ(manager->pinnedCertificateOf(uuid), std::optional<QSslCertificate>(someCertificate()));

    const HostAdoptionResult same =
        manager->adoptOrMergeHost(std::make_unique<NvComputer>(makeHost(uuid, QStringLiteral("Den"))));
    // The same content again changes nothing and gives no lease.
    EXPECT_EQ(same.outcome, HostAdoption::MergedUnchanged);
    EXPECT_EQ(same.computer, known);
    EXPECT_FALSE(same.lease.isValid());

    NvComputer moved = makeHost(uuid, QStringLiteral("Den"));
    moved.localAddress = NvEndpoint(QStringLiteral("192.168.1.21"), 47989);
    // A new local address counts as a change. The result reports the known record's name and the
    // new active address.
    moved.activeAddress = moved.localAddress;
    const HostAdoptionResult changed = manager->adoptOrMergeHost(std::make_unique<NvComputer>(moved));
    EXPECT_EQ(changed.outcome, HostAdoption::MergedChanged);
    EXPECT_EQ(changed.computer, known);
    EXPECT_EQ(changed.name, QStringLiteral("Den"));
    EXPECT_EQ(changed.activeAddress, moved.localAddress);
    // Merging never adds a second record.
    EXPECT_EQ(manager->computerList(), QList<NvComputer*>{known});
}

TEST_F(HostRegistryTest, UnknownRecordsFromOutsideAreRefused)
{
    auto manager = makeManager();
    QSignalSpy pairing(manager.get(), &ComputerManager::pairingCompleted);
    QSignalSpy quit(manager.get(), &ComputerManager::quitAppCompleted);
    // A record the manager does not hold; each call below must refuse it without touching it.
    NvComputer stranger = makeHost(QStringLiteral("ff"), QStringLiteral("Stranger"));

    manager->startPairing(&stranger, QStringLiteral("1234"));
    manager->requestQuit(&stranger);
    manager->requestQuit(nullptr);
    manager->deleteHost(&stranger);
    manager->wakeHost(nullptr);
    manager->handleComputerStateChanged(&stranger);

    EXPECT_EQ(pairing.size(), 1);
    // Pairing reports a failure that has a reason text.
    EXPECT_FALSE(pairing[0][1].toString().isEmpty());
    // Both quit requests, for the stranger and for null, are answered; deleting, waking and the
    // state report give nothing.
    EXPECT_EQ(quit.size(), 2);
    EXPECT_FALSE(stranger.quitPending);
}

// Without a store of its own, a manager keeps its hosts in the application's
// default settings store, as the program's standard services do.
TEST(HostStoreLocation, WithoutAStoreOfItsOwnTheManagerUsesTheDefaultSettings)
{
    // A backup left in the default settings would win over the hosts written next, so it is
    // removed first.
    QSettings().remove(QStringLiteral("hostsbackup"));
    storeHosts({makeHost(QStringLiteral("aa-01"), QStringLiteral("Den"))});

    std::unique_ptr<HostStore> standard = HostManagerEnvironment::standard().createStore();
    ASSERT_NE(standard, nullptr);
    const std::vector<std::unique_ptr<NvComputer>> loaded = standard->load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->uuid, QStringLiteral("aa-01"));

    OfflineServices services;
    HostManagerEnvironment environment = services.environment();
    // With no store factory, the manager falls back to the default settings.
    environment.createStore = nullptr;
    {
        ComputerManager manager(nullptr, environment);
        ASSERT_EQ(manager.computerList().size(), 1);
        manager.scheduleSave();
    }
    // The services' own store was never touched.
    EXPECT_FALSE(QFile::exists(services.storeFile()));
    // The default settings are cleaned up, because they outlive the test.
    QSettings().remove(QStringLiteral("hosts"));
}

TEST(ManualHostAddress, TypedTextsAndTheirEndpoints)
{
    struct Case {
        const char* typed;
        const char* host; // null: refused
        quint16 port;
    };
    // With no port given, 47989 is used. An IPv6 address with a port needs brackets, and a bare
    // IPv6 address is accepted. 99999 does not fit a port, and text with a space or empty text is
    // refused.
    const Case cases[] = {
        {"192.168.1.20", "192.168.1.20", 47989}, {"pc.local:48000", "pc.local", 48000},
        {"[fe80::1]:47989", "fe80::1", 47989},   {"[fe80::1]:48000", "fe80::1", 48000},
        {"fe80::1", "fe80::1", 47989},           {"", nullptr, 0},
        {"pc.local:99999", nullptr, 0},          {"a b", nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto endpoint = ComputerManager::parseManualAddress(QString::fromLatin1(c.typed));
        if (c.host == nullptr) {
            EXPECT_FALSE(endpoint.has_value()) << c.typed;
            continue;
        }
        ASSERT_TRUE(endpoint.has_value()) << c.typed;
        EXPECT_EQ(endpoint->host, QString::fromLatin1(c.host)) << c.typed;
        EXPECT_EQ(endpoint->port, c.port) << c.typed;
    }
}

TEST(ManualHostAddress, RefusedTextReportsAtOnce)
{
    OfflineServices services;
    ComputerManager manager(nullptr, services.environment());
    QSignalSpy added(&manager, &ComputerManager::computerAddCompleted);
    manager.addNewHostManually(QStringLiteral("not an address"));
    // The refusal is signalled during the call itself; no events are served first.
    ASSERT_EQ(added.size(), 1);
    EXPECT_FALSE(added[0][0].value<QVariant>().toBool());
    // A refused text runs no port test, so it is never reported as blocked.
    EXPECT_FALSE(added[0][1].value<QVariant>().toBool());
}

TEST(HostUuidFolder, OnlyHexDigitsAndDashesNameAFolder)
{
    EXPECT_TRUE(isWellFormedHostUuid(QStringLiteral("9b3f0c2e-6a1d-4c55-8e0f-7d2a1b3c4d5e")));
    EXPECT_TRUE(isWellFormedHostUuid(QStringLiteral("ABCDEF0123")));
    // Each text is refused, and a refused uuid gives no folder path, so it can never name a
    // folder.
    for (const char* bad : {"", "../x", "a/b", "..", ".", "x", "abc def", "abc\\d", "ab\ncd", "/etc", "c:"}) {
        EXPECT_FALSE(isWellFormedHostUuid(QString::fromLatin1(bad))) << bad;
        EXPECT_TRUE(boxArtFolderForHost(QString::fromLatin1(bad)).isEmpty()) << bad;
    }
}

TEST(PrivateHostAddress, OnlyTheThreePrivateIpv4Ranges)
{
    for (const char* yes : {"10.1.2.3", "172.16.0.1", "172.31.255.255", "192.168.1.7"}) {
        EXPECT_TRUE(isPrivateIpv4Address(QString::fromLatin1(yes))) << yes;
    }
    // Loopback, public, IPv6, host names and empty text are all refused.
    for (const char* no : {"172.32.0.1", "127.0.0.1", "8.8.8.8", "fd00::1", "pc.local", ""}) {
        EXPECT_FALSE(isPrivateIpv4Address(QString::fromLatin1(no))) << no;
    }
}

TEST(DiscoveredHostChoice, LocalAndGlobalChoice)
{
    auto addresses = [](std::initializer_list<const char*> texts) {
        QList<QHostAddress> list;
        for (const char* text : texts) {
            list << QHostAddress(QString::fromLatin1(text));
        }
        return list;
    };

    DiscoveredHostAddresses chosen =
        chooseDiscoveredHostAddresses(addresses({"fe80::1", "2002:c000:204::1", "2001:db8::5", "192.168.1.7"}));
    EXPECT_EQ(chosen.local, QHostAddress(QStringLiteral("192.168.1.7")));
    EXPECT_EQ(chosen.globalIpv6, QHostAddress(QStringLiteral("2001:db8::5")));
    EXPECT_EQ(chosen.ignoredLines, QStringList{QStringLiteral("Ignoring 6to4 address: 2002:c000:204::1")});

    chosen = chooseDiscoveredHostAddresses(addresses({"fd00::7", "fe80::9"}));
    EXPECT_TRUE(chosen.globalIpv6.isNull());
    // With no global address, the ULA becomes the local one. It is still logged as ignored for the
    // global choice.
    EXPECT_EQ(chosen.local, QHostAddress(QStringLiteral("fd00::7")));
    EXPECT_EQ(chosen.ignoredLines, QStringList{QStringLiteral("Ignoring ULA: fd00::7")});

    chosen = chooseDiscoveredHostAddresses(addresses({"2001:0:5ef5:79fd::1", "fec0::3", "2a01:4f8::1"}));
    EXPECT_EQ(chosen.globalIpv6, QHostAddress(QStringLiteral("2a01:4f8::1")));
    // The other two addresses each give an ignored line, and fec0::3 is taken as local.
    EXPECT_EQ(chosen.ignoredLines.size(), 2);
    EXPECT_TRUE(chosen.local == QHostAddress(QStringLiteral("fec0::3")));

    chosen = chooseDiscoveredHostAddresses(addresses({"2a01:4f8::1"}));
    // A global address alone leaves no local address.
    EXPECT_TRUE(chosen.local.isNull());
}

TEST(DiscoveredHostChoice, OnlyAddressesOfOtherMachinesAreTaken)
{
    for (const char* no : {"127.0.0.1", "127.9.9.9", "::1", "0.0.0.0", "::", "224.0.0.251", "ff02::fb",
                           "255.255.255.255", "::ffff:127.0.0.1", "::ffff:224.0.0.1"}) {
        // Loopback, unspecified, multicast and broadcast addresses are refused, including
        // IPv4-mapped forms of them.
        EXPECT_FALSE(namesAnotherMachine(QHostAddress(QString::fromLatin1(no)))) << no;
    }
    // Private, link-local, ULA, global and IPv4-mapped private addresses name another machine.
    for (const char* yes : {"10.0.0.1", "192.168.1.7", "fe80::1", "fd00::7", "2001:db8::5", "::ffff:10.0.0.1"}) {
        EXPECT_TRUE(namesAnotherMachine(QHostAddress(QString::fromLatin1(yes)))) << yes;
    }
}

} // namespace
