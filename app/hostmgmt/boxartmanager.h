// The box-art cache: one folder per host, one PNG per app, downloads on a
// small pool of its own. Lookups answer at once with the cached file, or
// with the program's placeholder while the picture is fetched.
#pragma once

#include "hostcomm/nvaddress.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "hostmgmt/hostrecordlease.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QThreadPool>
#include <QUrl>

class BoxArtManager : public QObject
{
    Q_OBJECT

public:
    explicit BoxArtManager(QObject* parent = nullptr);
    ~BoxArtManager() override;

    // The program's own picture for an app without usable art.
    static QUrl placeholderUrl();
    // The host's generic pictures: 130x180, 628x888 and 200x266.
    static bool isPlaceholderSize(QSize size);

    // Main thread; never waits for the network.
    QUrl lookupBoxArt(NvComputer* computer, const NvApp& app);

    // The cache file of an app (its host's folder is made when missing), or
    // an empty text when the host's uuid cannot be a folder name. Hosts reuse
    // app ids for other apps, so the file is named by the id and the app's
    // name: an app that changed never finds the cover of the one before.
    QString filePathForBoxArt(NvComputer* computer, const NvApp& app);

    // Download on a pool thread; an empty URL when nothing usable came.
    // abandoned, when given, is set when the request was given up because the
    // application is quitting or this manager is going away.
    QUrl fetchBoxArtFromNetwork(NvComputer* computer, const NvApp& app, bool* abandoned = nullptr);

    void setPlaceholderFlag(const QString& path, bool isPlaceholder);

    // Blocks until every download started so far has ended: a process about
    // to quit would otherwise abort them and never fill the cache.
    void waitForDownloads();

signals:
    void boxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);

private slots:
    void handleBoxArtLoadComplete(NvComputer* computer, NvApp app, QUrl image);

private:
    QDir m_BoxArtDir;
    // Ends the downloads still running when the manager goes away; declared
    // before the pool so that it outlives every task.
    NvHttpCanceller m_DownloadCanceller;
    QThreadPool m_ThreadPool;
    QMutex m_PlaceholderLock;
    QHash<QString, bool> m_PlaceholderFlags;
};

class NetworkBoxArtLoadTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    NetworkBoxArtLoadTask(BoxArtManager* boxArtManager, HostRecordLease lease, const NvApp& app);

    void run() override;

signals:
    void boxArtFetchCompleted(NvComputer* computer, NvApp app, QUrl image);

private:
    BoxArtManager* m_BoxArtManager;
    NvComputer* m_Computer;
    NvApp m_App;
    // Keeps the host record from being freed while the download runs.
    HostRecordLease m_Lease;
};
