#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "bridging/usbforwarding/usblocaltools.h"
#include "fakeusbtools.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QVariantMap>

namespace {

const QByteArray kTwoDevices = R"({"Devices":[
  {"BusId":null,"ClientIPAddress":null,"Description":"Receiver","InstanceId":"USB\\VID_046D&PID_C52B\\6&1234",
   "IsForced":false,"PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301"},
  {"BusId":"1-4","ClientIPAddress":"10.0.0.2","Description":"Stick","InstanceId":"USB\\VID_0781\\1",
   "IsForced":false,"PersistedGuid":null}]})";

// The tool prints `output` on standard output.
QByteArray printing(const QByteArray& output)
{
    return "cat <<'END'\n" + output + "\nEND";
}

// Runs one listing to its end.
void list(UsbForwardingBackend& backend)
{
    QSignalSpy busy(&backend, &UsbForwardingBackend::busyChanged);
    backend.refresh();
    while (backend.busy()) {
        ASSERT_TRUE(busy.wait(20000)) << "the listing did not end";
    }
}

} // namespace

TEST(UsbForwardingBackend, ListsTheDevicesOfTheStateRun)
{
    FakeUsbTools tools;
    tools.setTool(printing(kTwoDevices));
    UsbForwardingBackend backend;
    list(backend);
    EXPECT_EQ(tools.runs(), QStringList{"state"});
    EXPECT_EQ(backend.error(), QString());
    ASSERT_EQ(backend.devices().size(), 2);

    const QVariantMap unplugged = backend.devices().at(0).toMap();
    EXPECT_EQ(unplugged.value("vidPid"), QStringLiteral("046d:c52b"));
    EXPECT_TRUE(unplugged.value("isBound").toBool());
    EXPECT_FALSE(unplugged.value("isConnected").toBool());
    EXPECT_FALSE(unplugged.value("isSupported").toBool());

    const QVariantMap attached = backend.devices().at(1).toMap();
    EXPECT_EQ(attached.value("busId"), QStringLiteral("1-4"));
    EXPECT_TRUE(attached.value("isAttached").toBool());
    EXPECT_TRUE(attached.value("isSupported").toBool());
    EXPECT_FALSE(attached.value("isBound").toBool());
    EXPECT_EQ(attached.value("vidPid"), QString());
}

TEST(UsbForwardingBackend, FailedListingsClearTheDevicesWithTheirText)
{
    FakeUsbTools tools;
    const struct {
        const char* what;
        QByteArray script; // empty: `path` is the tool
        QString path;
        const char* error;
    } cases[] = {
        {"standard error", "echo '  Access\n   denied ' >&2; exit 1", {}, "Access denied"},
        {"exit code only", "exit 4", {}, "usbipd state failed (exit 4). Requires usbipd-win 2.2.0+."},
        {"malformed output", printing("{\"Devices\":["), {}, "Could not parse usbipd state output."},
        {"not an object", printing("listening on 0.0.0.0:3240"), {}, "Could not parse usbipd state output."},
        {"cannot start", "", tools.directory() + "/missing/usbipd",
         "usbipd could not be started. Requires usbipd-win 2.2.0+."},
    };
    for (const auto& c : cases) {
        UsbForwardingBackend backend;
        tools.setTool(printing(kTwoDevices));
        list(backend);
        ASSERT_EQ(backend.devices().size(), 2);

        if (c.path.isEmpty()) {
            tools.setTool(c.script);
        }
        else {
            tools.toolPath = c.path;
        }
        QSignalSpy devices(&backend, &UsbForwardingBackend::devicesChanged);
        list(backend);
        EXPECT_EQ(backend.error(), QString::fromUtf8(c.error)) << c.what;
        EXPECT_TRUE(backend.devices().isEmpty()) << c.what;
        EXPECT_EQ(devices.count(), 1) << c.what;
        EXPECT_FALSE(backend.busy()) << c.what;
    }

    // No tool at all: no run, and the text says so.
    tools.toolPath.clear();
    UsbForwardingBackend backend;
    QSignalSpy busy(&backend, &UsbForwardingBackend::busyChanged);
    backend.refresh();
    EXPECT_EQ(backend.error(), QStringLiteral("usbipd-win is not installed."));
    EXPECT_EQ(busy.count(), 0);
}

TEST(UsbForwardingBackend, SuccessfulRunClearsTheErrorAndEmptyDevicesAreNoError)
{
    FakeUsbTools tools;
    UsbForwardingBackend backend;
    tools.setTool("exit 2");
    list(backend);
    ASSERT_FALSE(backend.error().isEmpty());

    tools.setTool(printing(R"({"Devices":[]})"));
    QSignalSpy error(&backend, &UsbForwardingBackend::errorChanged);
    list(backend);
    EXPECT_EQ(backend.error(), QString());
    EXPECT_TRUE(backend.devices().isEmpty());
    EXPECT_EQ(error.count(), 1);
}

TEST(UsbForwardingBackend, SecondRefreshWhileListingStartsNothing)
{
    FakeUsbTools tools;
    tools.setTool("sleep 1\n" + printing(kTwoDevices));
    UsbForwardingBackend backend;
    QSignalSpy busy(&backend, &UsbForwardingBackend::busyChanged);
    backend.refresh();
    backend.refresh();
    EXPECT_EQ(busy.count(), 1);
    while (backend.busy()) {
        ASSERT_TRUE(busy.wait(20000));
    }
    EXPECT_EQ(tools.runs().size(), 1);
    EXPECT_EQ(backend.devices().size(), 2);
}

