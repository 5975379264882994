// Host address, app and host records: parsing of server-information replies,
// the settings store round trip, merging and address selection.
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostcomm/versioncompare.h"

#include <QSettings>
#include <QTemporaryDir>

#include "hostrecords.h"

#include <gtest/gtest.h>

namespace {

// Wraps the tags in a server-information reply document whose root carries status code 200.
QString serverInfo(const QString& payload)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<root status_code=\"200\">%1</root>")
        .arg(payload);
}

// The address given is the one the reply is treated as coming from. The parsed computer takes it
// as its active address, its only tested address, and the port source for fields that have none in
// the reply.
NvComputer parse(const QString& payload, const NvEndpoint& address = {"192.168.1.5", 47989})
{
    NvHTTP http(address, 0, QSslCertificate(), true);
    return NvComputer(http, serverInfo(payload));
}

// Keeps the version-gate setting to one test.
class LatestSupportedVersion
{
public:
    // Sets the version gate for the lifetime of this object. The destructor removes the key, so
    // one VersionGate case, or a later test, never sees an earlier value.
    explicit LatestSupportedVersion(const QString& value)
    {
        QSettings().setValue(QStringLiteral("latestsupportedversion-v1"), value);
    }
    ~LatestSupportedVersion() { QSettings().remove(QStringLiteral("latestsupportedversion-v1")); }
};

} // namespace

// From the expectations: IPv6 hosts are put in brackets. An empty host prints as <NULL> whatever
// the port.
TEST(NvEndpointTest, ToStringFormsAndEquality)
{
    struct Case {
        NvEndpoint endpoint;
        const char* expected;
    } cases[] = {
        {{"fe80::1", 47989}, "[fe80::1]:47989"},
        {{"192.168.1.20", 47989}, "192.168.1.20:47989"},
        {{"gaming-pc.local", 47984}, "gaming-pc.local:47984"},
        {{"", 47989}, "<NULL>"},
        {{}, "<NULL>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.endpoint.toString().toStdString(), c.expected);
    }

    // An IPv4-mapped IPv6 address keeps the form QHostAddress::toString gives it, which contains a
    // colon; it is not turned into 10.0.0.1.
    const NvEndpoint mapped(QHostAddress(QStringLiteral("::ffff:10.0.0.1")), 47989);
    EXPECT_EQ(mapped.host, QHostAddress(QStringLiteral("::ffff:10.0.0.1")).toString());
    EXPECT_TRUE(mapped.host.contains(QLatin1Char(':')));

    // Equality compares the port and the exact host string, so two hosts that differ only in
    // letter case are different endpoints.
    EXPECT_NE(NvEndpoint("host", 47989), NvEndpoint("host", 47984));
    EXPECT_NE(NvEndpoint("Host", 47989), NvEndpoint("host", 47989));
    EXPECT_EQ(NvEndpoint("host", 47989), NvEndpoint("host", 47989));
}

// Only name and hdr are written. The reader maps hdr to hdrSupported, gives id 0, and sets the
// other flags to false.
TEST(NvAppTest, ReaderGivesDefaultsForMissingKeys)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("apps.ini")), QSettings::IniFormat);
    settings.beginWriteArray(QStringLiteral("apps"));
    settings.setArrayIndex(0);
    settings.setValue(QStringLiteral("name"), QStringLiteral("Desktop"));
    settings.setValue(QStringLiteral("hdr"), true);
    settings.endArray();

    settings.beginReadArray(QStringLiteral("apps"));
    settings.setArrayIndex(0);
    // Constructed while the array index is still set, since it reads the keys of the current
    // element.
    const NvApp app(settings);
    settings.endArray();
    EXPECT_EQ(app.name, QStringLiteral("Desktop"));
    EXPECT_EQ(app.id, 0);
    EXPECT_TRUE(app.hdrSupported);
    EXPECT_FALSE(app.appCollectorGame);
    EXPECT_FALSE(app.hidden);
    EXPECT_FALSE(app.directLaunch);
}

