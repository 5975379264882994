// Where the known hosts persist between runs: the "hosts" array of a settings
// store, with a "hostsbackup" array that stands only while a save is being
// written. The store also remembers every host as it stood when it was last
// saved, so that only a change of a stored field leads to a save, and writes
// on a thread of its own.
#pragma once

#include "hostcomm/nvcomputer.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QSettings;

class HostStore
{
public:
    // Calls its argument once for every known host, in ascending uuid order,
    // while no host can be added or removed.
    using KnownHosts = std::function<void(const std::function<void(NvComputer&)>& visit)>;

    // On the application's default settings store.
    HostStore();
    // On an INI file of its own.
    explicit HostStore(QString iniFile);
    ~HostStore();

    HostStore(const HostStore&) = delete;
    HostStore& operator=(const HostStore&) = delete;

    // The stored hosts, each also remembered as saved. A backup left by an
    // interrupted save wins over "hosts"; records without a uuid and repeats
    // of a uuid are dropped. A store that is damaged (it did not parse, holds
    // NUL bytes, its list was cut or a record cannot be used) is kept aside
    // first, the user is told where, and the first save after flushing
    // starts writes the repaired list.
    std::vector<std::unique_ptr<NvComputer>> load();

    // Starts the flush thread, which writes the hosts knownHosts visits
    // whenever a save was asked for.
    void startFlushing(KnownHosts knownHosts);
    // Ends the flush thread after a save still pending is written.
    void stopFlushing();
    // stopFlushing() on every store there is (main thread): the program
    // calls it once its background work is over and before it returns, so
    // that no command ends while a save is still being written.
    static void stopAllFlushing();

    // Whether the store's file can be written now.
    bool isWritable() const;
    // The store's file.
    QString location() const;

    // Asks for a save when a stored field of computer differs from the copy
    // taken at the last save (a host never saved always differs).
    void saveIfChanged(NvComputer* computer);
    // Asks the flush thread for one save.
    void scheduleSave();
    // Writes the list now, on the calling thread; false (and a log line)
    // when it could not be written.
    bool saveNow();
    // How many times the list has been written through this store.
    int savesWritten() const { return m_SavesWritten.load(); }

    // The fields that are stored: a change of any other (state, running game,
    // active address, versions ...) never causes a save.
    static bool persistedFieldsEqual(const NvComputer& a, const NvComputer& b);

private:
    std::unique_ptr<QSettings> openSettings() const;
    void runFlushLoop();
    void writeHostArray(QSettings& settings, const char* array, bool withApps);

    // Empty: the application's default settings store.
    const QString m_IniFile;
    KnownHosts m_KnownHosts;
    std::unique_ptr<QThread> m_FlushThread;
    // The loaded store was damaged: written again as soon as flushing starts.
    bool m_RepairPending = false;
    // Guards m_FlushPending and m_SavedHosts; taken before the owner's lock
    // of the host list, which comes before a record's lock.
    QMutex m_FlushMutex;
    QWaitCondition m_FlushCondition;
    bool m_FlushPending = false;
    // Every host as it stood when the last save began, by uuid.
    QHash<QString, NvComputer> m_SavedHosts;
    std::atomic<int> m_SavesWritten{0};
};
