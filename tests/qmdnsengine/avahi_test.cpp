// avahi-daemon as a real responder in namespace B: it answers the queries
// of the server in A, and the records arrive with their cache-flush bits.
#include "avahitest.h"

#include <qmdnsengine/dns.h>

using namespace QMdnsEngine;

TEST_F(AvahiTest, AnswersTheServersQueryWithCacheFlushRecords)
{
    startServer();
    Message message;
    Query service;
    service.setName("_nvstream._tcp.local.");
    service.setType(PTR);
    service.setUnicastResponse(true);
    message.addQuery(service);
    Query host;
    host.setName("cvpeer.local.");
    host.setType(A);
    host.setUnicastResponse(true);
    message.addQuery(host);
    server->sendMessageToAllInterfaces(message);

    // Asked for a unicast answer, avahi answers A's address alone: only this
    // query can have caused that datagram.
    ASSERT_TRUE(watcherInA.waitFor([](const QJsonObject& e) {
        return e["event"] == "datagram" && e["dst"] == "10.53.0.1" && e["sport"] == 5353;
    }));

    ASSERT_TRUE(waitForReceived([](const ReceivedMessage& m) {
        if (!m.fields["response"].toBool() || m.address != QHostAddress("10.53.0.2")) {
            return false;
        }
        bool srv = false, a = false;
        for (const QJsonValue& value : m.fields["records"].toArray()) {
            const QJsonObject record = value.toObject();
            srv = srv || (record["type"] == SRV && record["port"] == 47989 && record["flush"].toBool() &&
                          record["name"] == "cvpeer-stream._nvstream._tcp.local.");
            a = a || (record["type"] == A && record["address"] == "10.53.0.2" && record["flush"].toBool() &&
                      record["name"] == "cvpeer.local.");
        }
        return srv && a;
    }));
}