// A mixed-case MAC is parsed to six bytes. LocalIP takes the port of the address the reply came
// from, and ExternalIP takes ExternalPort. The busy state tag still gives Online. With no version
// gate set, serverSupported is true. appList starts empty.
TEST(NvComputerTest, ParsesAFullServerInfoReply)
{
    const NvComputer pc = parse(
        QStringLiteral("<hostname>gaming-pc</hostname><uniqueid>ABCD-1234</uniqueid>"
                       "<mac>AA:bb:0C:01:02:ff</mac><ServerCodecModeSupport>259</ServerCodecModeSupport>"
                       "<MaxLumaPixelsHEVC>8912896</MaxLumaPixelsHEVC><LocalIP>192.168.1.5</LocalIP>"
                       "<HttpsPort>48984</HttpsPort><ExternalPort>50000</ExternalPort>"
                       "<ExternalIP>203.0.113.9</ExternalIP><state>MJOLNIR_STATE_SERVER_BUSY</state>"
                       "<currentgame>42</currentgame><PairStatus>1</PairStatus><appversion>7.1.431.-1</appversion>"
                       "<GfeVersion>3.23.0.74</GfeVersion><gputype>Test GPU</gputype>"));
    EXPECT_EQ(pc.name, QStringLiteral("gaming-pc"));
    EXPECT_EQ(pc.uuid, QStringLiteral("ABCD-1234"));
    EXPECT_EQ(pc.macAddress, QByteArray::fromHex("aabb0c0102ff"));
    EXPECT_EQ(pc.serverCodecModeSupport, 259u);
    EXPECT_EQ(pc.maxLumaPixelsHEVC, 8912896u);
    EXPECT_EQ(pc.localAddress, NvEndpoint("192.168.1.5", 47989));
    EXPECT_EQ(pc.activeHttpsPort, 48984);
    EXPECT_EQ(pc.externalPort, 50000);
    EXPECT_EQ(pc.remoteAddress, NvEndpoint("203.0.113.9", 50000));
    EXPECT_TRUE(pc.nvidiaSoftware);
    EXPECT_EQ(pc.currentGameId, 42);
    EXPECT_EQ(pc.pairState, NvComputer::PairStatus::Paired);
    EXPECT_EQ(pc.appVersion, QStringLiteral("7.1.431.-1"));
    EXPECT_EQ(pc.gfeVersion, QStringLiteral("3.23.0.74"));
    EXPECT_EQ(pc.gpuType, QStringLiteral("Test GPU"));
    EXPECT_EQ(pc.state, NvComputer::HostState::Online);
    EXPECT_EQ(pc.activeAddress, NvEndpoint("192.168.1.5", 47989));
    EXPECT_EQ(pc.testedAddresses, QList<NvEndpoint>{pc.activeAddress});
    EXPECT_TRUE(pc.serverSupported);
    EXPECT_FALSE(pc.hasCustomName);
    EXPECT_TRUE(pc.appList.isEmpty());
}

