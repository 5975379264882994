// The controller mapping database: the program's copy and the saved user
// mappings as SDL itself parses them, SDL virtual joysticks becoming game
// controllers, and the once-per-run refresh against an HTTPS fixture on
// loopback whose certificate the test trusts.
#include "gamepad/gamepadmapping.h"
#include "gamepad/mappingfetcher.h"
#include "logcapture.h"
#include "paths/apppaths.h"
#include "sdllogcapture.h"
#include "testfiles.h"
#include "testpaths.h"
#include "trustedfixturetest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Used both to build the cached copy's path and to check that after a failed download the cache
// folder holds only this one file.
const QString kDatabaseFileName = QStringLiteral("gamecontrollerdb.txt");

// Each fixture's SetUp deletes the file at this path, so every test starts with no cached copy
// unless it writes one itself.
QString cachedCopyPath()
{
    return QDir(AppPaths::cacheDirectory()).filePath(kDatabaseFileName);
}

void writeCachedCopy(const QByteArray& contents)
{
    // The folder is created first, since a fresh cache location may not exist yet and the copy
    // needs a place to be written.
    QDir().mkpath(AppPaths::cacheDirectory());
    writeFile(cachedCopyPath(), contents);
}

QString sdlMappingFor(const QByteArray& guid)
{
    // SDL hands back a newly allocated string, or null when it holds no mapping for the GUID. A
    // null result becomes an empty QString, so a missing mapping fails the comparison with
    // readable output rather than crashing.
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.constData()));
    const QString text = mapping != nullptr ? QString::fromUtf8(mapping) : QString();
    SDL_free(mapping);
    return text;
}

// Two Linux mappings under GUIDs that SDL has no built-in mapping for.
const QByteArray kSmallDatabase =
    "# two pads\n"
    "03000000f0ca0000a1b2000001000000,Corvantis Fixture Pad,a:b0,b:b1,x:b2,y:b3,"
    "leftx:a0,lefty:a1,platform:Linux,\n"
    "03000000f0ca0000a1b3000001000000,Corvantis Fixture Pad 2,a:b0,b:b1,platform:Linux,\n";

// Each test starts with no saved user mappings, no cached copy, no mapping variable in the
// environment and a freshly started game-controller subsystem, so SDL's table holds only its
// built-in mappings plus whatever the test adds.
class MappingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved user mappings left by an earlier test would otherwise be applied by the manager
        // and change the counts SDL reports.
        QSettings().clear();
        QFile::remove(cachedCopyPath());
        // This must be unset before the subsystem starts. Otherwise SDL would add the variable's
        // mappings by itself, and later counts and checks would include them.
        unsetenv("SDL_GAMECONTROLLERCONFIG");
        unsetenv("CORVANTIS_LOCAL_ONLY");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }

    // Quitting the subsystem here lets the next SetUp start SDL's table again from its built-in
    // mappings.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
};

