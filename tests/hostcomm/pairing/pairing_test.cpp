// PIN pairing against the local test host: every outcome, both digests,
// pinning of the host certificate, hosts that vanish mid-exchange, and that
// no secret of the exchange reaches the log.
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostcomm/nvpinpairing.h"
#include "logcapture.h"
#include "testhostprocess.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrlQuery>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Serializes a fault description as compact JSON, the string form that TestHostOptions::faults
// takes.
QString fault(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A fault on one pair stage, picked by the query member that stage sends.
QString pairStageFault(const QString& kind, const QString& stageKey, const QString& scheme = {}, int delayMs = 0,
                       const QString& body = {})
{
    // when holds {stageKey: "*"}: the fault matches the pair request whose query carries stageKey
    // with any value.
    QJsonObject object{{QStringLiteral("kind"), kind},
                       {QStringLiteral("command"), QStringLiteral("pair")},
                       {QStringLiteral("when"), QJsonObject{{stageKey, QStringLiteral("*")}}}};
    // scheme, delay_ms and body are added only when given, so unset options are left out of the
    // fault entirely.
    if (!scheme.isEmpty()) {
        object.insert(QStringLiteral("scheme"), scheme);
    }
    if (delayMs != 0) {
        object.insert(QStringLiteral("delay_ms"), delayMs);
    }
    if (!body.isEmpty()) {
        object.insert(QStringLiteral("body"), body);
    }
    return fault(object);
}

class PairingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testHostAvailable()) {
            GTEST_SKIP() << "the local test host is not in this tree (tools/testhost)";
        }
    }

    // Starts a host and reads its server information into a record.
    void startHost(const QJsonObject& scenario = {}, const QStringList& faults = {})
    {
        // Any host from an earlier call is shut down first, so tests that loop can restart with
        // new faults.
        m_Host.reset();
        TestHostOptions options;
        options.scenario = scenario;
        options.faults = faults;
        // Unlike the JSON API fixture, the host starts unpaired so that the pairing itself is
        // under test.
        options.pairedWithUs = false;
        m_Host = std::make_unique<TestHostProcess>(options);
        ASSERT_TRUE(m_Host->started()) << "the test host did not report ready";
        // The server information fetched here seeds the NvComputer record that each pair() attempt
        // works from.
        NvHTTP http(m_Host->address(), 0, QSslCertificate(), true);
        const QString serverInfo = http.fetchServerInfo(NvHTTP::Error);
        m_Computer = std::make_unique<NvComputer>(http, serverInfo);
        // The record's HTTPS port must match the process, or the TLS stages would go to another
        // host.
        ASSERT_EQ(m_Computer->activeHttpsPort, m_Host->httpsPort());
    }

    NvPinPairing::Result pair(const QString& pin, QSslCertificate& serverCert)
    {
        // A fresh NvPinPairing per call, so two pair() calls in one test are independent attempts.
        NvPinPairing pairing(m_Computer.get());
        // appVersion carries the host generation, which selects the digest used for the PIN
        // proofs.
        return pairing.pair(m_Computer->appVersion, pin, serverCert);
    }

    // The pairing events of the host, in order.
    QStringList pairingOutcomes()
    {
        QStringList outcomes;
        // events() reads what the host has reported so far; the outcomes are strings such as
        // "paired" or "stage 1 answered".
        for (const QJsonObject& e : m_Host->events()) {
            if (e[QStringLiteral("event")] == QStringLiteral("pairing")) {
                outcomes << e[QStringLiteral("outcome")].toString();
            }
        }
        return outcomes;
    }

    // waitForResponse returns an empty result when no /unpair response comes, so true means the
    // client sent an unpair.
    bool unpairSent() { return !m_Host->waitForResponse(QStringLiteral("/unpair")).isEmpty(); }

    // True when the host answered a request for path since the host started.
    bool requested(const QString& path)
    {
        // This reads the events already recorded without waiting, so callers first wait for a
        // later request to be sure the events are complete.
        for (const QJsonObject& e : m_Host->events()) {
            if (e[QStringLiteral("event")] == QStringLiteral("request") && e[QStringLiteral("path")] == path) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<TestHostProcess> m_Host;
    std::unique_ptr<NvComputer> m_Computer;
};

TEST_F(PairingTest, CorrectPinPairsPinsTheHostCertificateAndOpensHttps)
{
    startHost();
    QSslCertificate serverCert;
    // 1234 is the PIN this host accepts; 4321, 7391 and 9999 are refused in the other tests.
    ASSERT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Paired);
    EXPECT_EQ(serverCert, m_Host->cert());
    // Five /pair responses, one per stage, must be seen before the outcomes are read, since the
    // host reports them on its own schedule.
    ASSERT_TRUE(m_Host->waitForResponses(QStringLiteral("/pair"), 5));
    EXPECT_TRUE(pairingOutcomes().contains(QStringLiteral("paired"))) << pairingOutcomes().join(", ").toStdString();
    // A successful attempt sends no unpair.
    EXPECT_FALSE(requested(QStringLiteral("/unpair")));

    // Pinned to what pairing returned, the client is now a paired client over HTTPS.
    m_Computer->serverCert = serverCert;
    // This constructor takes the NvComputer record, which now pins the certificate that pairing
    // returned.
    NvHTTP http(m_Computer.get());
    const QString serverInfo = http.fetchServerInfo(NvHTTP::Error);
    // PairStatus 1 over HTTPS shows that the host now treats this client as paired.
    EXPECT_EQ(NvHTTP::xmlValue(serverInfo, QStringLiteral("PairStatus")), QStringLiteral("1"));
    EXPECT_FALSE(http.fetchAppList().isEmpty());
}