TEST(NvComputerTest, MissingOrOddTagsFallBack)
{
    // Shows the fallbacks. An empty hostname becomes UNKNOWN, and HttpsPort 0 becomes 47984. A
    // loopback LocalIP is dropped, leaving an empty host and port 0. Without an ExternalPort tag,
    // externalPort is the queried address's port, 47000. With no ExternalIP there is no remote
    // address. PairStatus 2 gives NotPaired.
    const NvComputer pc = parse(QStringLiteral("<hostname></hostname><HttpsPort>0</HttpsPort>"
                                               "<LocalIP>127.0.0.1</LocalIP><PairStatus>2</PairStatus>"
                                               "<mac>00:00:00:00:00:00</mac>"),
                                {"10.1.1.1", 47000});
    EXPECT_EQ(pc.name, QStringLiteral("UNKNOWN"));
    EXPECT_EQ(pc.activeHttpsPort, 47984);
    EXPECT_TRUE(pc.localAddress.host.isEmpty());
    EXPECT_EQ(pc.localAddress.port, 0);
    EXPECT_EQ(pc.externalPort, 47000);
    EXPECT_TRUE(pc.remoteAddress.host.isEmpty());
    EXPECT_EQ(pc.remoteAddress.port, 0);
    EXPECT_TRUE(pc.macAddress.isEmpty());
    EXPECT_EQ(pc.serverCodecModeSupport, 1u);
    EXPECT_EQ(pc.maxLumaPixelsHEVC, 0u);
    EXPECT_EQ(pc.pairState, NvComputer::PairStatus::NotPaired);
    EXPECT_EQ(pc.currentGameId, 0);

    // A link-local IPv6 address carries the host's own interface, no use to
    // the client.
    for (const char* linkLocal : {"fe80::b0%vb0", "fe80::b0"}) {
        const NvComputer reported =
            parse(QStringLiteral("<LocalIP>%1</LocalIP>").arg(QLatin1String(linkLocal)), {"10.1.1.1", 47000});
        EXPECT_TRUE(reported.localAddress.host.isEmpty()) << linkLocal;
    }

    // An empty payload still parses, and takes the same defaults.
    const NvComputer bare = parse(QString());
    EXPECT_EQ(bare.activeHttpsPort, 47984);
    EXPECT_EQ(bare.pairState, NvComputer::PairStatus::NotPaired);
    EXPECT_TRUE(bare.macAddress.isEmpty());
}

TEST(NvComputerTest, DisplayModesAreSortedStablyByPixelRate)
{
    // The product width × height × refresh orders the list: 1280×720×120 = 110,592,000,
    // 1920×1080×60 and 1080×1920×60 = 124,416,000 each, and 3840×2160×60 = 497,664,000. The two
    // equal ones keep their reply order. The mode with a non-numeric width becomes {0, 0, 0} and
    // sorts first, and the Width tag before any DisplayMode is not read as a mode.
    const NvComputer pc = parse(QStringLiteral(
        "<Width>1</Width>" // before any DisplayMode: ignored
        "<SupportedDisplayMode>"
        "<DisplayMode><Width>1920</Width><Height>1080</Height><RefreshRate>60</RefreshRate></DisplayMode>"
        "<DisplayMode><Width>1280</Width><Height>720</Height><RefreshRate>120</RefreshRate></DisplayMode>"
        "<DisplayMode><Width>3840</Width><Height>2160</Height><RefreshRate>60</RefreshRate></DisplayMode>"
        "<DisplayMode><Width>1080</Width><Height>1920</Height><RefreshRate>60</RefreshRate></DisplayMode>"
        "<DisplayMode><Width>x</Width></DisplayMode>"
        "</SupportedDisplayMode>"));
    const QList<NvScreenMode> expected = {
        {0, 0, 0}, {1280, 720, 120}, {1920, 1080, 60}, {1080, 1920, 60}, {3840, 2160, 60}};
    EXPECT_EQ(pc.displayModes, expected);
}

TEST(NvComputerTest, VersionGate)
{
    struct Case {
        const char* server;
        const char* latest;
        bool supported;
    } cases[] = {
        {"7.1.431.0", "7.1.431", true}, {"7.1.500", "7.1.431", false},
        {"7", "7.1.431", true},         {"7.1.500beta", "7.1.431", true},
        {"7.1.500", "", true},          {"", "7.1.431", true},
        {" 7.1.400 ", "7.1.431", true}, {"3.23.0.74", "3.23.0.74", true},
    };
    for (const Case& c : cases) {
        LatestSupportedVersion latest(QString::fromLatin1(c.latest));
        const NvComputer pc = parse(QStringLiteral("<GfeVersion>%1</GfeVersion>").arg(QString::fromLatin1(c.server)));
        EXPECT_EQ(pc.serverSupported, c.supported) << c.server << " vs " << c.latest;
    }
}