TEST_F(MappingTest, ProgramCopyReachesSdlAsSdlParsesIt)
{
    // The file read independently: every GUID with a line for this platform.
    const ToolResult parsed =
        runTool(QStringLiteral("/usr/bin/python3"),
                {QString::fromStdString(corvantisTestSourcePath("tests/gamepad/database_lines.py")),
                 QString::fromStdString(corvantisTestSourcePath("data/gamecontrollerdb.txt")),
                 QString::fromUtf8(SDL_GetPlatform())});
    // The helper prints one line per GUID that has a line for this platform. Each line has three
    // tab-separated fields (see the loop below).
    ASSERT_EQ(parsed.exitCode, 0) << parsed.output.toStdString();
    // Trimming drops the final newline, so the split leaves no empty last entry.
    const QList<QByteArray> lines = parsed.output.trimmed().split('\n');
    // More than 100 lines shows that the database file was found and read for this platform, not
    // that the script printed almost nothing.
    ASSERT_GT(lines.size(), 100);

    // SDL's built-in mappings, by the GUID it stores them under.
    QSet<QByteArray> before;
    for (int i = 0; i < SDL_GameControllerNumMappings(); i++) {
        char* mapping = SDL_GameControllerMappingForIndex(i);
        // The first comma-separated field of each mapping SDL returns is the GUID it stores the
        // mapping under.
        before.insert(QByteArray(mapping).split(',').first());
        SDL_free(mapping);
    }

    // The capture is started before the mappings are applied, so it records the count message SDL
    // logs while loading.
    SdlLogCapture log;
    GamepadMappingManager().applyMappings();

    // The count of lines SDL should report as new: lines whose stored GUID was not already built
    // in. For example, with three lines where one stored GUID was built in, two are expected.
    int expectedNew = 0;
    for (const QByteArray& line : lines) {
        // Field 0 is the GUID as the file writes it, field 1 is the GUID SDL stores the mapping
        // under, and field 2 is the rest of the mapping.
        const QList<QByteArray> fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const QByteArray& guid = fields[0];
        if (guid == "xinput") {
            // SDL's alias for XInput devices: kept apart from the GUID
            // mappings, and counted as new each time it is added.
            expectedNew++;
            continue;
        }
        // A line whose stored GUID was already built in replaces that mapping rather than adding
        // one, so it does not count toward the new total.
        expectedNew += before.contains(fields[1]) ? 0 : 1;
        // SDL must now return exactly the file's line for this GUID, which shows the program's
        // copy won over any built-in mapping.
        EXPECT_EQ(sdlMappingFor(guid), QString::fromUtf8(guid + ',' + fields[2])) << guid.toStdString();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Loaded %1 new gamepad mappings").arg(expectedNew)))
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Is it corrupt?")));
}

TEST_F(MappingTest, UserMappingsAreSavedAndMakeAVirtualJoystickAController)
{
    // An unknown joystick type: SDL maps nothing for it by itself.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    // Zero-initialised, so every field the test does not set, callbacks included, is null or zero.
    SDL_VirtualJoystickDesc desc{};
    // SDL_JoystickAttachVirtualEx requires the version field so it can tell which layout of the
    // struct it was given.
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.vendor_id = 0xcaf0;
    desc.product_id = 0x0001;
    desc.name = "Corvantis Virtual Stick";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    // A negative index means SDL refused the virtual device.
    ASSERT_GE(index, 0) << SDL_GetError();
    // 32 hexadecimal digits for the 16-byte GUID, plus the terminating null.
    char guidText[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guidText, sizeof(guidText));
    // Checked first, so the later true result can only come from the saved mapping.
    ASSERT_FALSE(SDL_IsGameController(index));

    const QString guid = QString::fromLatin1(guidText);
    const QString mapping = QStringLiteral("Corvantis Mapped Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,");
    const QString other = QStringLiteral("03000000f0ca0000ffff000001000000");
    // Four entries: the virtual joystick's mapping, an empty line, a second GUID, and a line with
    // no comma at all.
    const QString config = guid + ',' + mapping + "\n\n" + other + ",Other Pad,a:b0,\nNOCOMMA\n";
    setenv("SDL_GAMECONTROLLERCONFIG", config.toLocal8Bit().constData(), 1);
    // Constructing the manager is what reads the variable and saves its entries into the settings.
    GamepadMappingManager();
    // Unset at once, so the restart below cannot pick the mappings up from the environment.
    unsetenv("SDL_GAMECONTROLLERCONFIG");

    // Saved in GUID order, the line without a comma with an empty mapping.
    QSettings settings;
    QList<QPair<QString, QString>> saved;
    // beginReadArray returns how many entries were saved under the group, and 0 if none were.
    const int count = settings.beginReadArray(QStringLiteral("gcmapping"));
    for (int i = 0; i < count; i++) {
        settings.setArrayIndex(i);
        saved.append(
            {settings.value(QStringLiteral("guid")).toString(), settings.value(QStringLiteral("mapping")).toString()});
    }
    settings.endArray();
    // The empty line saves nothing. Sorting gives the GUID order in which the manager saves its
    // entries.
    QList<QPair<QString, QString>> expected{
        {guid, mapping}, {other, QStringLiteral("Other Pad,a:b0,")}, {QStringLiteral("NOCOMMA"), QString()}};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(saved, expected);

    // A restart without the variable: SDL itself learns nothing from the
    // environment, only the saved mappings make the joystick a controller.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // After a restart SDL's table holds only its built-in mappings again.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    // Shows the environment no longer plays a part: without the manager, SDL does not treat the
    // joystick as a controller.
    EXPECT_FALSE(SDL_IsGameController(index));
    SdlLogCapture log;
    GamepadMappingManager().applyMappings();
    EXPECT_TRUE(SDL_IsGameController(index));
    EXPECT_STREQ(SDL_GameControllerNameForIndex(index), "Corvantis Mapped Pad");
    EXPECT_TRUE(log.contains(QStringLiteral("Loaded saved user mapping: ") + guid + ',' + mapping));
    // Exactly one of the saved entries is expected to be refused by SDL when the saved mappings
    // are added.
    EXPECT_EQ(log.count(QStringLiteral("Unable to add mapping: ")), 1) << log.lines().join('\n').toStdString();

    // The virtual device is detached before its subsystem is quit, leaving nothing attached for
    // the next test.
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

TEST_F(MappingTest, CorruptCachedCopyIsDeletedAndTheProgramCopyUsedNext)
{
    // Text with no mapping lines, so SDL adds nothing from it.
    writeCachedCopy("this is not a controller database\nnor is this\n");
    SdlLogCapture log;
    GamepadMappingManager manager;
    manager.applyMappings();
    // The manager takes zero new mappings from the cached copy as a sign that the file is bad, and
    // deletes it.
    EXPECT_TRUE(log.contains(QStringLiteral("0 new mappings found in gamecontrollerdb.txt. Is it corrupt?")));
    EXPECT_FALSE(QFile::exists(cachedCopyPath()));

    log.clear();
    // Records the program's own log, where the resource path it falls back to shows up.
    LogCapture lookups;
    manager.applyMappings();
    EXPECT_FALSE(log.contains(QStringLiteral("Is it corrupt?")));
    // Exactly one load message: the second apply reads only the program's copy and does not go
    // back to the cached file.
    EXPECT_TRUE(log.lines().filter(QStringLiteral("Loaded ")).filter(QStringLiteral(" new gamepad mappings")).size() ==
                1)
        << log.lines().join('\n').toStdString();
    // The path is the program's copy in Qt's resource system, used because no cached copy is left.
    EXPECT_TRUE(lookups.contains(QStringLiteral(":/data/gamecontrollerdb.txt")))
        << lookups.lines().join('\n').toStdString();
}

TEST_F(MappingTest, ReapplyingAGoodCopyWhileSdlHoldsItKeepsTheFile)
{
    writeCachedCopy(kSmallDatabase);
    SdlLogCapture log;
    GamepadMappingManager manager;
    manager.applyMappings();
    // Both GUIDs in the small database are unknown to SDL, so both count as new.
    EXPECT_TRUE(log.contains(QStringLiteral("Loaded 2 new gamepad mappings")));

    // The subsystem stays up (gamepad navigation) while a stream applies the
    // mappings again: SDL adds nothing new, and the file is still good.
    log.clear();
    // SDL already holds both GUIDs, so this apply adds nothing new. It must not take that for a
    // corrupt file and delete it.
    GamepadMappingManager().applyMappings();
    EXPECT_FALSE(log.contains(QStringLiteral("Is it corrupt?")));
    EXPECT_EQ(readFile(cachedCopyPath()), kSmallDatabase);
    // The mapping SDL holds is still the one from the cached copy.
    EXPECT_TRUE(sdlMappingFor("03000000f0ca0000a1b3000001000000").contains(QStringLiteral("Corvantis Fixture Pad 2")));
}

// TrustedFixtureTest supplies the certificate and key, kept in s_Trusted, that the fixture host
// serves with and that the fetcher trusts.
class MappingDownloadTest : public TrustedFixtureTest
{
protected:
    void SetUp() override
    {
        // No cached copy, so a first fetch has no file date to send.
        QFile::remove(cachedCopyPath());
        // The local-only variable would stop every request; the one test that needs it sets it
        // itself.
        unsetenv("CORVANTIS_LOCAL_ONLY");
    }

    static std::unique_ptr<FixtureHost> serve(FixtureResponse response)
    {
        // The host gives the same response to every request and ignores what was asked.
        return std::make_unique<FixtureHost>([response](const QByteArray&) { return response; }, s_Trusted->cert,
                                             s_Trusted->key);
    }

    // The scheme parameter lets a test point the fetcher at the same loopback host over plain
    // HTTP.
    static QUrl urlOf(const FixtureHost& host, const char* scheme = "https")
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/SDL_GameControllerDB/gamecontrollerdb.txt")
                        .arg(QString::fromLatin1(scheme))
                        .arg(host.port()));
    }

    // One fresh fetcher (one run of the program) to the end of its reply.
    static void fetchOnce(const FixtureHost& host)
    {
        MappingFetcher fetcher;
        ASSERT_TRUE(fetcher.start(urlOf(host)));
        // The fetcher drops its network manager once the reply has ended, so waiting for null
        // waits for the whole exchange, whatever its outcome.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fetcher.networkManager() == nullptr; }, 30000));
    }

    static QByteArray ifModifiedSinceOf(const FixtureRequest& request)
    {
        // Header lines may end in a carriage return, which the trimming removes. Header names are
        // matched case-insensitively, as HTTP allows. The result is empty when no such header was
        // sent.
        for (const QByteArray& line : request.headers.split('\n')) {
            if (line.toLower().startsWith("if-modified-since:")) {
                return line.mid(line.indexOf(':') + 1).trimmed();
            }
        }
        return QByteArray();
    }

    static QByteArray httpDate(const QDateTime& time)
    {
        // The C locale keeps the day and month names in English whatever the system locale is. The
        // time is converted to UTC to match the GMT suffix.
        return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'")).toLatin1();
    }
};

