// The real client binary finds a host on the local network by mDNS: the
// client runs in namespace A with discovery on (CORVANTIS_LOCAL_ONLY unset;
// A has no route but to B), the local test host listens on B's veth address
// and avahi-daemon (or python-zeroconf) in B announces it.
#include "avahipeer.h"
#include "testhostprocess.h"
#include "testpaths.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A program of this build tree, by its path below the tree.
QString builtProgram(const char* relative)
{
    return QString::fromStdString(corvantisTestBuildPath(relative));
}

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class MdnsListTest : public ::testing::Test
{
protected:
    // Long enough for the browser's second query a minute after its first
    // on a loaded machine; a search ends as soon as the host is found.
    static constexpr int SearchMs = 150000;

    void SetUp() override
    {
        SKIP_OR_FAIL_UNLESS_AVAHI_PEER_CAN_RUN();
        if (!namespaces.ready()) {
            GTEST_SKIP() << "mDNS client test skipped: " << namespaces.failure.toStdString();
        }
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
        ASSERT_TRUE(home.isValid() && avahiWork.isValid());
        environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("CORVANTIS_LOCAL_ONLY"));
        for (const char* key : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home.filePath(QString::fromLatin1(key).toLower());
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QString::fromLatin1(key), folder);
        }
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("CORVANTIS_CLI_SEEK_TIMEOUT_MS"), QString::number(SearchMs));
    }

    // A program of the client's started inside namespace A.
    std::unique_ptr<QProcess> startInA(const QString& program, const QStringList& arguments)
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral("/usr/sbin/ip"), namespaces.inA(QStringList{program} + arguments));
        return process;
    }

    // Waits for its end (bounded by a search that finds nothing).
    static ProgramRun finish(QProcess& process)
    {
        ProgramRun run;
        if (process.waitForFinished(SearchMs + 60000) && process.exitStatus() == QProcess::NormalExit) {
            run.exitCode = process.exitCode();
        }
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    ProgramRun runInA(const QString& program, const QStringList& arguments)
    {
        return finish(*startInA(program, arguments));
    }

    // Whether the client's settings files hold a match.
    bool savedHostsMatch(const QRegularExpression& pattern) const { return savedSettings().contains(pattern); }

    // The client's settings files, one after the other.
    QString savedSettings() const
    {
        QString text;
        QDirIterator files(home.filePath(QStringLiteral("xdg_config_home")), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                text += QString::fromUtf8(file.readAll());
            }
        }
        return text;
    }

    // A local test host named name on B's veth address.
    TestHostOptions hostInB(const QString& name) const
    {
        TestHostOptions options;
        options.address = QStringLiteral("10.53.0.2");
        options.name = name;
        options.runUnder = QStringList{QStringLiteral("/usr/sbin/ip")} + namespaces.inB({});
        return options;
    }

    // Has the zeroconf peer announce instance as <instance>.local. at
    // address (one, or a list) and port; true once it is registered.
    static bool announce(LinePeer& zeroconf, const QString& instance, const QJsonValue& address, int port)
    {
        zeroconf.send({{"cmd", "register"},
                       {"instance", instance},
                       {"host", instance + QStringLiteral(".local.")},
                       {"address", address},
                       {"port", port}});
        return zeroconf.waitFor(
            [&instance](const QJsonObject& e) { return e["event"] == "registered" && e["instance"] == instance; });
    }

    MdnsNamespaces namespaces;
    QTemporaryDir home;
    QTemporaryDir avahiWork;
    QProcessEnvironment environment;
    LinePeer avahi;
};

} // namespace