// Below generation 7 the PIN proofs use SHA-1, from 7 on SHA-256; a client
// that picked the wrong digest would fail the host's PIN check.
TEST_F(PairingTest, EachHostGenerationPairsWithItsDigest)
{
    const struct {
        const char* flavor;
        const char* generation;
    } cases[] = {{"vendor-gen3", "3"}, {"vendor-gen6", "6"}, {"vendor", "7"}, {"duduveri", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flavor);
        startHost({{QStringLiteral("flavor"), QString::fromLatin1(c.flavor)}});
        // This guards that the flavor gave the expected generation, so a pairing failure is not
        // blamed on the wrong digest.
        ASSERT_TRUE(m_Computer->appVersion.startsWith(QString::fromLatin1(c.generation) + '.'))
            << m_Computer->appVersion.toStdString();
        LogCapture log;
        QSslCertificate serverCert;
        EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Paired)
            << pairingOutcomes().join(", ").toStdString();
        EXPECT_TRUE(
            log.contains(QStringLiteral("Pairing with server generation: ") + QString::fromLatin1(c.generation)));
    }
}

TEST_F(PairingTest, WrongPinIsReportedAndTheAttemptUndone)
{
    startHost();
    LogCapture log;
    QSslCertificate serverCert;
    EXPECT_EQ(pair(QStringLiteral("4321"), serverCert), NvPinPairing::PinWrong);
    // On any failure the out parameter stays a null certificate.
    EXPECT_TRUE(serverCert.isNull());
    EXPECT_TRUE(log.criticals().contains(QStringLiteral("Incorrect PIN"))) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(unpairSent());
    // The client stops before it would send its own secret.
    EXPECT_FALSE(pairingOutcomes().contains(QStringLiteral("stage 4 answered")));
}

// A signed answer that the host certificate of stage 1 does not verify: the
// certificate and the party answering are not the same.
TEST_F(PairingTest, SignatureNotMatchingTheHostCertificateIsRefused)
{
    // 16 bytes followed by 256 bytes, hex encoded to 32 + 512 characters, shaped like a stage-3
    // secret but not signed by the host's key.
    const QString forgedSecret = QString::fromLatin1(QByteArray(16, '\x11').toHex() + QByteArray(256, '\x5a').toHex());
    // The stage-3 answer (the request carrying serverchallengeresp) is replaced by paired 1 and
    // this secret.
    startHost({},
              {pairStageFault(
                  QStringLiteral("body"), QStringLiteral("serverchallengeresp"), {}, 0,
                  QStringLiteral("<root status_code=\"200\"><paired>1</paired><pairingsecret>%1</pairingsecret></root>")
                      .arg(forgedSecret))});
    LogCapture log;
    QSslCertificate serverCert;
    // The check fails as Failed rather than PinWrong, with its own critical log line, and the
    // attempt is undone.
    EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Failed);
    EXPECT_TRUE(serverCert.isNull());
    EXPECT_TRUE(log.criticals().contains(QStringLiteral("MITM detected"))) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(unpairSent());
}

