// The host's adaptive bitrate and runtime bitrate changes during whole
// streams against the local test host: what it is sent, when, and what the
// session makes of its answers.
#include "overlay/overlaymenupanel.h"
#include "overlay/overlaytoast.h"
#include "streaming/features/bitrate/sessionbitrate.h"
#include "streamloopdriver.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QSettings>
#include <QUrlQuery>

#include <mutex>

using namespace streamloop;

namespace {

// A held runtime change's wait for its answer: longer than the test may take
// to see the hold and release it (the driver's outer bound on a wait).
constexpr int kHeldAnswerTimeoutMs = int(std::chrono::milliseconds(2 * kDriverWait).count());

// The JSON API requests of one path the host logged, with their bodies.
QList<QJsonObject> jsonRequests(TestHostProcess& host, const char* path)
{
    QList<QJsonObject> found;
    for (const QJsonObject& event : host.events()) {
        if (event.value("event") == QLatin1String("json_api") && event.value("path") == QLatin1String(path)) {
            found << event;
        }
    }
    return found;
}

QList<QJsonObject> abrSwitches(TestHostProcess& host, bool enabled)
{
    QList<QJsonObject> found;
    for (const QJsonObject& event : jsonRequests(host, "/api/abr")) {
        if (event.value("body").toObject().value("enabled").toBool() == enabled) {
            found << event;
        }
    }
    return found;
}

// Position of the first event that matches in the host's log; -1 for none.
qsizetype indexOf(TestHostProcess& host, const std::function<bool(const QJsonObject&)>& match, qsizetype from = 0)
{
    const QList<QJsonObject> events = host.events();
    for (qsizetype i = from; i < events.size(); i++) {
        if (match(events[i])) {
            return i;
        }
    }
    return -1;
}

bool isJsonRequest(const QJsonObject& event, const char* path)
{
    return event.value("event") == QLatin1String("json_api") && event.value("path") == QLatin1String(path);
}

const QJsonObject kEnableBody{{"enabled", true}, {"minBitrate", 0}, {"maxBitrate", 12000}, {"mode", "balanced"}};

class StreamBitrateTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        SP::get()->enableDuduveriAbr = true;
        SP::get()->bitrateKbps = 12000;
        SP::get()->autoAdjustBitrate = true;
        m_Prepare = [this](Session& session) { m_Session = &session; };
    }

    void TearDown() override
    {
        SP::get()->enableDuduveriAbr = false;
        StreamLoopTest::TearDown();
    }

    void waitForFeedbacks(TestHostProcess& host, int count)
    {
        EXPECT_TRUE(waitForHostEvent(
            host, [&](const QJsonObject&) { return jsonRequests(host, "/api/abr/feedback").size() >= count; }))
            << "fewer than " << count << " feedback requests";
    }

    Session* m_Session = nullptr;
    QString m_SessionUuid;
};

