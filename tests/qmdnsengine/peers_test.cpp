// The browser and the resolver in namespace A against real responders in
// B: avahi-daemon with avahi-publish, and python-zeroconf. What the engine
// asks is read in B by dnspython.
#include "avahitest.h"
#include "qtprinters.h"

#include <qmdnsengine/browser.h>
#include <qmdnsengine/dns.h>
#include <qmdnsengine/mdns.h>
#include <qmdnsengine/resolver.h>

#include <QJsonArray>

using namespace QMdnsEngine;
using namespace std::chrono_literals;

namespace {

// This is the type browsed by default and the one the avahi instance in these tests is found
// under.
const QByteArray Type = "_nvstream._tcp.local.";

// The result has the form "kind name host:port {k=v,...}", so whole event sequences can be
// compared as string lists.
QString describe(const char* kind, const Service& service)
{
    QStringList attributes;
    const auto map = service.attributes();
    for (auto i = map.cbegin(); i != map.cend(); ++i) {
        attributes.append(QString::fromLatin1(i.key()) + "=" + QString::fromLatin1(i.value()));
    }
    return QStringLiteral("%1 %2 %3:%4 {%5}")
        .arg(QString::fromLatin1(kind), QString::fromLatin1(service.name()), QString::fromLatin1(service.hostname()))
        .arg(service.port())
        .arg(attributes.join(','));
}

// "name/type" of the questions of a datagram as dnspython read it.
QStringList questionsOf(const QJsonObject& datagram)
{
    // The number after the slash is the DNS type: 1 is A, 28 is AAAA and 12 is PTR.
    QStringList result;
    for (const QJsonValue& value : datagram["fields"].toObject()["questions"].toArray()) {
        const QJsonObject question = value.toObject();
        result.append(question["name"].toString() + "/" + QString::number(question["type"].toInt()));
    }
    return result;
}

QJsonArray recordsOf(const QJsonObject& datagram)
{
    return datagram["fields"].toObject()["records"].toArray();
}

} // namespace

class PeersTest : public AvahiTest
{
protected:
    // The server is started only if the base setup neither skipped the test nor failed fatally.
    void SetUp() override
    {
        AvahiTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        startServer();
    }

    // The resolver and browser are destroyed first, while the server whose raw pointer they hold
    // still exists.
    void TearDown() override
    {
        resolver.reset();
        browser.reset();
        AvahiTest::TearDown();
    }

    void browse(const QByteArray& type = Type)
    {
        // Every signal appends one described line to events, so the tests can check the order of
        // additions, updates and removals as well as their content.
        browser = std::make_unique<Browser>(server.get(), type, nullptr, 1s);
        QObject::connect(browser.get(), &Browser::serviceAdded,
                         [this](const Service& s) { events.append(describe("added", s)); });
        QObject::connect(browser.get(), &Browser::serviceUpdated,
                         [this](const Service& s) { events.append(describe("updated", s)); });
        QObject::connect(browser.get(), &Browser::serviceRemoved,
                         [this](const Service& s) { events.append(describe("removed", s)); });
    }

    bool waitForEvent(const QString& event, int timeoutMs = 20000)
    {
        // This runs the event loop until the exact line has been appended or the timeout passes.
        return QTest::qWaitFor([&] { return events.contains(event); }, timeoutMs);
    }

    // A datagram from A, as B read it, that the condition accepts.
    bool waitForQuery(const std::function<bool(const QJsonObject&)>& match)
    {
        // The datagrams are read again on each poll, and a match among any of them counts,
        // including one seen before the call.
        return QTest::qWaitFor(
            [&] {
                const QList<QJsonObject> datagrams = datagramsFromA();
                return std::any_of(datagrams.cbegin(), datagrams.cend(), match);
            },
            20000);
    }

    std::unique_ptr<Browser> browser;
    std::unique_ptr<Resolver> resolver;
    QStringList events;
};

