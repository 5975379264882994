#include "streaming/cli/listapps.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/boxartmanager.h"
#include "hostmgmt/computermanager.h"
#include "logging/outsidetext.h"
#include "streaming/cli/launcherparts.h"

#include <QCoreApplication>
#include <QReadLocker>
#include <QStringList>
#include <QWriteLocker>

#include <cstdio>
#include <exception>
#include <memory>

namespace CliListApps {

namespace {

enum class EventType { ComputerFound = 0, ComputerSeekTimeout = 1, Executed = 2 };
enum class State { Idle = 0, SeekingComputer = 1, ListingApps = 2, Failed = 3 };

void printTo(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A field of the CSV listing: line feeds stay, quoted as CSV allows, so that
// a reader gets the name back; every other control and direction character
// is shown escaped, as in the plain listing.
QString csvSafeText(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    QStringList safe;
    safe.reserve(lines.size());
    for (const QString& line : lines) {
        safe.append(lineSafeText(line, -1));
    }
    return safe.join(QLatin1Char('\n'));
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

class LauncherPrivate
    : public CliLaunch::LauncherMachine<LauncherPrivate, Launcher, EventType, State>
{
public:
    static constexpr EventType kFoundEvent = EventType::ComputerFound;
    static constexpr EventType kSeekTimeoutEvent = EventType::ComputerSeekTimeout;
    static constexpr State kSeekingState = State::SeekingComputer;
    static constexpr auto kSeekTimeoutSlot = &Launcher::onComputerSeekTimeout;

    LauncherPrivate(Launcher* launcher, QString computerName, ListCommandLineParser parser)
        : LauncherMachine(launcher, std::move(computerName), Launcher::kSeekTimeoutMs),
          m_Parser(std::move(parser))
    {
    }

    BoxArtManager* m_BoxArtManager = nullptr;
    NvComputer* m_Computer = nullptr;
    ListCommandLineParser m_Parser;

    // The machine's steps of this launcher.
    void beforeSeeking() {}

    void seekingStarted()
    {
        m_BoxArtManager = new BoxArtManager(q);
        if (m_Parser.isVerbose()) {
            printTo(stdout, QStringLiteral("Establishing connection to PC...\n"));
        }
    }

    void hostFound(NvComputer* computer, const CliLaunch::HostSnapshot& host)
    {
        if (host.identityChanged) {
            fail(CliExitCode::HostNotFound, CliLaunch::identityChangedText(host.name));
            return;
        }
        if (!host.paired) {
            fail(CliExitCode::HostNotFound,
                 Launcher::tr("Computer %1 has not been paired. Please open Corvantis to pair "
                              "before retrieving games list.")
                     .arg(host.name));
            return;
        }

        m_State = State::ListingApps;
        m_Computer = computer;
        if (m_Parser.isVerbose()) {
            printTo(stdout, QStringLiteral("Loading app list...\n"));
        }
        try {
            std::unique_ptr<NvHTTP> http;
            {
                QReadLocker locker(&computer->lock);
                http = std::make_unique<NvHTTP>(computer);
            }
            const QList<NvApp> apps = http->fetchAppList();
            keepAppList(computer, apps);
            printApps(apps);
        }
        catch (const RequestAbandonedException&) {
            // A termination request ended the wait; the process ends with
            // 128 + its signal number.
            printTo(stderr, QStringLiteral("Interrupted while loading the app list\n"));
            QCoreApplication::exit(1);
            return;
        }
        catch (const std::exception& e) {
            printTo(stderr, QString::fromLocal8Bit(e.what()) + QLatin1Char('\n'));
            QCoreApplication::exit(CliExitCode::RequestFailed);
            return;
        }
        QCoreApplication::exit(CliExitCode::Success);
    }

    // The one text of the list action that is not translated.
    QString connectFailure() const
    {
        return QStringLiteral("Failed to connect to %1").arg(m_ComputerName);
    }

    // The list action has no event beyond the seeker's.
    void handleOwnEvent(const Event&) {}

    // Reported on standard error; the process ends with the failure's code.
    void reportFailure(const QString& text)
    {
        printTo(stderr, text + QLatin1Char('\n'));
        QCoreApplication::exit(exitCode());
    }

private:
    // The list just read becomes the host's stored list, as a poll's would,
    // written before the listing ends: the process may end before its own
    // polling has fetched a list, and before a delayed save is written.
    void keepAppList(NvComputer* computer, const QList<NvApp>& apps)
    {
        if (apps.isEmpty()) {
            return;
        }
        bool changed;
        {
            QWriteLocker locker(&computer->lock);
            changed = computer->replaceAppList(apps);
        }
        if (changed) {
            m_ComputerManager->saveHostList();
        }
    }

    void printApps(const QList<NvApp>& apps)
    {
        if (!m_Parser.isPrintCsv()) {
            // One line per app whatever its name holds: a host's controls
            // and direction characters are shown escaped, never acted on.
            for (const NvApp& app : apps) {
                printTo(stdout, lineSafeText(app.name, -1) + QLatin1Char('\n'));
            }
            return;
        }
        printTo(stdout,
                QStringLiteral("Name, ID, HDR Support, App Collection Game, Hidden, Direct Launch, "
                               "Boxart URL\n"));
        for (const NvApp& app : apps) {
            const QUrl boxArt = m_BoxArtManager->lookupBoxArt(m_Computer, app);
            // The placeholder stands for "no picture yet" (the lookup has
            // started its download), which the listing shows as empty.
            const QString boxArtText =
                boxArt == BoxArtManager::placeholderUrl() ? QString() : boxArt.toDisplayString();
            // Joined piece by piece: an app name is host text and must never be
            // read as a placeholder of a format.
            const QStringList fields = {Launcher::csvQuoted(csvSafeText(app.name)),
                                        QString::number(app.id),
                                        QLatin1String(boolText(app.hdrSupported)),
                                        QLatin1String(boolText(app.appCollectorGame)),
                                        QLatin1String(boolText(app.hidden)),
                                        QLatin1String(boolText(app.directLaunch)),
                                        Launcher::csvQuoted(csvSafeText(boxArtText))};
            printTo(stdout, fields.join(QLatin1Char(',')) + QLatin1Char('\n'));
        }
        // The listing is what the user waits for; the downloads it started
        // then end before the process does, so the next listing finds them.
        std::fflush(stdout);
        m_BoxArtManager->waitForDownloads();
    }
};

Launcher::Launcher(QString computerName, ListCommandLineParser parser, QObject* parent)
    : QObject(parent),
      d(std::make_unique<LauncherPrivate>(this, std::move(computerName), std::move(parser)))
{
}

Launcher::~Launcher() = default;

void Launcher::setSeekTimeoutMs(int timeoutMs)
{
    d->m_SeekTimeoutMs = timeoutMs;
}

void Launcher::execute(ComputerManager* manager)
{
    d->handleEvent({EventType::Executed, manager, nullptr, QString()});
}

bool Launcher::isExecuted() const
{
    return d->isExecuted();
}

void Launcher::onComputerFound(NvComputer* computer)
{
    d->handleEvent({EventType::ComputerFound, nullptr, computer, QString()});
}

void Launcher::onComputerSeekTimeout()
{
    d->handleEvent({EventType::ComputerSeekTimeout, nullptr, nullptr, QString()});
}

QString Launcher::csvQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace CliListApps
