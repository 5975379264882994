/*
 * Exercises the helpers that read and build the USB forwarding tool's text: the version taken from
 * its output, the bus id check, vendor and product taken from an instance id, the JSON state
 * turned into one map per device, and the quoted bind and unbind command lines. Every test feeds
 * literal strings and compares results, so nothing is started. The cases tie the helpers together:
 * "1-04", rejected as a bus id, also marks a row unsupported and makes unbind fall back to the
 * GUID.
 */
#include "bridging/usbforwarding/usbtooloutput.h"

#include <gtest/gtest.h>

#include <QVariantMap>

using namespace UsbForwarding;

// The version is the token after the tool name, which matches in any case. A bare version is
// accepted, surrounding spaces are trimmed, only the first line counts, and empty output gives an
// empty version.
TEST(UsbToolOutput, VersionLine)
{
    // Plain C strings keep output and expectation in one table; QString::fromLatin1 converts the
    // expectation only at the comparison.
    const struct {
        const char* output;
        const char* version;
    } cases[] = {
        {"usbipd-win 4.3.0\n", "4.3.0"},
        {"USBIPD-WIN 4.3.0\r\n", "4.3.0"},
        {"4.3.0", "4.3.0"},
        {"  usbipd-win   4.3.0+12.Branch  \nusbipd-win 9.9.9\n", "4.3.0+12.Branch"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(versionFromOutput(c.output), QString::fromLatin1(c.version)) << c.output;
    }
}

TEST(UsbToolOutput, BusIds)
{
    // Valid ids are two decimal numbers joined by one dash, as these two show.
    for (const char* valid : {"1-4", "12-10"}) {
        EXPECT_TRUE(isValidBusId(QString::fromLatin1(valid))) << valid;
    }
    // Rejected: bus 0, a port with a leading zero, a missing or extra part, empty, a trailing
    // newline, and an id carrying a quote and a second option.
    for (const char* invalid : {"0-1", "1-04", "1-", "1-2-3", "", "1-4\n", "1-4\" --force \"x"}) {
        EXPECT_FALSE(isValidBusId(QString::fromLatin1(invalid))) << invalid;
    }
}

TEST(UsbToolOutput, VendorAndProduct)
{
    // The result is lowercased and joined by a colon, so "VID_046D&PID_C52B" gives "046d:c52b".
    EXPECT_EQ(vidPidFromInstanceId(QStringLiteral("USB\\VID_046D&PID_C52B\\6&1234")), QStringLiteral("046d:c52b"));
    // Without a PID part, or with lowercase "vid_"/"pid_" markers, the result is an empty string.
    EXPECT_EQ(vidPidFromInstanceId(QStringLiteral("USB\\VID_046D\\6&1234")), QString());
    EXPECT_EQ(vidPidFromInstanceId(QStringLiteral("USB\\vid_046d&pid_c52b")), QString());
}

TEST(UsbToolOutput, StateRows)
{
    // The rows cover an unplugged device with an unknown "Extra" key, an attached one with no PID
    // and no GUID, a bus id with a leading zero, and a bare number.
    const QByteArray output = R"({"Devices":[
        {"BusId":null,"ClientIPAddress":null,"Description":"Keyboard","InstanceId":"USB\\VID_046D&PID_C52B\\6&1234",
         "IsForced":false,"PersistedGuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","Extra":1},
        {"BusId":"1-4","ClientIPAddress":"10.0.0.2","Description":"Mouse","InstanceId":"USB\\VID_1234",
         "IsForced":true,"PersistedGuid":null},
        {"BusId":"1-04"},
        7
    ]})";
    const std::optional<QVariantList> rows = devicesFromStateOutput(output);
    ASSERT_TRUE(rows.has_value());
    // Every array element yields a row, the number 7 included.
    ASSERT_EQ(rows->size(), 4);

    const QVariantMap unplugged = rows->at(0).toMap();
    // Ten keys regardless of input: "Extra" is dropped and absent fields get defaults.
    EXPECT_EQ(unplugged.keys().size(), 10);
    EXPECT_EQ(unplugged.value("busId"), QString());
    EXPECT_EQ(unplugged.value("description"), QStringLiteral("Keyboard"));
    EXPECT_EQ(unplugged.value("vidPid"), QStringLiteral("046d:c52b"));
    EXPECT_EQ(unplugged.value("persistedGuid"), QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
    // Here isBound follows the non-null PersistedGuid, while the null BusId leaves the device
    // neither connected nor supported.
    EXPECT_TRUE(unplugged.value("isBound").toBool());
    EXPECT_FALSE(unplugged.value("isConnected").toBool());
    EXPECT_FALSE(unplugged.value("isSupported").toBool());
    EXPECT_FALSE(unplugged.value("isAttached").toBool());

    const QVariantMap attached = rows->at(1).toMap();
    // A non-null ClientIPAddress makes the row attached; the valid bus id "1-4" makes it connected
    // and supported.
    EXPECT_TRUE(attached.value("isAttached").toBool());
    EXPECT_TRUE(attached.value("isConnected").toBool());
    EXPECT_TRUE(attached.value("isSupported").toBool());
    EXPECT_TRUE(attached.value("isForced").toBool());
    EXPECT_FALSE(attached.value("isBound").toBool());
    EXPECT_EQ(attached.value("vidPid"), QString());

    const QVariantMap leadingZero = rows->at(2).toMap();
    // A present bus id counts as connected, but "1-04" fails the bus id rule, so it is not
    // supported.
    EXPECT_TRUE(leadingZero.value("isConnected").toBool());
    EXPECT_FALSE(leadingZero.value("isSupported").toBool());

    const QVariantMap notAnObject = rows->at(3).toMap();
    // A non-object element becomes a row holding only the ten defaults.
    EXPECT_EQ(notAnObject.keys().size(), 10);
    EXPECT_EQ(notAnObject.value("busId"), QString());
    EXPECT_FALSE(notAnObject.value("isConnected").toBool());
}