TEST_F(MappingDownloadTest, FirstRunWritesTheCopyAndTheNextAsksOnlyForANewerOne)
{
    LogCapture log;
    // A first run with no cached copy, answered with the full database and a Last-Modified header.
    auto fresh = serve({200, kSmallDatabase, "Last-Modified: Mon, 07 Dec 2026 10:00:00 GMT\r\n"});
    fetchOnce(*fresh);
    ASSERT_EQ(fresh->requests().size(), 1);
    EXPECT_EQ(fresh->requests()[0].target, "/SDL_GameControllerDB/gamecontrollerdb.txt");
    // With no cached copy there is no date to send, so the request must not be conditional.
    EXPECT_EQ(ifModifiedSinceOf(fresh->requests()[0]), QByteArray());
    EXPECT_EQ(readFile(cachedCopyPath()), kSmallDatabase);
    EXPECT_TRUE(log.contains(QStringLiteral("Downloaded updated gamepad mappings")));

    // The next request must carry the cached file's own modification time, not the server's
    // Last-Modified value.
    const QDateTime fileTime = QFileInfo(cachedCopyPath()).lastModified();
    // 304 means not modified: an empty body, and the cached copy must stay as it is.
    auto unchanged = serve({304, QByteArray()});
    fetchOnce(*unchanged);
    ASSERT_EQ(unchanged->requests().size(), 1);
    EXPECT_EQ(ifModifiedSinceOf(unchanged->requests()[0]), httpDate(fileTime));
    EXPECT_EQ(readFile(cachedCopyPath()), kSmallDatabase);
    EXPECT_TRUE(log.contains(QStringLiteral("Gamepad mappings are up to date")));
}