// Stage 5 runs over TLS pinned to the certificate of stage 1; another
// certificate there ends the attempt before the host could take the client.
TEST_F(PairingTest, OtherCertificateAtStageFiveIsRefused)
{
    // The wrong_certificate fault makes the host present a different certificate. The failure
    // comes out of pair() as a thrown SslHandshakeFailedError rather than a Result.
    startHost({}, {fault({{QStringLiteral("kind"), QStringLiteral("wrong_certificate")}})});
    QSslCertificate serverCert;
    try {
        pair(QStringLiteral("1234"), serverCert);
        ADD_FAILURE() << "pairing over a foreign certificate did not throw";
    }
    catch (const QtNetworkReplyException& e) {
        EXPECT_EQ(e.errorCode(), QNetworkReply::SslHandshakeFailedError) << e.what();
    }
    EXPECT_TRUE(serverCert.isNull());
    EXPECT_FALSE(pairingOutcomes().contains(QStringLiteral("paired")));
}

TEST_F(PairingTest, HostAlreadyPairingAnotherClient)
{
    startHost();
    // Another client (the vendor's fixed unique id) starts an attempt first.
    NvHTTP other(m_Host->address(), m_Host->httpsPort(), QSslCertificate(), false);
    other.requestText(other.httpBaseUrl(), QStringLiteral("pair"),
                      QStringLiteral("devicename=dira&updateState=1&phrase=getservercert&salt=") +
                          QString::fromLatin1(QByteArray(16, '\x01').toHex()) + QStringLiteral("&clientcert=") +
                          QString::fromLatin1(ClientIdentityStore::instance()->certificatePem().toHex()),
                      5000, NvHTTP::None);

    LogCapture log;
    QSslCertificate serverCert;
    // The busy host is reported as AlreadyInProgress, and the attempt is still undone with an
    // unpair.
    EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::AlreadyInProgress);
    EXPECT_TRUE(log.criticals().contains(QStringLiteral("Server likely already pairing")));
    EXPECT_TRUE(unpairSent());
}

TEST_F(PairingTest, StageOneRefusalFailsWithoutUnpair)
{
    // A stage-1 answer of paired 0 ends the attempt as Failed.
    startHost({}, {pairStageFault(QStringLiteral("body"), QStringLiteral("phrase"), {}, 0,
                                  QStringLiteral("<root status_code=\"200\"><paired>0</paired></root>"))});
    LogCapture log;
    QSslCertificate serverCert;
    EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Failed);
    EXPECT_TRUE(log.criticals().contains(QStringLiteral("Failed pairing at stage #1")));
    // Anything the client sent after stage 1 would be logged before this request.
    NvHTTP(m_Host->address(), 0, QSslCertificate(), true).fetchServerInfo(NvHTTP::None);
    ASSERT_TRUE(m_Host->waitForResponses(QStringLiteral("/serverinfo"), 2));
    EXPECT_FALSE(requested(QStringLiteral("/unpair")));
}

TEST_F(PairingTest, HostErrorStatusNamesTheStage)
{
    // The xml_status fault answers stage 2 with an error status of 500 in the XML; the message
    // then starts with the stage number and its query member.
    startHost({}, {pairStageFault(QStringLiteral("xml_status"), QStringLiteral("clientchallenge"))});
    QSslCertificate serverCert;
    try {
        pair(QStringLiteral("1234"), serverCert);
        ADD_FAILURE() << "an error status did not throw";
    }
    catch (const GfeHttpResponseException& e) {
        EXPECT_EQ(e.statusCode(), 500);
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("pair stage 2 clientchallenge: ")))
            << e.what();
    }
}