// Any suffix, such as -rc1, makes the parse null, while spaces are trimmed. Comparison goes
// component by component and treats missing ones as zero, so 7.1 < 7.1.1 and 7.2 > 7.1.999.
TEST(VersionCompareTest, StrictParsingAndTrailingZeros)
{
    EXPECT_EQ(parseVersionStrict(QStringLiteral(" 1.2.3 ")), QVersionNumber(1, 2, 3));
    EXPECT_TRUE(parseVersionStrict(QStringLiteral("1.2.3-rc1")).isNull());
    EXPECT_TRUE(parseVersionStrict(QString()).isNull());
    EXPECT_EQ(compareVersions(QVersionNumber(7, 1, 431), QVersionNumber({7, 1, 431, 0})), 0);
    EXPECT_GT(compareVersions(QVersionNumber(7, 2), QVersionNumber(7, 1, 999)), 0);
    EXPECT_LT(compareVersions(QVersionNumber(7, 1), QVersionNumber(7, 1, 1)), 0);
}

// m_Dir is declared first, so it is constructed first and its path exists when m_Settings opens a
// file inside it.
class HostSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir m_Dir;
    QSettings m_Settings{m_Dir.filePath(QStringLiteral("hosts.ini")), QSettings::IniFormat};
};

// saveTo is passed true, and the host is written as element 0 of a hosts array. sync and a second
// QSettings on the same file make every value come from disk. Fields that are not stored come back
// at their defaults: a null certificate, Unknown states, serverSupported true and an empty active
// address. externalPort is restored as 50000, the port of the remote address.
TEST_F(HostSettingsTest, RoundTripKeepsEveryStoredField)
{
    NvComputer pc;
    pc.name = QStringLiteral("Living room");
    pc.hasCustomName = true;
    pc.uuid = QStringLiteral("uuid-1");
    pc.macAddress = QByteArray::fromHex("001122334455");
    pc.localAddress = {"192.168.1.5", 47989};
    pc.remoteAddress = {"203.0.113.9", 50000};
    pc.ipv6Address = {"2001:db8::5", 47989};
    pc.manualAddress = {"pc.example", 48000};
    pc.nvidiaSoftware = true;
    pc.appList = {makeApp(1, QStringLiteral("Desktop"), false, false, true, false),
                  makeApp(2, QStringLiteral("Game"), true, true, false, true)};

    m_Settings.beginWriteArray(QStringLiteral("hosts"));
    m_Settings.setArrayIndex(0);
    pc.saveTo(m_Settings, true);
    m_Settings.endArray();
    m_Settings.sync();

    QSettings reread(m_Settings.fileName(), QSettings::IniFormat);
    ASSERT_EQ(reread.beginReadArray(QStringLiteral("hosts")), 1);
    reread.setArrayIndex(0);
    const NvComputer loaded(reread);
    reread.endArray();

    EXPECT_EQ(loaded.name, pc.name);
    EXPECT_TRUE(loaded.hasCustomName);
    EXPECT_EQ(loaded.uuid, pc.uuid);
    EXPECT_EQ(loaded.macAddress, pc.macAddress);
    EXPECT_EQ(loaded.localAddress, pc.localAddress);
    EXPECT_EQ(loaded.remoteAddress, pc.remoteAddress);
    EXPECT_EQ(loaded.ipv6Address, pc.ipv6Address);
    EXPECT_EQ(loaded.manualAddress, pc.manualAddress);
    EXPECT_TRUE(loaded.serverCert.isNull());
    EXPECT_TRUE(loaded.nvidiaSoftware);
    EXPECT_EQ(loaded.appList, pc.appList);
    EXPECT_EQ(loaded.externalPort, 50000);
    EXPECT_EQ(loaded.state, NvComputer::HostState::Unknown);
    EXPECT_EQ(loaded.pairState, NvComputer::PairStatus::Unknown);
    EXPECT_TRUE(loaded.serverSupported);
    EXPECT_TRUE(loaded.activeAddress.host.isEmpty());
}