TEST_F(MappingDownloadTest, UnusableCopyIsDeletedAndNoDateIsSent)
{
    struct Case {
        const char* name;
        QByteArray contents;
        qint64 secondsFromNow;
    };
    // A copy dated a day in the future and an empty copy dated a minute ago are both unusable, so
    // neither may be offered as a date.
    for (const Case& c : {Case{"dated in the future", kSmallDatabase, 24 * 3600}, Case{"empty", QByteArray(), -60}}) {
        writeCachedCopy(c.contents);
        QFile file(cachedCopyPath());
        // setFileTime works only on an open file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(c.secondsFromNow),
                                     QFileDevice::FileModificationTime));
        file.close();

        // The server fails, so no new copy can take the place of the deleted one. The test sees
        // deletion alone.
        auto failing = serve({500, "busy"});
        fetchOnce(*failing);
        ASSERT_EQ(failing->requests().size(), 1) << c.name;
        EXPECT_EQ(ifModifiedSinceOf(failing->requests()[0]), QByteArray()) << c.name;
        EXPECT_FALSE(QFile::exists(cachedCopyPath())) << c.name;
    }
}

TEST_F(MappingDownloadTest, FailedDownloadsKeepThePreviousCopy)
{
    struct Case {
        const char* name;
        FixtureResponse response;
        QString errorName;
    };
    // Three times the small database, so the body is long enough to be cut off partway through.
    const QByteArray longerDatabase = kSmallDatabase + kSmallDatabase + kSmallDatabase;
    for (const Case& c :
         {Case{"server error", {500, "busy"}, QStringLiteral("InternalServerError")},
          Case{"killed in the body", {200, longerDatabase, {}, true, 40}, QStringLiteral("RemoteHostClosedError")}}) {
        writeCachedCopy("previous copy\n");
        LogCapture log;
        auto host = serve(c.response);
        fetchOnce(*host);
        EXPECT_TRUE(log.contains(QStringLiteral("Failed to download updated gamepad mappings: ") + c.errorName))
            << c.name << "\n"
            << log.lines().join('\n').toStdString();
        // Neither a server error nor a cut-off body may overwrite the previous copy.
        EXPECT_EQ(readFile(cachedCopyPath()), "previous copy\n") << c.name;
        // Also checks that no partial or temporary file is left next to the copy.
        EXPECT_EQ(QDir(AppPaths::cacheDirectory()).entryList(QDir::Files), QStringList{kDatabaseFileName}) << c.name;
    }
}

