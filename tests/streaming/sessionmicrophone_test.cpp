// The microphone during whole streams: the local microphone, a private
// PulseAudio server whose default source plays a 1000 Hz tone, reaches the
// local test host as Opus datagrams, switched by the preference or the
// menu's row, and again after a reconnect.
#include "logcapture.h"
#include "nosoundserver.h"
#include "streaming/features/microphone/sessionmicrophone.h"
#include "streamloopdriver.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <cmath>
#include <complex>

using namespace streamloop;

namespace {

// A PulseAudio server of the test's own on a socket in a temporary folder;
// PULSE_SERVER points the client at it while it lives. Its default source is
// a source over the monitor of a sink that plays the tone: unlike
// module-sine-source, it delivers in the small fragments the capture asks
// for (and Qt lists no monitor as an input).
class ToneServer
{
public:
    ToneServer()
    {
        const QString socket = m_Dir.filePath("native");
        const QString script = m_Dir.filePath("tone.pa");
        QFile file(script);
        if (!m_Dir.isValid() || !file.open(QIODevice::WriteOnly)) {
            return;
        }
        file.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                  "load-module module-null-sink sink_name=tone rate=48000\n"
                                  "load-module module-sine sink=tone frequency=1000\n"
                                  "load-module module-remap-source source_name=microphone master=tone.monitor "
                                  "channels=1 channel_map=mono\n"
                                  "set-default-source microphone\n")
                       .arg(socket)
                       .toUtf8());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "XDG_CONFIG_HOME"}) {
            environment.insert(name, m_Dir.path());
        }
        m_Process.setProcessEnvironment(environment);
        m_Process.setProcessChannelMode(QProcess::MergedChannels);
        m_Process.start(QStringLiteral("pulseaudio"),
                        {"-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                         "--use-pid-file=no", "--log-target=stderr"});
        m_Server = std::make_unique<ScopedEnvironment>("PULSE_SERVER", "unix:" + socket.toUtf8());
        m_Ready = m_Process.waitForStarted() && eventually([&] {
                      return runProgram(QStringLiteral("pactl"), {"info"})
                          .value_or(QString())
                          .contains("Default Source: microphone");
                  });
    }
    ~ToneServer()
    {
        m_Process.terminate();
        if (!m_Process.waitForFinished(10000)) {
            m_Process.kill();
            m_Process.waitForFinished();
        }
    }
    bool ready() const { return m_Ready; }
    QString output() { return QString::fromLocal8Bit(m_Process.readAll()); }

private:
    QTemporaryDir m_Dir;
    QProcess m_Process;
    std::unique_ptr<ScopedEnvironment> m_Server;
    bool m_Ready = false;
};

QList<QJsonObject> microphoneDatagrams(TestHostProcess& host)
{
    QList<QJsonObject> found;
    for (const QJsonObject& event : host.events()) {
        if (event.value("event") == QLatin1String("microphone")) {
            found << event;
        }
    }
    return found;
}

// The strongest frequency of 16-bit mono PCM at 48000 Hz (a plain DFT over
// one 100 ms window, in 10 Hz steps).
double dominantFrequency(const QByteArray& pcm)
{
    const auto* samples = reinterpret_cast<const int16_t*>(pcm.constData());
    const qsizetype count = pcm.size() / 2;
    constexpr int kWindow = 4800;
    if (count < 2 * kWindow) {
        return 0;
    }
    const int16_t* window = samples + count / 2; // clear of the start
    double best = 0, bestFrequency = 0;
    for (int bin = 1; bin < kWindow / 2; bin++) {
        std::complex<double> sum;
        for (int i = 0; i < kWindow; i++) {
            sum += double(window[i]) * std::polar(1.0, -2 * M_PI * bin * i / kWindow);
        }
        if (std::abs(sum) > best) {
            best = std::abs(sum);
            bestFrequency = bin * 48000.0 / kWindow;
        }
    }
    return bestFrequency;
}

class StreamMicrophoneTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        m_Prepare = [this](Session& session) { m_Session = &session; };
    }
    void TearDown() override
    {
        SP::get()->enableMicrophone = false;
        StreamLoopTest::TearDown();
    }

    // The menu's Microphone row: the loop switches after its next event.
    void toggleFromMenu()
    {
        ASSERT_TRUE(runInStreamLoop(*m_Session, [this] { m_Session->microphone()->requestToggle(); }));
        // The loop switches after the next event it handles (in a real
        // stream, the menu's own).
        SessionOverlayMenu::wakeLoop();
    }

    Session* m_Session = nullptr;
};

