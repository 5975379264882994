// corvantis-pairtool <host> <PIN> [--timeout-ms N]
//
// Pairs the client identity kept in the client's settings with a host: the
// host is found (and added when new) the way the command-line modes find
// theirs, then paired with the client's own PIN procedure, and the host list
// is saved where the client reads it. Reaches no address but the host's.
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/hostenvironment.h"
#include "streaming/cli/clienvironment.h"
#include "streaming/cli/computerseeker.h"
#include "streaming/cli/pairingsave.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QReadLocker>
#include <QRegularExpression>

#include <cstdio>
#include <limits>
#include <memory>

namespace {

// The longest wait a Qt timer can hold.
constexpr qlonglong kMaxTimeoutMs = std::numeric_limits<int>::max();

void fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    // The client's settings names: the pairing must land in its host list and
    // use its identity.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corvantis-stream.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    QCoreApplication app(argc, argv);
    qRegisterMetaType<NvApp>("NvApp");

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pairs this machine's client with a host by PIN."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("host"), QStringLiteral("Host name, UUID or address[:port]"));
    parser.addPositionalArgument(QStringLiteral("pin"), QStringLiteral("The 4-digit PIN the host expects"));
    const QCommandLineOption timeoutOption(
        QStringLiteral("timeout-ms"),
        QStringLiteral("How long to look for the host before giving up, in milliseconds (default 30000)."),
        QStringLiteral("ms"), QStringLiteral("30000"));
    parser.addOption(timeoutOption);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        fail(QStringLiteral("usage: corvantis-pairtool <host> <PIN> [--timeout-ms N]"));
        return 2;
    }
    const QString host = positional[0];
    const QString pin = positional[1];
    if (!QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(pin).hasMatch()) {
        fail(QStringLiteral("PIN must be 4 digits"));
        return 2;
    }
    // Digits only; a number past the limit is "too large", anything else is not a number.
    const QString timeoutText = parser.value(timeoutOption);
    if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(timeoutText).hasMatch() ||
        timeoutText.count(QLatin1Char('0')) == timeoutText.size()) {
        fail(QStringLiteral("--timeout-ms must be a positive number of milliseconds"));
        return 2;
    }
    bool timeoutFits = false;
    const qlonglong timeoutMs = timeoutText.toLongLong(&timeoutFits);
    if (!timeoutFits || timeoutMs > kMaxTimeoutMs) {
        fail(QStringLiteral("--timeout-ms is too large (at most %1)").arg(kMaxTimeoutMs));
        return 2;
    }

    // Created before any network client, as the client itself does.
    ClientIdentityStore::instance();

    // The client's own services, less every one that reaches beyond the host:
    // no compatibility download, port test, STUN, Wake-on-LAN or discovery.
    HostManagerEnvironment environment = HostManagerEnvironment::standard();
    CliEnvironment::keepTrafficLocal(environment);
    auto manager = std::make_unique<ComputerManager>(nullptr, environment);
    // A pairing made with an identity or into a host list that cannot be
    // saved would be lost when this ends.
    const QString notSavable = PairingSave::reasonNotToPair(*manager);
    if (!notSavable.isEmpty()) {
        fail(notSavable);
        return 1;
    }

    int exitCode = 1;
    auto* seeker = new ComputerSeeker(manager.get(), host, &app);
    QObject::connect(seeker, &ComputerSeeker::errorTimeout, &app, [&] {
        fail(QStringLiteral("Failed to connect to %1").arg(host));
        QCoreApplication::exit(1);
    });
    QObject::connect(seeker, &ComputerSeeker::errorRefused, &app, [&](const QString& reason) {
        fail(QStringLiteral("Failed to connect to %1: %2").arg(host, reason));
        QCoreApplication::exit(1);
    });
    QObject::connect(seeker, &ComputerSeeker::computerFound, &app, [&](NvComputer* computer) {
        QString name;
        bool paired;
        {
            QReadLocker locker(&computer->lock);
            name = computer->name;
            paired = computer->pairState == NvComputer::PairStatus::Paired;
        }
        if (paired) {
            // Pairing again would first drop the working pairing on the host,
            // and a wrong PIN would then leave none.
            std::printf("%s is already paired\n", name.toLocal8Bit().constData());
            QCoreApplication::exit(0);
            return;
        }
        manager->startPairing(computer, pin);
    });
    QObject::connect(manager.get(), &ComputerManager::pairingCompleted, &app,
                     [&](NvComputer* computer, const QString& error) {
                         if (!error.isEmpty()) {
                             fail(error);
                             QCoreApplication::exit(1);
                             return;
                         }
                         QString name;
                         {
                             QReadLocker locker(&computer->lock);
                             name = computer->name;
                         }
                         const QString unsaved = PairingSave::saveAfterPairing(*manager, name);
                         if (!unsaved.isEmpty()) {
                             fail(unsaved);
                             QCoreApplication::exit(1);
                             return;
                         }
                         std::printf("Paired with %s\n", name.toLocal8Bit().constData());
                         QCoreApplication::exit(0);
                     });
    seeker->start(static_cast<int>(timeoutMs));
    exitCode = QCoreApplication::exec();

    delete seeker;
    // The manager writes the host list with the pinned certificate before it goes.
    manager.reset();
    return exitCode;
}
