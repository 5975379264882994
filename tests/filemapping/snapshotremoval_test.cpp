// Removing a snapshot when the stream ends: the folder leaves its place at
// once, so that the caller (the main thread) is not held up and a new
// snapshot can take the name, and is removed, read-only files included, on
// another thread; folders that are not snapshots are never touched.
#include "bridging/filemapping/mirrorsnapshot.h"
#include "bridging/filemapping/snapshotremoval.h"
#include "scopedenvironment.h"
#include "testfiles.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace FileMapping;

// What the completion callback saw.
struct Outcome {
    QMutex mutex;
    int calls = 0;
    bool removed = false;
    QThread* thread = nullptr;
};

void fillSnapshot(const QString& folder, int files)
{
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/docs/sub")));
    for (int i = 0; i < files; i++) {
        const QString path = folder + QStringLiteral("/docs/%1/f%2").arg(i % 2 ? "sub" : ".").arg(i);
        writeFile(path, "x");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}

TEST(FileMappingSnapshotRemovalTest, LeavesAtOnceAndIsRemovedOnAnotherThread)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    const QDir root(hostFilesRootPath());
    const QString snapshot = root.filePath(QStringLiteral("Desk-s1"));
    fillSnapshot(snapshot, 2000);
    // Left aside by a run that ended before its removal did.
    fillSnapshot(root.filePath(QStringLiteral(".corvantis-removing-earlier")), 10);
    writeFile(root.filePath(QStringLiteral("Corvantis File Mapping Diagnostics.log")), "log\n");

    Outcome outcome;
    const SnapshotRemoval started = removeSnapshotInBackground(snapshot, [&outcome](bool removed) {
        QMutexLocker locker(&outcome.mutex);
        outcome.calls += 1;
        outcome.removed = removed;
        outcome.thread = QThread::currentThread();
    });
    EXPECT_EQ(started, SnapshotRemoval::Started);
    // The name is free at once; a new snapshot made there stays.
    EXPECT_FALSE(QFileInfo::exists(snapshot));
    ASSERT_TRUE(QDir().mkpath(snapshot));
    writeFile(snapshot + QStringLiteral("/README.txt"), "new");

    waitForSnapshotRemovals();
    QMutexLocker locker(&outcome.mutex);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.removed);
    EXPECT_NE(outcome.thread, QThread::currentThread());
    EXPECT_EQ(root.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("Corvantis File Mapping Diagnostics.log"), QStringLiteral("Desk-s1")}));
    EXPECT_EQ(readFile(snapshot + QStringLiteral("/README.txt")), "new");
}

TEST(FileMappingSnapshotRemovalTest, FoldersThatAreNoSnapshotsAreLeftAlone)
{
    QTemporaryDir home;
    ScopedEnvironment homeVariable("HOME", home.path().toLocal8Bit());
    const QDir dir(home.path());
    fillSnapshot(dir.filePath(QStringLiteral("elsewhere")), 3);
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Corvantis Host Files/Desk-s1")));
    int calls = 0;
    for (const QString& folder : {dir.filePath(QStringLiteral("elsewhere")), hostFilesRootPath(),
                                  dir.filePath(QStringLiteral("Corvantis Host Files/gone")), QString()}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(removeSnapshotInBackground(folder, [&calls](bool) { calls++; }), SnapshotRemoval::NotInsideRoot);
    }
    waitForSnapshotRemovals();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere/docs/sub/f1"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Corvantis Host Files/Desk-s1"))));
}

} // namespace