TEST_F(MdnsListTest, HostAnnouncedByAvahiIsFoundAddedAndListed)
{
    TestHostOptions options;
    options.address = QStringLiteral("10.53.0.2");
    options.httpPort = 47989;
    options.httpsPort = 47984;
    options.name = QStringLiteral("Mdns-PC");
    options.runUnder = QStringList{QStringLiteral("/usr/sbin/ip")} + namespaces.inB({});
    TestHostProcess host(options);
    ASSERT_TRUE(host.started());

    // Found by its name through discovery (the name itself resolves to
    // nothing), saved with the announced address, then refused as not paired.
    // The client searches before the host is announced, as when a host comes
    // up after the client, and hears the announcements: a query that reaches
    // avahi while it is still announcing may go unanswered (seen on loaded
    // machines), and the browser asks again only a minute later.
    std::unique_ptr<QProcess> search =
        startInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Mdns-PC")});
    startAvahiPeer(avahi, namespaces, avahiWork.path(), QStringLiteral("vb0"), QStringLiteral("cvhost"));
    ASSERT_TRUE(avahiPublished(avahi, avahiWork.path())) << avahi.process.readAllStandardError().constData();
    const ProgramRun unpaired = finish(*search);
    EXPECT_EQ(unpaired.exitCode, 255) << unpaired.err.toStdString();
    EXPECT_TRUE(unpaired.err.contains("has not been paired")) << unpaired.err.toStdString();
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QStringLiteral("localaddress=10\\.53\\.0\\.2\\n"))));
    EXPECT_FALSE(savedHostsMatch(QRegularExpression(QStringLiteral("manualaddress=\\S"))));

    const ProgramRun paired =
        runInA(builtProgram(CORVANTIS_PAIRTOOL), {QStringLiteral("10.53.0.2:47989"), QStringLiteral("1234")});
    ASSERT_EQ(paired.exitCode, 0) << paired.err.toStdString();

    const ProgramRun listed = runInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Mdns-PC")});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_FALSE(listed.out.trimmed().isEmpty());
}

TEST_F(MdnsListTest, AnnouncementResolvingToLoopbackAddsNothingAndMakesNoRequest)
{
    // A test host on A's own loopback, which a loopback announcement would
    // make the client ask.
    TestHostOptions options;
    options.address = QStringLiteral("127.0.0.1");
    options.runUnder = QStringList{QStringLiteral("/usr/sbin/ip")} + namespaces.inA({});
    TestHostProcess loopbackHost(options);
    ASSERT_TRUE(loopbackHost.started());
    // And a real host in B, announced beside it: the client's search ends
    // once it has heard the announcements and found this one, so the check
    // below judges a client that did hear the loopback one (no fixed wait).
    TestHostOptions realOptions;
    realOptions.address = QStringLiteral("10.53.0.2");
    realOptions.name = QStringLiteral("Real-PC");
    realOptions.runUnder = QStringList{QStringLiteral("/usr/sbin/ip")} + namespaces.inB({});
    TestHostProcess realHost(realOptions);
    ASSERT_TRUE(realHost.started());

    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();
    zeroconf.send({{"cmd", "register"},
                   {"instance", "loopy"},
                   {"host", "loopy.local."},
                   {"address", "127.0.0.1"},
                   {"port", loopbackHost.httpPort()}});
    ASSERT_TRUE(zeroconf.waitFor([](const QJsonObject& e) { return e["event"] == "registered"; }));
    zeroconf.send({{"cmd", "register"},
                   {"instance", "real"},
                   {"host", "real.local."},
                   {"address", "10.53.0.2"},
                   {"port", realHost.httpPort()}});
    ASSERT_TRUE(
        zeroconf.waitFor([](const QJsonObject& e) { return e["event"] == "registered" && e["instance"] == "real"; }));

    const ProgramRun run = runInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Real-PC")});
    EXPECT_EQ(run.exitCode, 255) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("has not been paired")) << run.err.toStdString();
    for (const QJsonObject& event : loopbackHost.events()) {
        EXPECT_NE(event["event"], "request") << QJsonDocument(event).toJson().constData();
    }
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QStringLiteral("localaddress=10\\.53\\.0\\.2\\n"))));
    EXPECT_FALSE(savedHostsMatch(QRegularExpression(QStringLiteral("127\\.0\\.0\\.1"))));
}

