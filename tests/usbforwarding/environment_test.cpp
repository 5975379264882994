#include "bridging/usbforwarding/usbforwardingenvironment.h"
#include "bridging/usbforwarding/usblocaltools.h"
#include "fakeusbtools.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>

using UsbForwarding::ServiceQuery;

namespace {

// Records the environment's signals in the order they arrive.
class SignalOrder
{
public:
    explicit SignalOrder(UsbForwardingEnvironment& environment)
    {
        QObject::connect(&environment, &UsbForwardingEnvironment::stateChanged, &m_Receiver,
                         [this] { names << "state"; });
        QObject::connect(&environment, &UsbForwardingEnvironment::checkingChanged, &m_Receiver,
                         [this] { names << "checking"; });
    }
    QStringList names;

private:
    QObject m_Receiver; // ends the connections with the recorder
};

// Runs one check to its end.
void check(UsbForwardingEnvironment& environment)
{
    QSignalSpy checking(&environment, &UsbForwardingEnvironment::checkingChanged);
    environment.refresh();
    while (environment.checking() || checking.isEmpty()) {
        ASSERT_TRUE(checking.wait(20000)) << "the check did not end";
    }
}

const QStringList kCheckSignals{"checking", "state", "state", "checking"};

} // namespace

TEST(UsbForwardingEnvironment, VersionFromTheToolWithTheServiceReady)
{
    const struct {
        const char* script;
        const char* version;
    } cases[] = {
        {"echo 'usbipd-win 4.3.0'", "4.3.0"},
        {"echo 'USBIPD-WIN 4.3.0'", "4.3.0"},
        {"echo 4.3.0", "4.3.0"},
        {"printf '  usbipd-win  4.3.0+1  \\nusbipd-win 9.9.9\\nmore\\n'", "4.3.0+1"},
    };
    for (const auto& c : cases) {
        FakeUsbTools tools;
        tools.setTool(c.script);
        UsbForwardingEnvironment environment;
        EXPECT_EQ(environment.state(), UsbForwardingEnvironment::Checking);
        SignalOrder order(environment);
        check(environment);
        EXPECT_EQ(environment.state(), UsbForwardingEnvironment::Ready) << c.script;
        EXPECT_EQ(environment.usbipdVersion(), QString::fromLatin1(c.version)) << c.script;
        EXPECT_EQ(order.names, kCheckSignals) << c.script;
        EXPECT_EQ(tools.runs(), QStringList{"--version"});
    }
}

TEST(UsbForwardingEnvironment, ServiceAnswersAndTheirTexts)
{
    const struct {
        ServiceQuery answer;
        UsbForwardingEnvironment::State state;
        const char* text;
    } cases[] = {
        {ServiceQuery::Ready, UsbForwardingEnvironment::Ready, ""},
        {ServiceQuery::DriverStopped, UsbForwardingEnvironment::DriverStopped,
         "The USB forwarding driver is not running. Start VBoxUSBMon as administrator, or restart Windows."},
        {ServiceQuery::ServiceStopped, UsbForwardingEnvironment::ServiceStopped,
         "The usbipd service is not running. Start the service and retry."},
        {ServiceQuery::CheckFailed, UsbForwardingEnvironment::CheckFailed,
         "Could not verify the local USB service and driver. Check the usbipd-win installation."},
    };
    for (const auto& c : cases) {
        FakeUsbTools tools;
        tools.setTool("echo 4.3.0");
        tools.serviceAnswer = c.answer;
        UsbForwardingEnvironment environment;
        check(environment);
        EXPECT_EQ(environment.state(), c.state);
        EXPECT_EQ(UsbForwarding::queryServiceState(), c.state);
        EXPECT_EQ(UsbForwardingEnvironment::localServiceError(), QString::fromUtf8(c.text));
    }
}

TEST(UsbForwardingEnvironment, FailedRunsStopTheServiceAndKeepTheEarlierVersion)
{
    FakeUsbTools tools;
    UsbForwardingEnvironment environment;

    // A failure before any success leaves the version empty.
    tools.setTool("echo 'usbipd-win 4.3.0'; exit 3");
    check(environment);
    EXPECT_EQ(environment.state(), UsbForwardingEnvironment::ServiceStopped);
    EXPECT_EQ(environment.usbipdVersion(), QString());

    tools.setTool("echo 'usbipd-win 4.3.0'");
    check(environment);
    ASSERT_EQ(environment.state(), UsbForwardingEnvironment::Ready);

    const struct {
        const char* what;
        QByteArray script;
        QString path;
    } failures[] = {
        {"non-zero exit", "echo 'usbipd-win 5.0.0'; exit 1", {}},
        {"crash", "kill -SEGV $$", {}},
        {"missing program", "", tools.directory() + "/missing/usbipd"},
        {"not executable", "", tools.directory() + "/runs.log"},
    };
    for (const auto& f : failures) {
        if (f.path.isEmpty()) {
            tools.setTool(f.script);
        }
        else {
            tools.toolPath = f.path;
        }
        SignalOrder order(environment);
        check(environment);
        EXPECT_EQ(environment.state(), UsbForwardingEnvironment::ServiceStopped) << f.what;
        EXPECT_EQ(environment.usbipdVersion(), QStringLiteral("4.3.0")) << f.what;
        EXPECT_EQ(order.names, kCheckSignals) << f.what;
    }
}