// The host closes the connection at each later stage: the transport failure
// reaches the caller and nothing is kept.
TEST_F(PairingTest, HostVanishingInStagesTwoToFiveThrows)
{
    const struct {
        const char* key;
        const char* scheme;
    } stages[] = {
        {"clientchallenge", ""}, {"serverchallengeresp", ""}, {"clientpairingsecret", ""}, {"phrase", "https"}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.key);
        startHost({}, {pairStageFault(QStringLiteral("drop"), QString::fromLatin1(stage.key),
                                      QString::fromLatin1(stage.scheme))});
        QSslCertificate serverCert;
        // A dropped connection reaches the caller as a QtNetworkReplyException rather than a
        // Result.
        EXPECT_THROW(pair(QStringLiteral("1234"), serverCert), QtNetworkReplyException);
        EXPECT_TRUE(serverCert.isNull());
    }
}

// Stages 2 to 5 wait 5 s at most; stage 1 waits for the user at the host.
TEST_F(PairingTest, SilentHostTimesOutAfterStageOneButNotInIt)
{
    // Stage 1 is held for 5600 ms, longer than the 5 s limit of later stages, and pairing still
    // goes on. Stage 2 is held for 30 s, so that is where "Request timed out" comes from.
    startHost({}, {pairStageFault(QStringLiteral("delay"), QStringLiteral("phrase"), QStringLiteral("http"), 5600),
                   pairStageFault(QStringLiteral("delay"), QStringLiteral("clientchallenge"), {}, 30000)});
    QSslCertificate serverCert;
    try {
        pair(QStringLiteral("1234"), serverCert);
        ADD_FAILURE() << "a silent host did not time out";
    }
    catch (const QtNetworkReplyException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Request timed out"));
    }
    // One /pair response, stage 1's, confirms that the delayed stage was answered before the
    // timeout.
    ASSERT_TRUE(m_Host->waitForResponses(QStringLiteral("/pair"), 1));
    EXPECT_TRUE(pairingOutcomes().contains(QStringLiteral("stage 1 answered")));
}

// The pair name of an unauthenticated stage-1 reply is sent by the later
// stages but saved only once pairing has succeeded.
TEST_F(PairingTest, PairNameIsUsedDuringTheAttemptAndSavedOnlyOnSuccess)
{
    startHost({{QStringLiteral("pair_name"), QStringLiteral("Living Room")}});
    // An empty name clears anything saved for this host, so the checks below start from nothing.
    NvComputer::savePairName(m_Computer->uuid, QString());

    QSslCertificate serverCert;
    // A wrong PIN must leave the offered name unsaved.
    EXPECT_EQ(pair(QStringLiteral("9999"), serverCert), NvPinPairing::PinWrong);
    EXPECT_TRUE(NvComputer::loadPairName(m_Computer->uuid).isEmpty());

    EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Paired);
    EXPECT_EQ(NvComputer::loadPairName(m_Computer->uuid), QStringLiteral("Living Room"));

    // Requests after stage 1 carried the offered name.
    ASSERT_TRUE(m_Host->waitForResponses(QStringLiteral("/pair"), 3 + 5));
    QStringList clientNames;
    for (const QJsonObject& e : m_Host->events()) {
        if (e[QStringLiteral("event")] == QStringLiteral("request") &&
            e[QStringLiteral("path")] == QStringLiteral("/pair")) {
            // FullyDecoded turns the encoded space back into "Living Room" for the comparison.
            clientNames << QUrlQuery(e[QStringLiteral("query")].toString())
                               .queryItemValue(QStringLiteral("clientname"), QUrl::FullyDecoded);
        }
    }
    ASSERT_GE(clientNames.size(), 5);
    // The last /pair request, stage 5 of the successful attempt, carried the offered name.
    EXPECT_EQ(clientNames.last(), QStringLiteral("Living Room"));
    // Cleared again so the saved name does not carry over into other tests.
    NvComputer::savePairName(m_Computer->uuid, QString());
}