TEST_F(StreamBitrateTest, FeedbackReportsTheHostsBitrateEveryThreeSecondsWhileTheLoopRuns)
{
    // The first answer changes the bitrate, the host's default answer after
    // it is 0. (A faulted answer's request is logged without its body.)
    m_ScenarioAdditions["faults"] = QJsonArray{QJsonObject{{"kind", "body"},
                                                           {"command", "api/abr/feedback"},
                                                           {"times", 1},
                                                           {"content_type", "application/json"},
                                                           {"body", R"({"newBitrate": 35000, "reason": "room"})"}}};
    SdlLogCapture log;
    runStream(
        [&](TestHostProcess& host) {
            ASSERT_FALSE(findStreamWindow(host).isEmpty());
            waitForFeedbacks(host, 2);
        },
        [&](TestHostProcess& host) {
            EXPECT_TRUE(waitForHostLog(host, [&] { return !abrSwitches(host, false).isEmpty(); }))
                << "no disable request at the end";
            const QList<QJsonObject> enables = abrSwitches(host, true);
            ASSERT_EQ(enables.size(), 1);
            EXPECT_EQ(enables[0].value("body").toObject(), kEnableBody);

            // The answer 35000 is reported from then on; the answer 0 changes nothing.
            const QList<QJsonObject> feedbacks = jsonRequests(host, "/api/abr/feedback");
            ASSERT_GE(feedbacks.size(), 2);
            for (const QJsonObject& feedback : feedbacks) {
                const QJsonObject body = feedback.value("body").toObject();
                EXPECT_EQ(body.value("currentBitrate").toInt(), 35000);
                EXPECT_EQ(body.value("packetLoss").toDouble(-1), 0.0);
                EXPECT_EQ(body.value("decodeFps").toDouble(), 30.0);
                EXPECT_TRUE(body.contains("rttMs") && body.contains("droppedFrames"));
            }

            // At least 3 s apart, and only while the loop runs.
            const double disabledAt = abrSwitches(host, false).constFirst().value("t").toDouble();
            // Arrival times carry each request's own connection time, so a
            // gap may look a little shorter than the client's 3 s.
            QList<double> sentAt;
            for (const QJsonObject& event : host.events()) {
                if (event.value("event") == QLatin1String("request") &&
                    event.value("path") == QLatin1String("/api/abr/feedback")) {
                    sentAt << event.value("t").toDouble();
                }
            }
            ASSERT_EQ(sentAt.size(), feedbacks.size() + 1);
            EXPECT_GE(sentAt[0] - enables[0].value("t").toDouble(), 2.5);
            for (qsizetype i = 1; i < sentAt.size(); i++) {
                EXPECT_GE(sentAt[i] - sentAt[i - 1], 2.5) << "feedback " << i << " too soon";
            }
            EXPECT_GE(sentAt.constLast() - sentAt[0], 3.0 * double(sentAt.size() - 1) - 0.5);
            EXPECT_LT(sentAt.constLast(), disabledAt) << "feedback after the disable";
        });
    EXPECT_EQ(log.count("Duduveri ABR enabled: initial=20000 Kbps, max=150000 Kbps, hostMax=150000 Kbps"), 1);
    EXPECT_EQ(log.count("Duduveri ABR adjusted bitrate to 35000 Kbps: room"), 1);
}

// The menu's Bitrate row shows the bitrate the host streams at, not the
// saved preference: the host's adaptive bitrate moves the stream to 20 Mbps
// while the menu is closed, then to 8 Mbps while it is open, and the row and
// the slider follow; the preference stays as it was.
TEST_F(StreamBitrateTest, MenuBitrateRowFollowsTheHostsAdaptiveBitrate)
{
    SP::get()->bitrateKbps = 5000;
    m_HostControl = true;
    const auto answering = [](int kbps) {
        return QJsonObject{{"kind", "body"},
                           {"command", "api/abr/feedback"},
                           {"content_type", "application/json"},
                           {"body", QStringLiteral(R"({"newBitrate": %1, "reason": "test"})").arg(kbps)}};
    };
    m_ScenarioAdditions["faults"] = QJsonArray{answering(20000)};
    // The Bitrate row's subtitle and the slider's value, "-" while the menu
    // is closed.
    const auto shown = [&] {
        QString row = QStringLiteral("-");
        runInStreamLoop(*m_Session, [&] {
            const OverlayMenuPanel* panel = m_Session->overlayMenu()->panel();
            if (panel == nullptr || !panel->menuVisible) {
                return;
            }
            for (const OverlayMenuPanel::MenuItem& item : panel->pages[OverlayMenuPanel::kMainPage].items) {
                if (item.kind == OverlayMenuPanel::MIK_SUBMENU && item.value == OverlayMenuPanel::kBitratePage) {
                    row = item.subtitle + QStringLiteral(" / ") + QString::number(panel->bitrateKbps);
                }
            }
        });
        return row;
    };
    SdlLogCapture log;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(eventually([&] { return log.contains("Duduveri ABR adjusted bitrate to 20000 Kbps"); }));
        ASSERT_TRUE(runInStreamLoop(*m_Session, [&] { m_Session->overlayMenu()->toggle(); }));
        EXPECT_TRUE(eventually([&] { return shown() == QStringLiteral("20 Mbps / 20000"); })) << qPrintable(shown());
        XWindows::grab(window, QDir::current().absoluteFilePath("bitrate-row-20.png"));

        // The host moves it again while the menu is open.
        ASSERT_TRUE(host.control("faults/clear"));
        ASSERT_TRUE(host.control("fault", answering(8000)));
        EXPECT_TRUE(eventually([&] { return shown() == QStringLiteral("8 Mbps / 8000"); })) << qPrintable(shown());
        XWindows::grab(window, QDir::current().absoluteFilePath("bitrate-row-8.png"));
        EXPECT_EQ(SP::get()->bitrateKbps, 5000);
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
}

