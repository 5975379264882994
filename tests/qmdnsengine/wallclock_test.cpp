// The cache's schedule runs on the monotonic clock: steps of the system
// clock, made for this process alone with libfaketime, move no trigger.
#include <qmdnsengine/cache.h>
#include <qmdnsengine/dns.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace QMdnsEngine;

namespace {

// The libfaketime library preloaded into the child; when it is missing the parent test skips.
const char* const FakeTimeLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
// Environment variable that marks the process as the child, so the child test runs only there.
const char* const ChildSwitch = "QMDNSENGINE_WALL_CLOCK_CHILD";

// Writes the fake clock offset into the file the child's libfaketime reads; an ASSERT failure here
// returns only from this function, and the caller's own clock check then catches it.
void setWallClockOffset(const char* offset)
{
    QFile file(qEnvironmentVariable("FAKETIME_TIMESTAMP_FILE"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(offset);
}

} // namespace

// Runs only inside the child that the test below starts under libfaketime.
TEST(CacheWallClockChild, StepsMoveNoTrigger)
{
    if (!qEnvironmentVariableIsSet(ChildSwitch)) {
        GTEST_SKIP() << "runs in the child of CacheWallClock.StepsOfTheSystemClockMoveNoTrigger";
    }
    Cache cache;
    QElapsedTimer elapsed;
    QMap<QByteArray, qint64> addedAt;
    QMap<QByteArray, qint64> expiredAt;
    // Expiry times come from the QElapsedTimer, which is monotonic and left unfaked, so they
    // measure real elapsed time.
    QObject::connect(&cache, &Cache::recordExpired,
                     [&](const Record& record) { expiredAt.insert(record.name(), elapsed.elapsed()); });
    auto add = [&](const QByteArray& name) {
        Record record;
        record.setName(name);
        record.setType(A);
        record.setAddress(QHostAddress("10.0.0.1"));
        record.setTtl(1);
        addedAt.insert(name, elapsed.elapsed());
        cache.addRecord(record);
    };

    elapsed.start();
    const QDateTime before = QDateTime::currentDateTimeUtc();
    // "back.local." is added before the clock steps back an hour and "forward.local." before it
    // steps forward again, each with a one-second TTL.
    add("back.local.");
    setWallClockOffset("-1h");
    // If the step did not take, the test stops rather than passing without a real step.
    ASSERT_LT(QDateTime::currentDateTimeUtc(), before.addSecs(-3000)) << "the wall clock did not step";
    add("forward.local.");
    setWallClockOffset("+1h");
    ASSERT_GT(QDateTime::currentDateTimeUtc(), before.addSecs(3000)) << "the wall clock did not step";

    ASSERT_TRUE(QTest::qWaitFor([&] { return expiredAt.size() == 2; }, 10000));
    for (const QByteArray& name : addedAt.keys()) {
        SCOPED_TRACE(name.constData());
        // One second, give or take the millisecond rounding of two clocks;
        // a wall-clock schedule would give 0 or an hour.
        const qint64 lifetime = expiredAt.value(name) - addedAt.value(name);
        EXPECT_GE(lifetime, 990);
        EXPECT_LT(lifetime, 3000);
    }
}

TEST(CacheWallClock, StepsOfTheSystemClockMoveNoTrigger)
{
    if (!QFile::exists(QString::fromLatin1(FakeTimeLibrary))) {
        GTEST_SKIP() << "libfaketime is not installed";
    }
    // The offset file starts at +0, so the child begins at the real time.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString offsetFile = dir.filePath(QStringLiteral("offset"));
    QFile file(offsetFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("+0");
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildSwitch), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QString::fromLatin1(FakeTimeLibrary));
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), offsetFile);
    // NO_CACHE makes libfaketime re-read the offset file on each call, so a write takes effect at
    // once, and DONT_FAKE_MONOTONIC keeps the monotonic clock real.
    environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary filtered to the child test; the child's verdict comes back only
    // through its exit code and output.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CacheWallClockChild.StepsMoveNoTrigger")});
    ASSERT_TRUE(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // The passed line is checked too, since a skipped child also exits with 0.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