TEST(UsbForwardingBackend, HangingStateRunIsKilled)
{
    FakeUsbTools tools;
    tools.setTool("exec sleep 60");
    tools.setRunTimeout(300);
    UsbForwardingBackend backend;
    list(backend);
    EXPECT_TRUE(backend.error().startsWith(QStringLiteral("usbipd state failed (exit ")))
        << backend.error().toStdString();
}

TEST(UsbForwardingBackend, ElevatedRunsTakeOnlyCheckedArgumentsAndTheInstalledTool)
{
    const QString guid = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    const struct {
        const char* what;
        bool isBind;
        QString busId;
        QString guid;
        const char* parameters; // null: refused without a signal
    } cases[] = {
        {"bind", true, "1-4", {}, "bind --busid \"1-4\""},
        {"bind with a quote", true, "1-4\" --force \"x", {}, nullptr},
        {"bind empty", true, {}, {}, nullptr},
        {"unbind by bus id", false, "1-4", guid, "\"unbind\" \"--busid\" \"1-4\" "},
        {"unbind by share id", false, "1-04", guid, "\"unbind\" \"--guid\" \"3f2504e0-4f89-11d3-9a0c-0305e82c3301\" "},
        {"unbind invalid bus id alone", false, "1-04", {}, nullptr},
        {"unbind share id with a quote", false, {}, guid + "\" \"--all", nullptr},
        {"unbind nothing", false, {}, {}, nullptr},
    };
    for (const auto& c : cases) {
        FakeUsbTools tools;
        tools.setTool("exit 0"); // the PATH tool: never the elevated one
        UsbForwardingBackend backend;
        QSignalSpy finished(&backend, &UsbForwardingBackend::operationFinished);
        if (c.isBind) {
            backend.bind(c.busId);
        }
        else {
            backend.unbind(c.busId, c.guid);
        }
        if (c.parameters == nullptr) {
            EXPECT_TRUE(tools.launches.isEmpty()) << c.what;
            EXPECT_EQ(finished.count(), 0) << c.what;
            continue;
        }
        ASSERT_EQ(tools.launches.size(), 1) << c.what;
        EXPECT_EQ(tools.launches[0].program, tools.elevatedTool()) << c.what;
        EXPECT_EQ(tools.launches[0].parameters, QString::fromUtf8(c.parameters)) << c.what;
        ASSERT_EQ(finished.count(), 1) << c.what;
        EXPECT_TRUE(finished[0][0].toBool()) << c.what;
        EXPECT_EQ(finished[0][1].toString(), c.isBind
                                                 ? QStringLiteral("Requested sharing. Refreshing device list…")
                                                 : QStringLiteral("Requested stop sharing. Refreshing device list…"))
            << c.what;
    }
}

TEST(UsbForwardingBackend, ElevatedRunFailuresAndTheFollowUpListing)
{
    FakeUsbTools tools;
    tools.setTool(printing(kTwoDevices));
    UsbForwardingBackend backend;
    QSignalSpy finished(&backend, &UsbForwardingBackend::operationFinished);

    tools.launchSucceeds = false;
    backend.bind(QStringLiteral("1-4"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral("The elevation was cancelled or failed."));

    // A tool on PATH does not stand in for the installed one.
    tools.removeElevatedTool();
    backend.unbind(QStringLiteral("1-4"), QString());
    ASSERT_EQ(finished.count(), 2);
    EXPECT_FALSE(finished[1][0].toBool());
    EXPECT_EQ(finished[1][1].toString(), QStringLiteral("usbipd-win is not installed."));
    EXPECT_EQ(tools.launches.size(), 1);
    EXPECT_TRUE(tools.runs().isEmpty());

    // A launch that the shell accepted lists the devices again shortly after.
    FakeUsbTools::writeExecutable(tools.elevatedTool(), "#!/bin/sh\n");
    tools.launchSucceeds = true;
    QSignalSpy devices(&backend, &UsbForwardingBackend::devicesChanged);
    backend.bind(QStringLiteral("1-4"));
    ASSERT_TRUE(devices.wait(20000));
    EXPECT_EQ(tools.runs(), QStringList{"state"});
    EXPECT_EQ(backend.devices().size(), 2);
}

TEST(UsbForwardingBackend, ProductOnLinuxSaysForwardingNeedsWindows)
{
    // The device dialog shows these texts: the words of the settings page
    // and the stream menu, no install hint that cannot help.
    EXPECT_FALSE(UsbForwarding::platformSupported());
    UsbForwardingBackend backend;
    QSignalSpy finished(&backend, &UsbForwardingBackend::operationFinished);
    backend.refresh();
    EXPECT_EQ(backend.error(), QStringLiteral("USB forwarding needs Windows."));
    EXPECT_TRUE(backend.devices().isEmpty());
    backend.bind(QStringLiteral("1-4"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][1].toString(), QStringLiteral("USB forwarding needs Windows."));
    EXPECT_EQ(UsbForwardingBackend::instance(), UsbForwardingBackend::instance());
}