TEST_F(HostSettingsTest, MissingKeysAndAppsKeptWithoutApps)
{
    // Written at the top level, outside any array, because NvComputer(m_Settings) reads the
    // current group.
    m_Settings.setValue(QStringLiteral("remoteport"), 47984);
    m_Settings.beginWriteArray(QStringLiteral("apps"));
    m_Settings.setArrayIndex(0);
    m_Settings.setValue(QStringLiteral("name"), QStringLiteral("Kept"));
    m_Settings.setValue(QStringLiteral("id"), 9);
    m_Settings.endArray();

    // The remote port alone gives externalPort but no remote host. The local port falls back to
    // 47989, and the stored apps array is read.
    NvComputer pc(m_Settings);
    EXPECT_TRUE(pc.remoteAddress.host.isEmpty());
    EXPECT_EQ(pc.externalPort, 47984);
    EXPECT_EQ(pc.localAddress.port, 47989);
    ASSERT_EQ(pc.appList.size(), 1);

    pc.appList.clear();
    pc.appList.append(NvApp());
    // With false, the in-memory app list is not written: the stored element still holds Kept, not
    // the default app that replaced it.
    pc.saveTo(m_Settings, false);
    ASSERT_EQ(m_Settings.beginReadArray(QStringLiteral("apps")), 1);
    m_Settings.setArrayIndex(0);
    EXPECT_EQ(m_Settings.value(QStringLiteral("name")).toString(), QStringLiteral("Kept"));
    m_Settings.endArray();

    m_Settings.remove(QStringLiteral("remoteport"));
    // Without remoteport, externalPort falls back to 47989.
    EXPECT_EQ(NvComputer(m_Settings).externalPort, 47989);
}

TEST(NvComputerTest, MergeRules)
{
    // held starts with a MAC, a running game (7), a custom name and a cached Lan result for its
    // active address.
    NvComputer held = parse(QStringLiteral("<hostname>pc</hostname><mac>00:11:22:33:44:55</mac>"
                                           "<state>X_SERVER_BUSY</state><currentgame>7</currentgame>"),
                            {"10.0.0.2", 47989});
    held.hasCustomName = true;
    held.name = QStringLiteral("My PC");
    held.reachabilityCached = true;
    held.reachabilityAddress = held.activeAddress;
    held.reachability = NvComputer::Reachability::Lan;

    NvComputer news =
        parse(QStringLiteral("<hostname>renamed</hostname><state>X_SERVER_FREE</state>"), {"10.0.0.3", 47989});
    // The custom name and the MAC are kept, since news has no MAC. currentGameId takes news's
    // value, 0. The active address moves to news's address, which clears the reachability cache,
    // and that address is added to testedAddresses.
    EXPECT_TRUE(held.mergeFrom(news));
    EXPECT_EQ(held.name, QStringLiteral("My PC"));
    EXPECT_EQ(held.macAddress, QByteArray::fromHex("001122334455"));
    EXPECT_EQ(held.currentGameId, 0);
    EXPECT_EQ(held.activeAddress, NvEndpoint("10.0.0.3", 47989));
    EXPECT_FALSE(held.reachabilityCached);
    EXPECT_EQ(held.reachability, NvComputer::Reachability::Unknown);
    EXPECT_EQ(held.testedAddresses, (QList<NvEndpoint>{{"10.0.0.2", 47989}, {"10.0.0.3", 47989}}));

    // The same news again changes nothing and returns false, and no duplicate address is added.
    // Merging with itself also returns false.
    EXPECT_FALSE(held.mergeFrom(news));
    EXPECT_EQ(held.testedAddresses.size(), 2);
    EXPECT_FALSE(held.mergeFrom(held));

    // Without a custom name the host's name is taken.
    held.hasCustomName = false;
    EXPECT_TRUE(held.mergeFrom(news));
    EXPECT_EQ(held.name, QStringLiteral("renamed"));
}

// In makeApp the fifth argument is read back as hidden and the sixth as directLaunch.
TEST(NvComputerTest, AppListReplacementKeepsUserFlags)
{
    NvComputer pc;
    pc.appList = {makeApp(1, QStringLiteral("Desktop"), false, false, true, false),
                  makeApp(2, QStringLiteral("Game"), false, false, false, true)};
    const QList<NvApp> fromHost = {makeApp(1, QStringLiteral("Desktop"), false, false, false, false),
                                   makeApp(2, QStringLiteral("Game"), false, false, false, false)};

    // The host never carries the user's flags, so this counts as a change...
    EXPECT_TRUE(pc.replaceAppList(fromHost));
    EXPECT_TRUE(pc.appList[0].hidden);
    EXPECT_TRUE(pc.appList[1].directLaunch);
    // ...but the same list with the flags applied does not.
    EXPECT_FALSE(pc.replaceAppList(pc.appList));

    NvComputer news;
    news.appList = {makeApp(3, QStringLiteral("New"), true, false, false, false)};
    // mergeFrom takes news's list whole, so apps 1 and 2 are gone.
    pc.mergeFrom(news);
    ASSERT_EQ(pc.appList.size(), 1);
    EXPECT_EQ(pc.appList[0].id, 3);
}