TEST_F(StreamBitrateTest, LossIsReportedAndAReconnectSwitchesOffBeforeItsNewAttempt)
{
    m_HostControl = true;
    // An answer without the member: the next request still reports the
    // host's initial bitrate.
    m_ScenarioAdditions["faults"] = QJsonArray{QJsonObject{{"kind", "body"},
                                                           {"command", "api/abr/feedback"},
                                                           {"times", 1},
                                                           {"content_type", "application/json"},
                                                           {"body", R"({"reason": "no member"})"}}};
    SdlLogCapture log;
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(findStreamWindow(host).isEmpty());
        // Loss once the stream runs: the first frame must come through whole.
        ASSERT_TRUE(host.streamControl("faults", {{"video", QJsonObject{{"loss", 0.05}}}}));
        waitForFeedbacks(host, 2);
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        EXPECT_TRUE(waitForHostLog(host, [&] { return abrSwitches(host, true).size() >= 2; }))
            << "not enabled again after the reconnect";
        const qsizetype firstFeedbacks = jsonRequests(host, "/api/abr/feedback").size();
        waitForFeedbacks(host, int(firstFeedbacks) + 1);

        // The old connection's disable comes before the reconnect asks the
        // host to resume.
        const qsizetype disabled = indexOf(host, [](const QJsonObject& e) {
            return isJsonRequest(e, "/api/abr") && !e.value("body").toObject().value("enabled").toBool();
        });
        const qsizetype resumed = indexOf(host, [](const QJsonObject& e) {
            return e.value("event") == QLatin1String("request") && e.value("path") == QLatin1String("/resume");
        });
        // The loss is the old connection's; the new one streams without it.
        const QList<QJsonObject> events = host.events();
        int lossy = 0;
        for (qsizetype i = 0; i < events.size(); i++) {
            if (!isJsonRequest(events[i], "/api/abr/feedback")) {
                continue;
            }
            const QJsonObject body = events[i].value("body").toObject();
            const double loss = body.value("packetLoss").toDouble(-1);
            EXPECT_GE(loss, 0.0);
            EXPECT_LE(loss, 100.0);
            lossy += i < disabled && loss > 0 ? 1 : 0;
            EXPECT_EQ(body.value("currentBitrate").toInt(), 20000);
        }
        EXPECT_GE(lossy, 1) << "no loss reported while the host lost video datagrams";
        ASSERT_GE(disabled, 0) << "no disable before the reconnect";
        ASSERT_GE(resumed, 0) << "no reconnect";
        EXPECT_LT(disabled, resumed);
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
}