TEST(PairNameTest, OnlyPrintableTextOfSaneLengthIsUsed)
{
    EXPECT_TRUE(NvPinPairing::isUsablePairName(QStringLiteral("Living Room")));
    // Non-ASCII text (a UTF-8 a-umlaut) and exactly 64 characters pass. 65 characters, whitespace
    // only, and any newline, tab or DEL (0x7F) are refused.
    EXPECT_TRUE(NvPinPairing::isUsablePairName(QString::fromUtf8("Wohnzimmer-Rechner \xC3\xA4")));
    EXPECT_TRUE(NvPinPairing::isUsablePairName(QString(64, QLatin1Char('x'))));
    EXPECT_FALSE(NvPinPairing::isUsablePairName(QString(65, QLatin1Char('x'))));
    EXPECT_FALSE(NvPinPairing::isUsablePairName(QStringLiteral("   ")));
    EXPECT_FALSE(NvPinPairing::isUsablePairName(QStringLiteral("line\nbreak")));
    EXPECT_FALSE(NvPinPairing::isUsablePairName(QStringLiteral("tab\there")));
    EXPECT_FALSE(NvPinPairing::isUsablePairName(QString(QChar(0x7F)) + QStringLiteral("del")));
}

TEST_F(PairingTest, UnprintablePairNameIsNeitherSentNorSaved)
{
    // A name with a CR LF: pairing still succeeds, but the name is neither used nor saved, and the
    // refusal is logged.
    startHost({{QStringLiteral("pair_name"), QStringLiteral("evil\r\nname")}});
    NvComputer::savePairName(m_Computer->uuid, QString());
    LogCapture log;
    QSslCertificate serverCert;
    EXPECT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Paired);
    EXPECT_TRUE(NvComputer::loadPairName(m_Computer->uuid).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("Ignoring a pairname")));
}

// Nothing secret of the exchange appears in the client's log at any level:
// not the PIN, nor the salt, challenges, responses or secrets the host saw.
TEST_F(PairingTest, NoSecretReachesTheLog)
{
    startHost();
    QSslCertificate serverCert;
    LogCapture log;
    // Both a refused and a successful attempt run, so the secrets of each kind of exchange are
    // searched for.
    ASSERT_EQ(pair(QStringLiteral("7391"), serverCert), NvPinPairing::PinWrong);
    ASSERT_EQ(pair(QStringLiteral("1234"), serverCert), NvPinPairing::Paired);
    ASSERT_TRUE(m_Host->waitForResponses(QStringLiteral("/pair"), 3 + 5));

    // The list starts with both PINs and then gains every salt, challenge, response and secret the
    // host saw in a query.
    QStringList secrets = {QStringLiteral("7391"), QStringLiteral("1234")};
    for (const QJsonObject& e : m_Host->events()) {
        if (e[QStringLiteral("event")] != QStringLiteral("request")) {
            continue;
        }
        const QUrlQuery query(e[QStringLiteral("query")].toString());
        for (const char* key : {"salt", "clientchallenge", "serverchallengeresp", "clientpairingsecret"}) {
            const QString value = query.queryItemValue(QString::fromLatin1(key));
            if (!value.isEmpty()) {
                secrets << value;
            }
        }
    }
    // Two PINs, two salts, and at least the four other values of the exchanges.
    ASSERT_GE(secrets.size(), 2 + 2 + 4);
    // The AES keys follow from each salt and PIN (SHA-256 on this host).
    for (const QString& salt : secrets.mid(2)) {
        for (const QString& pin : secrets.mid(0, 2)) {
            secrets << QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromHex(salt.toLatin1()) + pin.toUtf8(),
                                                                    QCryptographicHash::Sha256)
                                               .left(16)
                                               .toHex());
        }
    }
    const QString all = log.lines().join('\n');
    // This shows the salt request is logged with the value redacted, so the absence checks below
    // are not passing on an empty log.
    ASSERT_TRUE(all.contains(QStringLiteral("salt=REDACTED")));
    for (const QString& secret : std::as_const(secrets)) {
        // Whole tokens only: a port number or a request id may hold the digits.
        const QRegularExpression token(
            QStringLiteral("(?<![0-9A-Za-z])%1(?![0-9A-Za-z])").arg(QRegularExpression::escape(secret)));
        EXPECT_FALSE(all.contains(token)) << "found in the log: " << secret.toStdString();
    }
}

