// What the client reads from and writes to the usbipd tool: its version line,
// its device listing, and the checked arguments of its elevated commands.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace UsbForwarding {

// "046d:c52b" from an instance id holding VID_046D and PID_C52B, else empty.
QString vidPidFromInstanceId(const QString& instanceId);

// Two decimal numbers without leading zeros joined by a dash, such as 1-4.
bool isValidBusId(const QString& busId);

// A share id: 8-4-4-4-12 hexadecimal digits, optionally inside braces.
bool isValidShareId(const QString& shareId);

// The version from the first line of the tool's "--version" output, with the
// tool's own name in front of it removed.
QString versionFromOutput(const QByteArray& standardOutput);

// The device rows of a "state" run, or nothing when the output is not a JSON
// object.
std::optional<QVariantList> devicesFromStateOutput(const QByteArray& standardOutput);

// Parameter texts for an elevated run. Nothing when the arguments would not
// stay what they claim to be on the elevated command line.
std::optional<QString> bindParameters(const QString& busId);
std::optional<QString> unbindParameters(const QString& busId, const QString& persistedGuid);

}  // namespace UsbForwarding