TEST_F(StreamBitrateTest, UnsupportedHostHearsNothingAndMenuChangesAreCoalescedEncodedAndShown)
{
    m_ScenarioAdditions["json_api"] = QJsonObject{
        {"api/abr/capabilities", QJsonObject{{"status", 200}, {"body", QJsonObject{{"supported", false}}}}}};
    m_HostControl = true;
    // The first change is held until the next ones were made, the last one
    // while the screen is checked for a toast.
    m_ScenarioAdditions["faults"] =
        QJsonArray{QJsonObject{{"kind", "hold"}, {"command", "bitrate"}, {"when", QJsonObject{{"bitrate", "15000"}}}},
                   QJsonObject{{"kind", "http_status"},
                               {"command", "bitrate"},
                               {"status", 500},
                               {"when", QJsonObject{{"bitrate", "7000"}}}},
                   QJsonObject{{"kind", "hold"}, {"command", "bitrate"}, {"when", QJsonObject{{"bitrate", "8000"}}}}};
    const QString pairName = QStringLiteral("Desk & Co #1");

    std::unique_ptr<OverlayMenuPanel> menu;
    m_Prepare = [&](Session& session) {
        m_Session = &session;
        m_SessionUuid = session.computer()->uuid;
        NvComputer::savePairName(m_SessionUuid, pairName);
        // The menu's model, wired as the stream's overlay menu wires it.
        menu = std::make_unique<OverlayMenuPanel>();
        menu->onBitrateChanged = [&session](int kbps) { session.bitrate()->onRuntimeBitrateRequested(kbps); };
        // The host holds two answers until the test releases them: on a busy
        // machine that may take longer than the product's own time-out.
        session.bitrate()->setRuntimeBitrateTimeoutMs(kHeldAnswerTimeoutMs);
    };
    std::vector<int> savedAfterCommit;
    auto commit = [&](const QList<int>& values) {
        return runInStreamLoop(*m_Session, [&, values] {
            for (int kbps : values) {
                OverlayMenuPanel::MenuItem preset;
                preset.data = QString::number(kbps);
                menu->selectBitratePreset(preset);
                savedAfterCommit.push_back(QSettings().value("bitrate").toInt());
            }
        });
    };

    SdlLogCapture log;
    runStream(
        [&](TestHostProcess& host) {
            const QString window = findStreamWindow(host);
            ASSERT_FALSE(window.isEmpty());
            // All six in one turn of the stream loop: the first request is
            // under way (its answer cannot come back before the turn ends)
            // while the next five are made. The host holds its answer until
            // released.
            ASSERT_TRUE(commit({15000, 16000, 17000, 18000, 19000, 30000}));
            ASSERT_TRUE(waitForHostLog(host, [&] { return heldAnswers(host) == 1; }));
            ASSERT_TRUE(host.control("release"));
            ASSERT_TRUE(host.waitForResponses("/bitrate", 2));
            EXPECT_TRUE(eventually([&] { return log.count("Runtime bitrate change to 30000 kbps") == 1; }));
            // The toast shows, naming the bitrate applied (the changes
            // before it had toasts of their own).
            EXPECT_TRUE(eventually([&] {
                return toastText(*m_Session) == QStringLiteral("Bitrate: 30 Mbps") &&
                       showsToast(window, QDir::current().absoluteFilePath("bitrate.png"));
            })) << "no toast for the change; the last toast: "
                << toastText(*m_Session).toStdString();

            // A change the host refuses shows no toast, and the stream goes on.
            // The next change is sent once the refusal's result was handled and
            // is held by the host, so no toast may show meanwhile.
            EXPECT_TRUE(eventually([&] { return !showsToast(window, QDir::current().absoluteFilePath("gone.png")); }));
            ASSERT_TRUE(commit({7000, 8000}));
            ASSERT_TRUE(waitForHostLog(host, [&] { return heldAnswers(host) == 2; }));
            EXPECT_EQ(log.count("Runtime bitrate change failed"), 1);
            EXPECT_FALSE(showsToast(window, QDir::current().absoluteFilePath("failed.png")));
            EXPECT_EQ(toastText(*m_Session), QStringLiteral("Bitrate: 30 Mbps")) << "no toast for the refusal";
            ASSERT_TRUE(host.control("release"));
            EXPECT_TRUE(eventually([&] { return pictureScore(window, m_Picture) > 30; })) << "the stream stopped";
            EXPECT_TRUE(eventually([&] { return log.count("Runtime bitrate change to 8000 kbps") == 1; }));
            EXPECT_TRUE(eventually([&] { return toastText(*m_Session) == QStringLiteral("Bitrate: 8 Mbps"); }))
                << toastText(*m_Session).toStdString();

            // Long enough past the capabilities answer for feedback to have come.
            const double answeredAt = jsonRequests(host, "/api/abr/capabilities").value(0).value("t").toDouble();
            EXPECT_TRUE(
                waitForHostEvent(host, [&](const QJsonObject& e) { return e.value("t").toDouble() > answeredAt + 4; }));
        },
        [&](TestHostProcess& host) {
            EXPECT_EQ(jsonRequests(host, "/api/abr/capabilities").size(), 1);
            EXPECT_TRUE(jsonRequests(host, "/api/abr").isEmpty());
            EXPECT_TRUE(jsonRequests(host, "/api/abr/feedback").isEmpty());

            // The first change, one for the five made while it ran, the refused
            // one and the last; each names this client by its pair name.
            const QList<QJsonObject> requests = host.requests("/bitrate", 4);
            ASSERT_EQ(requests.size(), 4);
            const char* bitrates[] = {"15000", "30000", "7000", "8000"};
            for (int i = 0; i < 4; i++) {
                const QUrlQuery query(requests[i].value("query").toString());
                EXPECT_EQ(query.queryItemValue("bitrate"), QLatin1String(bitrates[i]));
                const QStringList names = query.allQueryItemValues("clientname", QUrl::FullyDecoded);
                // Once: the host reads one name, and a second could differ.
                EXPECT_EQ(names, QStringList{pairName}) << qPrintable(requests[i].value("query").toString());
            }
        });

    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    // Every commit was saved as the fixed bitrate at once.
    EXPECT_EQ(savedAfterCommit, (std::vector<int>{15000, 16000, 17000, 18000, 19000, 30000, 7000, 8000}));
    EXPECT_FALSE(QSettings().value("autoadjustbitrate").toBool());
    SP::get()->autoAdjustBitrate = true;
    SP::get()->save();
    NvComputer::savePairName(m_SessionUuid, QString());
}

} // namespace