TEST_F(MdnsListTest, HostAnnouncedUnderANewNameWhileTheClientSearchesIsFollowed)
{
    TestHostProcess host(hostInB(QStringLiteral("Renamed-PC")));
    ASSERT_TRUE(host.started());

    // First announced under a name that leads to a port where only a bare
    // listener answers: it tells when the client has followed that name.
    LinePeer decoy;
    decoy.start(QStringLiteral("/usr/sbin/ip"),
                namespaces.inB({QStringLiteral("/usr/bin/python3"), QStringLiteral("-u"), QStringLiteral("-c"),
                                QStringLiteral("import socket\n"
                                               "s = socket.create_server(('10.53.0.2', 0))\n"
                                               "print('port', s.getsockname()[1])\n"
                                               "while True:\n"
                                               "    c, _ = s.accept()\n"
                                               "    print('connected')\n"
                                               "    c.close()\n")}));
    int decoyPort = 0;
    ASSERT_TRUE(decoy.waitFor([&decoyPort](const QJsonObject& e) {
        const QString line = e["line"].toString();
        decoyPort = line.startsWith("port ") ? line.mid(5).toInt() : 0;
        return decoyPort > 0;
    })) << decoy.process.readAllStandardError().constData();
    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();
    ASSERT_TRUE(announce(zeroconf, QStringLiteral("before"), QStringLiteral("10.53.0.2"), decoyPort));

    std::unique_ptr<QProcess> search =
        startInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Renamed-PC")});
    ASSERT_TRUE(decoy.waitFor([](const QJsonObject& e) { return e["line"] == "connected"; }, SearchMs))
        << "the client never followed the first name";
    ASSERT_EQ(search->state(), QProcess::Running) << search->readAllStandardError().constData();

    // The host goes under a new name (goodbyes for the old one), now at the
    // address it answers on: the running search follows it there.
    zeroconf.send({{"cmd", "unregister"}, {"instance", "before"}});
    ASSERT_TRUE(announce(zeroconf, QStringLiteral("after"), QStringLiteral("10.53.0.2"), host.httpPort()));
    const ProgramRun run = finish(*search);
    EXPECT_EQ(run.exitCode, 255) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("has not been paired")) << run.err.toStdString();
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QStringLiteral("localaddress=10\\.53\\.0\\.2\\n"))));
}

TEST_F(MdnsListTest, HostWhosePublisherStopsIsKeptButNotReachedAgain)
{
    TestHostProcess host(hostInB(QStringLiteral("Gone-PC")));
    ASSERT_TRUE(host.started());
    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();
    ASSERT_TRUE(announce(zeroconf, QStringLiteral("gone"), QStringLiteral("10.53.0.2"), host.httpPort()));
    const ProgramRun found = runInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Gone-PC")});
    ASSERT_EQ(found.exitCode, 255) << found.err.toStdString();
    ASSERT_TRUE(found.err.contains("has not been paired")) << found.err.toStdString();

    // The publisher says goodbye and the host is gone: the client keeps the
    // host it saved, and a search for it ends in a connection failure once
    // its time is up (short here: nothing will answer).
    zeroconf.send({{"cmd", "unregister"}, {"instance", "gone"}});
    ASSERT_TRUE(zeroconf.waitFor([](const QJsonObject& e) { return e["event"] == "unregistered"; }));
    host.stop();
    environment.insert(QStringLiteral("CORVANTIS_CLI_SEEK_TIMEOUT_MS"), QStringLiteral("5000"));
    const ProgramRun gone = runInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Gone-PC")});
    EXPECT_NE(gone.exitCode, 0) << gone.err.toStdString();
    EXPECT_NE(gone.exitCode, -1) << "the search did not end by itself";
    EXPECT_TRUE(gone.err.contains("Failed to connect to Gone-PC")) << gone.err.toStdString();
    EXPECT_FALSE(gone.err.contains("has not been paired")) << gone.err.toStdString();
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QStringLiteral("localaddress=10\\.53\\.0\\.2\\n"))));
}

// A host on a link without a router has only link-local addresses. The
// client takes an IPv4 address of any kind as the host's local address (a
// 169.254.x.y one included) before an IPv6 one, and never takes an IPv6
// link-local address as the global one; with IPv6 link-local alone, it
// reaches the host on the link it heard the address on.
struct LinkLocalCase {
    const char* name;
    const char* listenAddress;     // the test host's, in B
    QStringList announced;         // the addresses the announcement carries
    const char* savedLocalAddress; // pattern of the saved local address line
};

