/*
 * Builds what the address dialog shows for one host and carries out its choice.
 * connectionAddressList() lists the automatic entry, then each distinct address, labelled from a
 * KnownHostAddresses snapshot taken under the record's read lock. pinConnectionAddress() checks a
 * choice and writes it back under the write lock. The pinned address decides which entry is
 * active: an empty pinned host marks the automatic entry, otherwise only the address equal to it
 * is marked.
 */
#include "hostmgmt/models/connectionaddresses.h"

#include "hostcomm/nvcomputer.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QVariantMap>
#include <QWriteLocker>

namespace {

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(AppModel)
};

}  // namespace

KnownHostAddresses KnownHostAddresses::of(const NvComputer& computer)
{
    QReadLocker locker(&computer.lock);
    // All six are read under one lock, so the labels and the active mark come from one consistent
    // state of the record.
    return {computer.localAddress, computer.remoteAddress, computer.manualAddress,
            computer.ipv6Address,  computer.activeAddress, computer.preferredAddress};
}

QString KnownHostAddresses::typeLabel(const NvEndpoint& address) const
{
    // This order decides the label of an address known under several origins;
    // the automatic reset prefers another order on purpose.
    if (address == local) {
        return Text::tr("Local network");
    }
    if (address == remote) {
        return Text::tr("Remote network");
    }
    if (address == manual) {
        return Text::tr("Manual");
    }
    if (address == ipv6) {
        return Text::tr("IPv6 network");
    }
    return Text::tr("Other network");
}

QVariantList connectionAddressList(NvComputer* computer)
{
    if (computer == nullptr) {
        return {};
    }

    const QList<NvEndpoint> addresses = computer->distinctAddresses();
    const KnownHostAddresses known = KnownHostAddresses::of(*computer);
    const NvEndpoint& pinned = known.pinned;

    QVariantList entries;
    entries.append(QVariantMap{
        {QStringLiteral("address"), QString()},
        {QStringLiteral("port"), 0},
        {QStringLiteral("display"), Text::tr("Auto (default)")},
        {QStringLiteral("type"), Text::tr("Automatic selection with fallback")},
        {QStringLiteral("isActive"), pinned.host.isEmpty()},
        {QStringLiteral("isAuto"), true},
    });
    for (const NvEndpoint& address : addresses) {
        // An address with an empty host is never looked up and stays untested; the lock is taken
        // again for each address.
        bool tested = false;
        if (!address.host.isEmpty()) {
            QReadLocker locker(&computer->lock);
            tested = computer->testedAddresses.contains(address);
        }
        entries.append(QVariantMap{
            {QStringLiteral("address"), address.host},
            {QStringLiteral("port"), static_cast<int>(address.port)},
            {QStringLiteral("display"), address.toString()},
            {QStringLiteral("type"), known.typeLabel(address)},
            {QStringLiteral("isActive"), !pinned.host.isEmpty() && pinned == address},
            {QStringLiteral("isAuto"), false},
            {QStringLiteral("isTested"), tested},
        });
    }
    return entries;
}

AddressChoice pinConnectionAddress(NvComputer* computer, const QString& host, int port)
{
    // Bounding the port before the cast keeps it from wrapping: 65536 would otherwise become port
    // 0, and 70000 port 4464.
    if (host.isEmpty() || port < 1 || port > 65535) {
        return AddressChoice::InvalidInput;
    }
    const NvEndpoint chosen(host, static_cast<quint16>(port));
    // The host is expected to be non-null; a choice that is not among its current addresses is
    // refused with nothing changed.
    if (!computer->distinctAddresses().contains(chosen)) {
        return AddressChoice::UnknownAddress;
    }
    QWriteLocker locker(&computer->lock);
    // Both fields change under the same write lock, so a reader never sees one updated without the
    // other.
    computer->preferredAddress = chosen;
    computer->activeAddress = chosen;
    return AddressChoice::Pinned;
}

bool hasMultipleConnectionAddresses(NvComputer* computer)
{
    return computer != nullptr && computer->distinctAddresses().size() > 1;
}
