// Turns the host text of a command line (a name, a uuid or an address) into
// an online host record: matches the known hosts, adds the text as a manual
// host when none matches, and keeps the host manager polling until a match
// is online or the launcher's time-out passes. Main thread only.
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
    // Each is emitted at most once, and never both.
    void computerFound(NvComputer* computer);
    void errorTimeout();

public slots:
    void onComputerUpdated(NvComputer* computer);
    void onTimeout();

private:
    bool matchesTarget(NvComputer* computer) const;
    NvComputer* findKnownComputer() const;

    ComputerManager* m_ComputerManager;
    QString m_ComputerName;
    QTimer* m_TimeoutTimer;
};