// The host answers one stage with an HTTP error: the error the user is
// shown names the stage's request, with no salt, challenge or secret of the
// attempt in it or in the log.
TEST_F(PairingTest, HttpErrorAtAnyStageShowsNoSecret)
{
    const struct {
        const char* key;
        const char* scheme;
        // The query member of the last request carrying a secret before the failing stage; stage 5
        // sends no new one, so its last is stage 4's clientpairingsecret.
        const char* lastSecretKey; // of the last request with a secret before the error
    } stages[] = {{"salt", "", "salt"},
                  {"clientchallenge", "", "clientchallenge"},
                  {"serverchallengeresp", "", "serverchallengeresp"},
                  {"clientpairingsecret", "", "clientpairingsecret"},
                  {"phrase", "https", "clientpairingsecret"}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(stage.key);
        // An http_status fault makes the host answer the chosen stage with an HTTP error.
        startHost({}, {pairStageFault(QStringLiteral("http_status"), QString::fromLatin1(stage.key),
                                      QString::fromLatin1(stage.scheme))});
        LogCapture log;
        QSslCertificate serverCert;
        QString shown;
        try {
            pair(QStringLiteral("1234"), serverCert);
            ADD_FAILURE() << "an HTTP error did not throw";
        }
        catch (const QtNetworkReplyException& e) {
            // describe() is the text the user is shown; it must still name the /pair request by
            // its uniqueid prefix.
            shown = e.describe();
        }
        EXPECT_TRUE(shown.contains(QStringLiteral("/pair?uniqueid="))) << shown.toStdString();

        // The host reports its requests on its own time.
        const QString lastSecret = QString::fromLatin1(stage.lastSecretKey);
        // The test waits until the host has reported the request with the last secret, so the
        // events read below hold every value that was sent.
        ASSERT_FALSE(m_Host
                         ->waitForEvent([&lastSecret](const QJsonObject& e) {
                             return e[QStringLiteral("event")] == QLatin1String("request") &&
                                    QUrlQuery(e[QStringLiteral("query")].toString()).hasQueryItem(lastSecret);
                         })
                         .isEmpty());
        QStringList secrets;
        for (const QJsonObject& e : m_Host->events()) {
            const QUrlQuery query(e[QStringLiteral("query")].toString());
            for (const char* key : {"salt", "clientchallenge", "serverchallengeresp", "clientpairingsecret"}) {
                const QString value = query.queryItemValue(QString::fromLatin1(key));
                // Each value is kept once, since salts and challenges can recur across events.
                if (!value.isEmpty() && !secrets.contains(value)) {
                    secrets << value;
                }
            }
        }
        ASSERT_FALSE(secrets.isEmpty());
        const QString logged = log.lines().join('\n');
        for (const QString& secret : std::as_const(secrets)) {
            EXPECT_FALSE(shown.contains(secret)) << shown.toStdString();
            EXPECT_FALSE(logged.contains(secret)) << secret.toStdString();
        }
    }
}

TEST(PairingCipherTest, AesEcbKeepsLengthAndWholeBlocksOnly)
{
    const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    // FIPS-197 appendix C.1
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray cipher = QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    // The standard known-answer vector, checked in both directions.
    EXPECT_EQ(NvPinPairing::encryptAes128Ecb(plain, key), cipher);
    EXPECT_EQ(NvPinPairing::decryptAes128Ecb(cipher, key), plain);
    EXPECT_TRUE(NvPinPairing::encryptAes128Ecb(QByteArray(), key).isEmpty());

    // Decrypting 19 bytes keeps the length: the whole block decrypts and the 3 bytes past it come
    // out as zeros.
    const QByteArray partial = NvPinPairing::decryptAes128Ecb(cipher + "abc", key);
    EXPECT_EQ(partial, plain + QByteArray(3, '\0'));
    // Likewise, encrypting 5 bytes, less than one block, gives 5 zero bytes.
    EXPECT_EQ(NvPinPairing::encryptAes128Ecb(QByteArray(5, 'x'), key), QByteArray(5, '\0'));
    // Two draws differ, and each draw is 16 bytes.
    EXPECT_NE(NvPinPairing::generateRandomBytes(), NvPinPairing::generateRandomBytes());
    EXPECT_EQ(NvPinPairing::generateRandomBytes().size(), 16);
}

} // namespace