TEST_F(PeersTest, AvahisServiceIsFoundResolvedAndRemoved)
{
    browse();
    const QString added = "added cvpeer-stream cvpeer.local.:47989 {mode=test}";
    ASSERT_TRUE(waitForEvent(added)) << events.join('\n').toStdString();

    resolver = std::make_unique<Resolver>(server.get(), "cvpeer.local.");
    QStringList addresses;
    QObject::connect(resolver.get(), &Resolver::resolved,
                     [&](const QHostAddress& address) { addresses.append(address.toString()); });
    // The link-local address with the interface it was heard on, without
    // which it could not be reached.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return addresses.contains("10.53.0.2") && addresses.contains("fe80::b0%va0"); }, 20000))
        << addresses.join(' ').toStdString();

    // The resolver's one question pair, with no known answers.
    ASSERT_TRUE(waitForQuery([](const QJsonObject& d) {
        // The query asks for A and then AAAA, with an empty answer section.
        return questionsOf(d) == QStringList({"cvpeer.local./1", "cvpeer.local./28"}) && recordsOf(d).isEmpty();
    }));
    // A later browse query carries the PTR record the browser holds.
    ASSERT_TRUE(waitForQuery([](const QJsonObject& d) {
        const QJsonArray records = recordsOf(d);
        // The query must carry exactly one known answer: the PTR to the avahi instance, with a TTL
        // above zero.
        return questionsOf(d) == QStringList{QString(Type) + "/12"} && records.size() == 1 &&
               records[0].toObject()["target"] == "cvpeer-stream._nvstream._tcp.local." &&
               records[0].toObject()["ttl"].toInt() > 0;
    }));

    // avahi-publish ends: avahi's goodbyes remove the service.
    avahi.process.write("unpublish\n");
    ASSERT_TRUE(waitForEvent("removed cvpeer-stream cvpeer.local.:47989 {mode=test}"))
        << events.join('\n').toStdString();
    // The exact list checks that nothing, such as an update, came between the addition and the
    // removal.
    EXPECT_EQ(events, QStringList({added, "removed cvpeer-stream cvpeer.local.:47989 {mode=test}"}));
    // Every address once.
    QStringList distinct = addresses;
    // If any address had been reported twice, removing duplicates would make the list shorter and
    // the check would fail.
    distinct.removeDuplicates();
    EXPECT_EQ(distinct, addresses);
}

TEST_F(PeersTest, ZeroconfsInstanceIsAddedUpdatedAndRemoved)
{
    browse();
    const QString avahiAdded = "added cvpeer-stream cvpeer.local.:47989 {mode=test}";
    // Waiting for the avahi instance first fixes its place at the head of the event list checked
    // at the end.
    ASSERT_TRUE(waitForEvent(avahiAdded));

    LinePeer zeroconf;
    ASSERT_TRUE(startZeroconfPeer(zeroconf, namespaces, QStringLiteral("10.53.0.2")))
        << zeroconf.process.readAllStandardError().constData();
    QJsonObject registration{{"cmd", "register"},      {"instance", "zc-pc"}, {"host", "zcpc.local."},
                             {"address", "10.53.0.2"}, {"port", 47990},       {"txt", QJsonObject{{"state", "idle"}}}};
    // The registration gives the instance, host, address, port and a TXT map. The browser's line
    // then shows that map as {state=idle}.
    zeroconf.send(registration);
    ASSERT_TRUE(waitForEvent("added zc-pc zcpc.local.:47990 {state=idle}"))
        << events.join('\n').toStdString() << zeroconf.process.readAllStandardError().constData();

    // Only the TXT record changes here, so the browser reports an update with the same host and
    // port.
    zeroconf.send({{"cmd", "update"}, {"instance", "zc-pc"}, {"txt", QJsonObject{{"state", "busy"}}}});
    ASSERT_TRUE(waitForEvent("updated zc-pc zcpc.local.:47990 {state=busy}")) << events.join('\n').toStdString();

    zeroconf.send({{"cmd", "unregister"}, {"instance", "zc-pc"}});
    ASSERT_TRUE(waitForEvent("removed zc-pc zcpc.local.:47990 {state=busy}")) << events.join('\n').toStdString();
    // The avahi service is neither updated nor removed while zeroconf's instance comes and goes.
    EXPECT_EQ(events, QStringList({avahiAdded, "added zc-pc zcpc.local.:47990 {state=idle}",
                                   "updated zc-pc zcpc.local.:47990 {state=busy}",
                                   "removed zc-pc zcpc.local.:47990 {state=busy}"}));
}

TEST_F(PeersTest, EnumerationListsTheHostTypeAndQueriesIt)
{
    // Browsing the enumeration type makes the browser ask for each listed type, which includes the
    // avahi host's type.
    browse(serviceEnumerationType);
    // Only the enumeration follow-up asks for the host type's PTR records.
    ASSERT_TRUE(waitForQuery([](const QJsonObject& d) { return questionsOf(d).contains(QString(Type) + "/12"); }));
    ASSERT_TRUE(waitForEvent("added cvpeer-stream cvpeer.local.:47989 {mode=test}")) << events.join('\n').toStdString();
}