std::ostream& operator<<(std::ostream& os, const LinkLocalCase& c)
{
    return os << c.name;
}

class LinkLocalHost : public MdnsListTest, public ::testing::WithParamInterface<LinkLocalCase>
{
};

TEST_P(LinkLocalHost, IsFoundAndAddedByTheAddressItCanBeReachedAt)
{
    const LinkLocalCase& c = GetParam();
    ASSERT_TRUE(MdnsNamespaces::ip({QStringLiteral("-n"), namespaces.a, QStringLiteral("addr"), QStringLiteral("add"),
                                    QStringLiteral("169.254.53.1/16"), QStringLiteral("dev"), QStringLiteral("va0")}));
    ASSERT_TRUE(MdnsNamespaces::ip({QStringLiteral("-n"), namespaces.b, QStringLiteral("addr"), QStringLiteral("add"),
                                    QStringLiteral("169.254.53.2/16"), QStringLiteral("dev"), QStringLiteral("vb0")}));
    TestHostOptions options = hostInB(QStringLiteral("Linklocal-PC"));
    options.address = QString::fromLatin1(c.listenAddress);
    TestHostProcess host(options);
    ASSERT_TRUE(host.started());

    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();
    ASSERT_TRUE(
        announce(zeroconf, QStringLiteral("linklocal"), QJsonArray::fromStringList(c.announced), host.httpPort()));

    const ProgramRun run =
        runInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Linklocal-PC")});
    EXPECT_EQ(run.exitCode, 255) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("has not been paired")) << run.err.toStdString();
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QString::fromLatin1(c.savedLocalAddress))))
        << savedSettings().toStdString();
    EXPECT_FALSE(savedHostsMatch(QRegularExpression(QStringLiteral("ipv6address=\\S"))))
        << savedSettings().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    , LinkLocalHost,
    ::testing::Values(
        LinkLocalCase{
            "Ipv4AndIpv6LinkLocal", "169.254.53.2", {"fe80::b0", "169.254.53.2"}, "localaddress=169\\.254\\.53\\.2\\n"},
        LinkLocalCase{"Ipv6LinkLocalOnly", "fe80::b0%vb0", {"fe80::b0"}, "localaddress=\"?fe80::b0%va0\"?\\n"}),
    [](const ::testing::TestParamInfo<LinkLocalCase>& info) { return std::string(info.param.name); });

// 500 names announced at once on the link, all but one leading nowhere
// (a port nobody listens on): the client resolves a bounded number at a
// time and lets the rest wait rather than forget them (the list command
// keeps its log quiet; the bound itself is checked beside the discovery's
// other tests), so it still finds the real host announced after the flood,
// and ends by itself well inside its search time.
TEST_F(MdnsListTest, RealHostIsFoundAmongAFloodOfFiveHundredNames)
{
    TestHostProcess host(hostInB(QStringLiteral("Flooded-PC")));
    ASSERT_TRUE(host.started());
    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();

    std::unique_ptr<QProcess> search =
        startInA(builtProgram(CORVANTIS_BIN), {QStringLiteral("list"), QStringLiteral("Flooded-PC")});
    zeroconf.send({{"cmd", "flood"}, {"prefix", "flood"}, {"count", 500}, {"address", "10.53.0.2"}, {"port", 9}});
    ASSERT_TRUE(zeroconf.waitFor([](const QJsonObject& e) { return e["event"] == "flooded"; }, SearchMs))
        << zeroconf.process.readAllStandardError().constData();
    ASSERT_TRUE(announce(zeroconf, QStringLiteral("real"), QStringLiteral("10.53.0.2"), host.httpPort()));

    const ProgramRun run = finish(*search);
    EXPECT_EQ(run.exitCode, 255) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("has not been paired")) << run.err.toStdString();
    EXPECT_TRUE(savedHostsMatch(QRegularExpression(QStringLiteral("localaddress=10\\.53\\.0\\.2\\n"))));
    EXPECT_FALSE(savedHostsMatch(QRegularExpression(QStringLiteral("localport=9\\n"))));
}