namespace {

// The stage-3 checks with this client's own certificate and key standing in
// for a host's: a valid proof, then each way a host answer can be wrong.
TEST(HostProofTest, SignatureAndPinChecks)
{
    ClientIdentityStore* identity = ClientIdentityStore::instance();
    const QByteArray certPem = identity->certificatePem();
    BIO* keyBio =
        BIO_new_mem_buf(identity->privateKeyPem().constData(), static_cast<int>(identity->privateKeyPem().size()));
    // The private key is read from PEM through a memory BIO, which is freed as soon as the key is
    // parsed.
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    ASSERT_NE(key, nullptr);
    BIO* certBio = BIO_new_mem_buf(certPem.constData(), static_cast<int>(certPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    ASSERT_NE(cert, nullptr);
    const ASN1_BIT_STRING* certSignature = nullptr;
    // The certificate's own signature bytes go into the response hash below, just as the host
    // certificate's would.
    X509_get0_signature(&certSignature, nullptr, cert);
    const QByteArray certSignatureValue(reinterpret_cast<const char*>(ASN1_STRING_get0_data(certSignature)),
                                        ASN1_STRING_length(certSignature));
    X509_free(cert);

    const QByteArray secret(16, '\x42');
    // The buffer is sized to the key's largest signature; EVP_DigestSign updates length to the
    // actual size.
    QByteArray signature(EVP_PKEY_get_size(key), '\0');
    size_t length = static_cast<size_t>(signature.size());
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // A SHA-256 signature over the 16-byte secret, the secret + signature layout that
    // checkHostProof takes apart.
    ASSERT_EQ(EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key), 1);
    ASSERT_EQ(EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                             reinterpret_cast<const unsigned char*>(secret.constData()), 16),
              1);
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);

    const QByteArray challenge = NvPinPairing::generateRandomBytes();
    for (const auto algorithm : {QCryptographicHash::Sha1, QCryptographicHash::Sha256}) {
        SCOPED_TRACE(static_cast<int>(algorithm));
        // The expected response is hash(challenge + certificate signature + secret), made with the
        // digest under test.
        const QByteArray response = QCryptographicHash::hash(challenge + certSignatureValue + secret, algorithm);
        QByteArray badSignature = signature;
        // Flipping one bit is enough for the signature check to fail.
        badSignature[10] = static_cast<char>(badSignature[10] ^ 1);
        QByteArray badResponse = response;
        badResponse[0] = static_cast<char>(badResponse[0] ^ 1);
        using P = NvPinPairing::HostProof;
        EXPECT_EQ(NvPinPairing::checkHostProof(certPem, secret + signature, challenge, response, algorithm), P::Valid);
        // A secret with no signature after it is too short to split.
        EXPECT_EQ(NvPinPairing::checkHostProof(certPem, secret, challenge, response, algorithm), P::SecretTooShort);
        EXPECT_EQ(NvPinPairing::checkHostProof(certPem, secret + badSignature, challenge, response, algorithm),
                  P::SignatureMismatch);
        // A certificate that cannot be parsed also gives SignatureMismatch.
        EXPECT_EQ(NvPinPairing::checkHostProof("not a certificate", secret + signature, challenge, response, algorithm),
                  P::SignatureMismatch);
        EXPECT_EQ(NvPinPairing::checkHostProof(certPem, secret + signature, challenge, badResponse, algorithm),
                  P::WrongPin);
        // A response cut to 16 bytes counts as WrongPin, just like a changed byte.
        EXPECT_EQ(NvPinPairing::checkHostProof(certPem, secret + signature, challenge, response.left(16), algorithm),
                  P::WrongPin);
    }
}

} // namespace
