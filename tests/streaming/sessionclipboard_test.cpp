// The clipboard helper during a real stream: the session starts the real
// helper program (named through CORVANTIS_CLIPBOARD_HELPER, since the session
// runs inside this test program), and the X clipboard of the case's own
// display and the local test host's clipboard follow each other both ways,
// also after a reconnect.
#include "streamloopdriver.h"
#include "testpaths.h"

#include "hostcomm/identity.h"

#include <QProcess>

namespace {

using namespace streamloop;

std::optional<QString> readXClipboard()
{
    return runProgram(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
}

// xclip stays behind as the owner of the text until another program takes it.
bool writeXClipboard(const QByteArray& text)
{
    QProcess xclip;
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), {"-i", "-selection", "clipboard"});
    if (!xclip.waitForStarted()) {
        return false;
    }
    xclip.write(text);
    xclip.closeWriteChannel();
    return xclip.waitForFinished() && xclip.exitCode() == 0;
}

bool hostGotClipboard(TestHostProcess& host, const QByteArray& text)
{
    return waitForHostEvent(host, [&](const QJsonObject& event) {
        return event.value("event").toString() == QLatin1String("control_message") &&
               event.value("name").toString() == QLatin1String("clipboard") &&
               event.value("length").toInt() == text.size() &&
               event.value("data").toString() == QString::fromUtf8(text);
    });
}

// Index of the first log line at or after `from` that holds text; -1 when none.
qsizetype lineIndex(const QStringList& lines, const QString& text, qsizetype from = 0)
{
    for (qsizetype i = from; i < lines.size(); i++) {
        if (lines[i].contains(text)) {
            return i;
        }
    }
    return -1;
}

class SessionClipboardTest : public StreamLoopTest
{
protected:
    void SetUp() override
    {
        StreamLoopTest::SetUp();
        m_HostControl = true;
        SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    }
    void TearDown() override { SDL_LogResetPriorities(); }

    ScopedEnvironment m_Helper{"CORVANTIS_CLIPBOARD_HELPER",
                               QByteArray::fromStdString(corvantisTestBuildPath(CLIPBOARD_HELPER_PROGRAM))};
};

TEST_F(SessionClipboardTest, ClipboardsFollowEachOtherThroughTheHelper)
{
    SdlLogCapture log;
    const QString ready = QStringLiteral("Clipboard helper is ready");
    runStream([&](TestHostProcess& host) {
        // Only a stream that showed video is reconnected.
        const QString window = findStreamWindow(host);
        ASSERT_TRUE(eventually([&] { return pictureScore(window, m_Picture) > 30; }));
        ASSERT_TRUE(eventually([&] { return log.count(ready) >= 1; })) << "the helper never became ready";

        // Host to desktop: a clipboard message lands on the X clipboard.
        const QString fromHost = QStringLiteral("from the host \u2713");
        ASSERT_TRUE(host.cue({{"kind", "clipboard"}, {"data", QString::fromLatin1(fromHost.toUtf8().toHex())}}));
        EXPECT_TRUE(eventually([&] { return readXClipboard() == fromHost; }));

        // Desktop to host, byte for byte.
        const QByteArray local = QStringLiteral("copied here \u00e9").toUtf8();
        ASSERT_TRUE(writeXClipboard(local));
        EXPECT_TRUE(hostGotClipboard(host, local));

        // One byte more than a control message holds: the core refuses it.
        ASSERT_TRUE(writeXClipboard(QByteArray(65512, 'a')));
        EXPECT_TRUE(eventually([&] { return log.contains("ZrSendClipboardData(helper, 65512 bytes) -> -1"); }));

        // After a reconnect the helper is configured for the new sequence
        // and the host's clipboard still arrives.
        ASSERT_TRUE(host.cue({{"kind", "termination"}, {"reason", 10054}}));
        EXPECT_TRUE(eventually([&] {
            const QStringList lines = log.lines();
            const qsizetype reconnected = lineIndex(lines, QStringLiteral("Connection interrupted (error 10054)"));
            return reconnected >= 0 && lineIndex(lines, ready, reconnected) >= 0 && log.contains("Reconnected");
        })) << "no ready after the reconnect";
        const QString again = QStringLiteral("after the reconnect");
        ASSERT_TRUE(host.cue({{"kind", "clipboard"}, {"data", QString::fromLatin1(again.toUtf8().toHex())}}));
        EXPECT_TRUE(eventually([&] { return readXClipboard() == again; }));
    });
    if (HasFailure()) {
        fprintf(stderr, "%s\n", qPrintable(log.lines().join('\n')));
    }
    EXPECT_EQ(log.count("Clipboard helper will restart"), 0);
    EXPECT_EQ(log.count("Clipboard helper did not exit cleanly"), 0);
    EXPECT_FALSE(
        log.contains(QString::fromLatin1(ClientIdentityStore::instance()->privateKeyPem().toBase64().left(40))));
}

} // namespace