TEST_F(StreamMicrophoneTest, PreferenceAndMenuSwitchTheToneThatReachesTheHost)
{
    ToneServer server;
    ASSERT_TRUE(server.ready()) << qPrintable(server.output());
    SP::get()->enableMicrophone = true;
    m_HostControl = true;
    const QString record = m_Dir.filePath("microphone.pcm");
    m_StreamAdditions["microphone_record"] = record;

    SdlLogCapture log;
    runStream([&](TestHostProcess& host) {
        ASSERT_FALSE(findStreamWindow(host).isEmpty());
        ASSERT_TRUE(waitForHostLog(host, [&] { return microphoneDatagrams(host).size() >= 100; }))
            << "the preference's microphone sent no datagrams";
        // About every 20 ms, numbered one after the other.
        const QList<QJsonObject> first = microphoneDatagrams(host);
        for (qsizetype i = 1; i < first.size(); i++) {
            EXPECT_EQ(first[i].value("sequence").toInt(), (first[i - 1].value("sequence").toInt() + 1) & 0xFFFF);
            EXPECT_GT(first[i].value("decoded_samples").toInt(), 0);
        }
        // The start-up backlog goes out 4 to a tick; after it, one a tick:
        // about 100 in two seconds. (The queue holds at most 10 packets and
        // the capture 200 ms, so a busy machine moves at most 20 across the
        // window's edges.)
        const double from = first.constLast().value("t").toDouble();
        ASSERT_TRUE(waitForHostEvent(host, [&](const QJsonObject& e) {
            return e.value("event") == QLatin1String("microphone") && e.value("t").toDouble() > from + 2.0;
        }));
        int inWindow = 0;
        for (const QJsonObject& datagram : microphoneDatagrams(host)) {
            const double t = datagram.value("t").toDouble();
            inWindow += t > from && t <= from + 2.0 ? 1 : 0;
        }
        EXPECT_NEAR(inWindow, 100, 20);

        // Off from the menu: nothing arrives while it is off.
        toggleFromMenu();
        ASSERT_TRUE(eventually([&] { return log.count("Microphone stopped via overlay menu") == 1; }));
        // (What was in flight when it stopped may still be logged.)
        const double offAt = host.events().constLast().value("t").toDouble();
        ASSERT_TRUE(
            waitForHostEvent(host, [&](const QJsonObject& e) { return e.value("t").toDouble() > offAt + 2.0; }));
        int whileOff = 0;
        for (const QJsonObject& datagram : microphoneDatagrams(host)) {
            whileOff += datagram.value("t").toDouble() > offAt + 0.5 ? 1 : 0;
        }
        EXPECT_EQ(whileOff, 0) << "datagrams while the microphone was off";
        const qsizetype whenOff = microphoneDatagrams(host).size();

        // On again.
        toggleFromMenu();
        EXPECT_TRUE(waitForHostLog(host, [&] { return microphoneDatagrams(host).size() >= whenOff + 50; }))
            << "no datagrams after switching on again";

        // A reconnect: the capture runs on, and its datagrams reach the new
        // connection (the host ended the old one's receiver at the cue).
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        ASSERT_TRUE(eventually([&] { return log.count("Reconnected") == 1; })) << "no reconnect";
        const auto afterResume = [&] {
            const QList<QJsonObject> events = host.events();
            qsizetype resumed = -1;
            int datagrams = 0;
            for (qsizetype i = 0; i < events.size(); i++) {
                if (events[i].value("event") == QLatin1String("response") &&
                    events[i].value("path") == QLatin1String("/resume")) {
                    resumed = i;
                }
                datagrams += resumed >= 0 && events[i].value("event") == QLatin1String("microphone") ? 1 : 0;
            }
            return datagrams;
        };
        if (!waitForHostLog(host, [&] { return afterResume() >= 50; })) {
            // What the host saw since the reconnect, by kind.
            QMap<QString, int> kinds;
            bool resumed = false;
            for (const QJsonObject& event : host.events()) {
                resumed = resumed || (event.value("event") == QLatin1String("response") &&
                                      event.value("path") == QLatin1String("/resume"));
                kinds[event.value("event").toString()] += resumed ? 1 : 0;
            }
            QStringList seen;
            for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
                seen << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
            }
            ADD_FAILURE() << "no datagrams after the reconnect: " << afterResume()
                          << "; host events since: " << seen.join(", ").toStdString();
        }
    });
    // Each switch is logged with its cause: the preference at the start, the
    // menu after it.
    const QStringList lines = log.lines();
    const qsizetype byPreference =
        lines.indexOf(QRegularExpression(".*Microphone started by the microphone streaming preference.*"));
    const qsizetype stopped = lines.indexOf(QRegularExpression(".*Microphone stopped via overlay menu.*"));
    EXPECT_GE(byPreference, 0);
    EXPECT_GT(stopped, byPreference);
    EXPECT_EQ(log.count("Microphone started by the microphone streaming preference"), 1);
    EXPECT_GT(lines.indexOf(QRegularExpression(".*Microphone started via overlay menu.*")), stopped);

    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_NEAR(dominantFrequency(file.readAll()), 1000, 10);

    // The stream ended with the microphone on; the next one starts at once.
    runStream([&](TestHostProcess& host) { ASSERT_FALSE(findStreamWindow(host).isEmpty()); });
}

TEST_F(StreamMicrophoneTest, WithoutASoundServerTheToggleStaysOffAndTheStreamGoesOn)
{
    NoSoundServer noServer;
    ASSERT_TRUE(noServer.ready());
    SP::get()->enableMicrophone = true;

    SdlLogCapture sdlLog;
    LogCapture log;
    runStream([&](TestHostProcess& host) {
        const QString window = findStreamWindow(host);
        ASSERT_FALSE(window.isEmpty());
        EXPECT_TRUE(eventually(
            [&] { return sdlLog.count("Microphone failed to start by the microphone streaming preference") == 1; }));
        EXPECT_TRUE(eventually([&] { return pictureScore(window, m_Picture) > 30; })) << "the stream stopped";
        EXPECT_TRUE(microphoneDatagrams(host).isEmpty());
    });
    EXPECT_EQ(log.count("[MicStream] No default audio input device available"), 1);
    if (HasFailure()) {
        fprintf(stderr, "%s\n%s\n", qPrintable(sdlLog.lines().join('\n')), qPrintable(log.lines().join('\n')));
    }
}

} // namespace
