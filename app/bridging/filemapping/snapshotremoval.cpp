#include "bridging/filemapping/snapshotremoval.h"

#include "bridging/filemapping/mirrorsnapshot.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QThreadPool>
#include <QUuid>
#include <QWaitCondition>

namespace FileMapping {

namespace {

const QString kAsidePrefix = QStringLiteral(".corvantis-removing-");

// The removals under way, so that a caller can wait for them.
struct Pending
{
    QMutex mutex;
    QWaitCondition ended;
    QSet<QString> folders;  // being removed by this process, left out of sweeps
};

Pending& pending()
{
    static Pending instance;
    return instance;
}

}  // namespace

SnapshotRemoval removeSnapshotInBackground(const QString& folder,
                                           std::function<void(bool removed)> done)
{
    const QString inside = snapshotFolderInsideRoot(folder);
    if (inside.isEmpty()) {
        return SnapshotRemoval::NotInsideRoot;
    }
    QDir root(inside);
    root.cdUp();
    const QString aside =
        root.filePath(kAsidePrefix + QUuid::createUuid().toString(QUuid::WithoutBraces));
    // When the rename fails (a file in it held open on Windows) the folder
    // is removed where it is: the stream that made it is ending, so nothing
    // mounts there again.
    const QString target = QDir().rename(inside, aside) ? aside : inside;
    {
        QMutexLocker locker(&pending().mutex);
        pending().folders.insert(target);
    }
    QThreadPool::globalInstance()->start([target, rootPath = root.path(), done = std::move(done)] {
        const bool removed = QDir(target).removeRecursively();
        // What an earlier run left aside.
        for (const QString& name :
             QDir(rootPath).entryList({kAsidePrefix + QLatin1Char('*')},
                                      QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            const QString stale = QDir(rootPath).filePath(name);
            bool ours = false;
            {
                QMutexLocker locker(&pending().mutex);
                ours = pending().folders.contains(stale);
            }
            if (!ours) {
                QDir(stale).removeRecursively();
            }
        }
        if (done) {
            done(removed);
        }
        QMutexLocker locker(&pending().mutex);
        pending().folders.remove(target);
        pending().ended.wakeAll();
    });
    return SnapshotRemoval::Started;
}

void waitForSnapshotRemovals()
{
    QMutexLocker locker(&pending().mutex);
    while (!pending().folders.isEmpty()) {
        pending().ended.wait(&pending().mutex);
    }
}

}  // namespace FileMapping