TEST(NvComputerTest, DistinctAddressesAndAutomaticAddress)
{
    NvComputer pc;
    pc.localAddress = {"10.0.0.2", 47989};
    pc.manualAddress = {"10.0.0.2", 47989};
    // Equal endpoints appear once. When they differ, the order is preferred, then local, then
    // manual.
    EXPECT_EQ(pc.distinctAddresses(), QList<NvEndpoint>{pc.localAddress});

    pc.manualAddress.port = 47984;
    pc.preferredAddress = {"10.9.9.9", 47989};
    EXPECT_EQ(pc.distinctAddresses(),
              (QList<NvEndpoint>{{"10.9.9.9", 47989}, {"10.0.0.2", 47989}, {"10.0.0.2", 47984}}));

    NvComputer manualOnly;
    manualOnly.manualAddress = {"pc.example", 47989};
    manualOnly.preferredAddress = {"10.9.9.9", 47989};
    // With only a manual address, resetting makes it the active address, clears the preferred
    // address and returns true.
    EXPECT_TRUE(manualOnly.resetToAutomaticAddress());
    EXPECT_EQ(manualOnly.activeAddress, manualOnly.manualAddress);
    EXPECT_TRUE(manualOnly.preferredAddress.host.isEmpty());

    NvComputer none;
    none.activeAddress = {"10.1.1.1", 1};
    // With no address to fall back to, it returns false and leaves activeAddress as it was.
    EXPECT_FALSE(none.resetToAutomaticAddress());
    EXPECT_EQ(none.activeAddress, NvEndpoint("10.1.1.1", 1));

    pc.externalPort = 50000;
    // The WAN address is paired with externalPort, 50000, to form the remote address.
    pc.setWanAddress(QHostAddress(QStringLiteral("198.51.100.4")));
    EXPECT_EQ(pc.remoteAddress, NvEndpoint("198.51.100.4", 50000));
}

TEST(NvComputerTest, CopiesDoNotShareTheLock)
{
    NvComputer pc;
    pc.name = QStringLiteral("pc");
    // The source lock is held for writing, so a shared lock would make tryLockForWrite fail on the
    // copies. Success shows that each copy has its own unlocked lock, while name is still copied.
    // Every lock is released before the objects are destroyed.
    pc.lock.lockForWrite();
    NvComputer copy(pc);
    NvComputer assigned;
    assigned = pc;
    EXPECT_TRUE(copy.lock.tryLockForWrite());
    EXPECT_TRUE(assigned.lock.tryLockForWrite());
    copy.lock.unlock();
    assigned.lock.unlock();
    pc.lock.unlock();
    EXPECT_EQ(copy.name, pc.name);
    EXPECT_EQ(assigned.name, pc.name);
}

TEST(PairNameTest, SaveAndLoad)
{
    // Names are stored per host key. The test ends with none saved for host-a, so a repeat run
    // starts from the same state.
    EXPECT_TRUE(NvComputer::loadPairName(QStringLiteral("host-a")).isEmpty());
    NvComputer::savePairName(QStringLiteral("host-a"), QStringLiteral("client & co"));
    // The & character comes back unchanged.
    EXPECT_EQ(NvComputer::loadPairName(QStringLiteral("host-a")), QStringLiteral("client & co"));
    NvComputer::savePairName(QStringLiteral("host-a"), QString());
    EXPECT_TRUE(NvComputer::loadPairName(QStringLiteral("host-a")).isEmpty());
}