TEST_F(MappingDownloadTest, NoRequestLeavesWhenTrafficMustStayLocalOrIsNotHttps)
{
    auto host = serve({200, kSmallDatabase});
    struct Case {
        const char* name;
        const char* localOnly; // null: unset
        QUrl url;
    };
    for (const Case& c : {Case{"CORVANTIS_LOCAL_ONLY=1", "1", urlOf(*host)},
                          Case{"plain HTTP", nullptr, urlOf(*host, "http")}, Case{"no location", nullptr, QUrl()}}) {
        if (c.localOnly != nullptr) {
            setenv("CORVANTIS_LOCAL_ONLY", c.localOnly, 1);
        }
        else {
            unsetenv("CORVANTIS_LOCAL_ONLY");
        }
        MappingFetcher fetcher;
        // Each of these must be refused before any connection is made.
        EXPECT_FALSE(fetcher.start(c.url)) << c.name;
    }
    unsetenv("CORVANTIS_LOCAL_ONLY");

    // The same through the process's own fetcher, started by the first manager.
    setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
    MappingFetcher::setDownloadUrl(urlOf(*host));
    GamepadMappingManager();
    // Unset before startOnce, so the fetcher it returns is the one started while local-only was
    // set.
    unsetenv("CORVANTIS_LOCAL_ONLY");
    MappingFetcher* fetcher = MappingFetcher::startOnce();
    // The fetcher exists and has a network manager, yet no reply was ever created.
    ASSERT_NE(fetcher->networkManager(), nullptr);
    EXPECT_TRUE(fetcher->networkManager()->findChildren<QNetworkReply*>().isEmpty());
    // Gives any queued connection attempt a chance to run before the host is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(host->requests().isEmpty());
    // Not even a TLS handshake reached the host.
    EXPECT_EQ(host->handshakes(), 0);
}

TEST_F(MappingDownloadTest, ManagersDownloadOncePerProcess)
{
    auto host = serve({200, kSmallDatabase});
    MappingFetcher::setDownloadUrl(urlOf(*host));
    // The first manager starts the fetch; the second, made while it is still running, must not
    // start another.
    GamepadMappingManager();
    GamepadMappingManager();
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(cachedCopyPath()); }, 30000));
    // A manager made after the download has finished must not fetch again either.
    GamepadMappingManager();
    EXPECT_EQ(host->requests().size(), 1);
    EXPECT_EQ(readFile(cachedCopyPath()), kSmallDatabase);
}

} // namespace