TEST(UsbForwardingEnvironment, HangingToolIsKilledAfterTheTimeOut)
{
    FakeUsbTools tools;
    tools.setTool("exec sleep 60");
    tools.setRunTimeout(300);
    UsbForwardingEnvironment environment;
    QElapsedTimer elapsed;
    elapsed.start();
    check(environment);
    EXPECT_EQ(environment.state(), UsbForwardingEnvironment::ServiceStopped);
    EXPECT_LT(elapsed.elapsed(), 30000);
}

TEST(UsbForwardingEnvironment, RefreshDuringACheckDoesNothing)
{
    FakeUsbTools tools;
    tools.setTool("sleep 1; echo 4.3.0");
    UsbForwardingEnvironment environment;
    QSignalSpy checking(&environment, &UsbForwardingEnvironment::checkingChanged);
    QSignalSpy state(&environment, &UsbForwardingEnvironment::stateChanged);
    environment.refresh();
    ASSERT_TRUE(environment.checking());
    ASSERT_EQ(checking.count(), 1);
    ASSERT_EQ(state.count(), 1);
    environment.refresh();
    EXPECT_EQ(checking.count(), 1);
    EXPECT_EQ(state.count(), 1);
    while (environment.checking()) {
        ASSERT_TRUE(checking.wait(20000));
    }
    EXPECT_EQ(tools.runs().size(), 1);
    EXPECT_EQ(environment.state(), UsbForwardingEnvironment::Ready);
}

TEST(UsbForwardingEnvironment, NoToolIsNotInstalledWithoutARun)
{
    FakeUsbTools tools;
    tools.setTool("echo 4.3.0");
    UsbForwardingEnvironment environment;
    check(environment);
    ASSERT_EQ(environment.usbipdVersion(), QStringLiteral("4.3.0"));

    tools.toolPath.clear();
    SignalOrder order(environment);
    environment.refresh();
    EXPECT_EQ(environment.state(), UsbForwardingEnvironment::NotInstalled);
    EXPECT_FALSE(environment.checking());
    EXPECT_EQ(environment.usbipdVersion(), QString());
    EXPECT_EQ(order.names, (QStringList{"state", "checking"}));
    EXPECT_EQ(tools.runs().size(), 1);
}

TEST(UsbForwardingEnvironment, ToolLookupPrefersPathOverTheInstallationFolder)
{
    QTemporaryDir root;
    const QString empty = root.filePath("empty");
    const QString onPath = root.filePath("bin");
    const QString notExecutable = root.filePath("plain");
    const QString installed = root.filePath("installed/usbipd.exe");
    for (const QString& dir : {empty, onPath, notExecutable, root.filePath("installed")}) {
        QDir().mkpath(dir);
    }
    FakeUsbTools::writeExecutable(onPath + "/usbipd", "#!/bin/sh\n");
    FakeUsbTools::writeExecutable(installed, "#!/bin/sh\n");
    QFile plain(notExecutable + "/usbipd");
    plain.open(QIODevice::WriteOnly);
    plain.close();

    EXPECT_EQ(UsbForwarding::findUsbipdIn({empty, onPath}, installed), onPath + "/usbipd");
    EXPECT_EQ(UsbForwarding::findUsbipdIn({empty, notExecutable}, installed), installed);
    EXPECT_EQ(UsbForwarding::findUsbipdIn({}, installed), installed);
    EXPECT_EQ(UsbForwarding::findUsbipdIn({empty}, root.filePath("installed/none.exe")), QString());
}

TEST(UsbForwardingEnvironment, ProductOnLinuxFindsNoUsbipdWin)
{
    // Linux's own usbipd on PATH must not count: it is another program.
    QTemporaryDir bin;
    FakeUsbTools::writeExecutable(bin.filePath("usbipd"), "#!/bin/sh\nexit 0\n");
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + savedPath);

    UsbForwardingEnvironment environment;
    environment.refresh();
    qputenv("PATH", savedPath);
    EXPECT_EQ(environment.state(), UsbForwardingEnvironment::NotInstalled);
    EXPECT_EQ(UsbForwarding::queryServiceState(), UsbForwardingEnvironment::CheckFailed);
    EXPECT_EQ(UsbForwardingEnvironment::instance(), UsbForwardingEnvironment::instance());
}
