// Turns the host text of a command line (a name, a uuid or an address) into
// an online host record: matches the known hosts, adds the text as a manual
// host when none matches, and keeps the host manager polling until a match
// is online, the added address refused the connection (nothing listens
// there, so waiting cannot help), or the launcher's time-out passes. A known
// host that refuses is waited for: it may be starting after a wake-up. So is
// a name the resolver does not know while local discovery runs, which may
// still find a host of that name; the time-out then names the resolver's
// reason.
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

class ComputerManager;
class NvComputer;
class QTimer;

class ComputerSeeker : public QObject
{
    Q_OBJECT

public:
    ComputerSeeker(ComputerManager* manager, QString target, QObject* parent = nullptr);

    void start(int timeoutMs);

signals:
    // At most one of them is emitted, once.
    void computerFound(NvComputer* computer);
    void errorTimeout();
    void errorRefused(QString reason);

public slots:
    void onComputerUpdated(NvComputer* computer);
    void onTimeout();
    void onAddRefused(const QString& address, const QString& reason, bool nameUnresolved);

private:
    void stop();

    bool matchesTarget(NvComputer* computer) const;
    NvComputer* findKnownComputer() const;

    ComputerManager* m_ComputerManager;
    QString m_ComputerName;
    QTimer* m_TimeoutTimer;
    QString m_UnresolvedReason;
};