TEST(UsbToolOutput, StateOutputsWithoutRows)
{
    // A JSON object without a usable "Devices" array parses as an empty list, not as a failure.
    for (const char* empty : {R"({"Devices":[]})", R"({})", R"({"Devices":"x"})"}) {
        const std::optional<QVariantList> rows = devicesFromStateOutput(empty);
        ASSERT_TRUE(rows.has_value()) << empty;
        EXPECT_TRUE(rows->isEmpty()) << empty;
    }
    // Anything that is not a complete JSON object fails: empty text, a top-level array, truncated
    // JSON, or plain log text.
    for (const char* malformed : {"", "[]", R"({"Devices":[)", "listening on 0.0.0.0:3240"}) {
        EXPECT_FALSE(devicesFromStateOutput(malformed).has_value()) << malformed;
    }
}

TEST(UsbToolOutput, ElevatedArguments)
{
    const QString guid = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    const QString bracedGuid = QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");
    // Bind keeps the verb and option bare and quotes only the bus id; an invalid or empty id gives
    // no command line at all.
    EXPECT_EQ(bindParameters(QStringLiteral("1-4")), QStringLiteral("bind --busid \"1-4\""));
    EXPECT_FALSE(bindParameters(QStringLiteral("1-4\" --force \"x")).has_value());
    EXPECT_FALSE(bindParameters(QString()).has_value());

    // Unbind quotes every token and ends with a space. A valid bus id wins; otherwise a complete
    // GUID, lowercase or braced uppercase, is used. A GUID carrying a quote or newline, a
    // truncated GUID, or no usable value at all gives nullopt.
    const struct {
        QString busId;
        QString guid;
        std::optional<QString> parameters;
    } unbinds[] = {
        {QStringLiteral("1-4"), guid, QStringLiteral("\"unbind\" \"--busid\" \"1-4\" ")},
        {QStringLiteral("1-04"), guid, QStringLiteral("\"unbind\" \"--guid\" \"%1\" ").arg(guid)},
        {QString(), bracedGuid, QStringLiteral("\"unbind\" \"--guid\" \"%1\" ").arg(bracedGuid)},
        {QStringLiteral("1-04"), QString(), std::nullopt},
        {QString(), guid + QStringLiteral("\" --all \""), std::nullopt},
        {QString(), QStringLiteral("3f2504e0-4f89-11d3-9a0c"), std::nullopt},
        {QString(), guid + QStringLiteral("\n"), std::nullopt},
    };
    for (const auto& c : unbinds) {
        EXPECT_EQ(unbindParameters(c.busId, c.guid), c.parameters)
            << c.busId.toStdString() << " " << c.guid.toStdString();
    }
}
