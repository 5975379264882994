/*
 * Turns usbipd's output into client data and builds the quoted parameter text of its elevated
 * runs. devicesFromStateOutput parses the JSON of a "state" run into one map per device through
 * deviceRow, deriving each flag from which members are present. isValidBusId and isValidShareId
 * decide a row's isSupported flag and also gate both parameter builders. As a result, only values
 * that match their anchored patterns reach an elevated command line.
 */
#include "bridging/usbforwarding/usbtooloutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariantMap>

namespace UsbForwarding {

namespace {

const QLatin1String kToolName("usbipd-win");

// A missing, null or non-string member reads as empty, the same as absent.
QString memberText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

QVariantMap deviceRow(const QJsonObject& device)
{
    const QString busId = memberText(device, "BusId");
    const QString guid = memberText(device, "PersistedGuid");
    const QString instanceId = memberText(device, "InstanceId");
    QVariantMap row;
    row.insert(QStringLiteral("busId"), busId);
    row.insert(QStringLiteral("description"), memberText(device, "Description"));
    row.insert(QStringLiteral("instanceId"), instanceId);
    row.insert(QStringLiteral("vidPid"), vidPidFromInstanceId(instanceId));
    // A device with a PersistedGuid but no BusId is bound but neither connected nor supported.
    row.insert(QStringLiteral("isBound"), !guid.isEmpty());
    row.insert(QStringLiteral("isConnected"), !busId.isEmpty());
    row.insert(QStringLiteral("isAttached"), !memberText(device, "ClientIPAddress").isEmpty());
    // For example, "3-1" is supported, while "03-1" or "3-1a" is not.
    row.insert(QStringLiteral("isSupported"), !busId.isEmpty() && isValidBusId(busId));
    // A missing or non-boolean IsForced reads as false.
    row.insert(QStringLiteral("isForced"), device.value(QLatin1String("IsForced")).toBool(false));
    row.insert(QStringLiteral("persistedGuid"), guid);
    return row;
}

}  // namespace

QString vidPidFromInstanceId(const QString& instanceId)
{
    // The patterns are compiled once. They are unanchored, so the first VID_ or PID_ anywhere in
    // the id counts, and the digits are lowercased.
    static const QRegularExpression vendorPattern(QStringLiteral("VID_([0-9A-Fa-f]{4})"));
    static const QRegularExpression productPattern(QStringLiteral("PID_([0-9A-Fa-f]{4})"));
    const QRegularExpressionMatch vendor = vendorPattern.match(instanceId);
    const QRegularExpressionMatch product = productPattern.match(instanceId);
    // Both parts are required; an id with only a VID gives empty text.
    if (!vendor.hasMatch() || !product.hasMatch()) {
        return QString();
    }
    return vendor.captured(1).toLower() + QLatin1Char(':') + product.captured(1).toLower();
}

bool isValidBusId(const QString& busId)
{
    // Anchored on the whole text: "$" alone would also accept a trailing line feed.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[1-9][0-9]*-[1-9][0-9]*")));
    // "1-4" and "12-30" match; "0-1", "1-04" and "1-4\n" do not.
    return pattern.match(busId).hasMatch();
}

bool isValidShareId(const QString& shareId)
{
    // Either fully braced or bare; an id with a single brace fails, since the whole text must
    // match.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        "(\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}"
        "|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})")));
    return pattern.match(shareId).hasMatch();
}

QString versionFromOutput(const QByteArray& standardOutput)
{
    // indexOf returns -1 when there is no line feed, and left(-1) keeps the whole text. simplified
    // also strips a trailing carriage return.
    const QString text = QString::fromLocal8Bit(standardOutput);
    QString line = text.left(text.indexOf(QLatin1Char('\n'))).simplified();
    if (line.startsWith(kToolName, Qt::CaseInsensitive)) {
        // The name and the spaces after it are removed; a line that does not start with the name
        // is returned whole.
        line = line.mid(kToolName.size()).trimmed();
    }
    return line;
}

std::optional<QVariantList> devicesFromStateOutput(const QByteArray& standardOutput)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(standardOutput, &parseError);
    // An array at the top also fails. An object without "Devices" gives an empty list, and a
    // non-object entry gives a row of empty fields.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    QVariantList rows;
    const QJsonArray devices = document.object().value(QLatin1String("Devices")).toArray();
    for (const QJsonValue& device : devices) {
        rows.append(deviceRow(device.toObject()));
    }
    return rows;
}

std::optional<QString> bindParameters(const QString& busId)
{
    // A valid bus id holds only digits and a dash, so it cannot break out of its quotes.
    if (!isValidBusId(busId)) {
        return std::nullopt;
    }
    return QStringLiteral("bind --busid \"%1\"").arg(busId);
}

std::optional<QString> unbindParameters(const QString& busId, const QString& persistedGuid)
{
    QStringList arguments{QStringLiteral("unbind")};
    // The bus id wins when both are valid. The share id is used only when the bus id is not valid,
    // for example empty for a bound device that is not connected.
    if (isValidBusId(busId)) {
        arguments << QStringLiteral("--busid") << busId;
    }
    else if (isValidShareId(persistedGuid)) {
        arguments << QStringLiteral("--guid") << persistedGuid;
    }
    else {
        return std::nullopt;
    }
    QString parameters;
    for (const QString& argument : arguments) {
        // Each argument is quoted and followed by a space, so a bus id of 1-4 gives "unbind"
        // "--busid" "1-4" with a trailing space.
        parameters += QLatin1Char('"') + argument + QStringLiteral("\" ");
    }
    return parameters;
}

}  // namespace UsbForwarding
