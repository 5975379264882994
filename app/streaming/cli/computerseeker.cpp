#include "streaming/cli/computerseeker.h"

#include "hostcomm/nvcomputer.h"
#include "hostmgmt/computermanager.h"

#include <QReadLocker>
#include <QTimer>

ComputerSeeker::ComputerSeeker(ComputerManager* manager, QString target, QObject* parent)
    : QObject(parent), m_ComputerManager(manager), m_ComputerName(std::move(target)),
      m_TimeoutTimer(new QTimer(this))
{
    // A known host may be asleep: wake it now so that it can come online
    // before the time-out. A manager that may not wake hosts (no wake
    // service) sends nothing.
    if (NvComputer* known = findKnownComputer()) {
        if (m_ComputerManager->environment().wakeHost) {
            known->sendWakeOnLan();
        }
    }
    m_TimeoutTimer->setSingleShot(true);
    connect(m_TimeoutTimer, &QTimer::timeout, this, &ComputerSeeker::onTimeout);
    connect(m_ComputerManager, &ComputerManager::computerStateChanged, this,
            &ComputerSeeker::onComputerUpdated);
    connect(m_ComputerManager, &ComputerManager::computerAddRefused, this,
            &ComputerSeeker::onAddRefused);
}

void ComputerSeeker::start(int timeoutMs)
{
    m_TimeoutTimer->start(timeoutMs);
    if (findKnownComputer() == nullptr) {
        m_ComputerManager->addNewHostManually(m_ComputerName);
    }
    m_ComputerManager->startPolling();
}

void ComputerSeeker::onComputerUpdated(NvComputer* computer)
{
    // An inactive timer means the search has already ended one way or the other.
    if (!m_TimeoutTimer->isActive() || !matchesTarget(computer)) {
        return;
    }
    {
        QReadLocker locker(&computer->lock);
        if (computer->state != NvComputer::HostState::Online) {
            return;
        }
    }
    stop();
    emit computerFound(computer);
}

void ComputerSeeker::onTimeout()
{
    stop();
    if (!m_UnresolvedReason.isEmpty()) {
        emit errorRefused(m_UnresolvedReason);
        return;
    }
    emit errorTimeout();
}

void ComputerSeeker::onAddRefused(const QString& address, const QString& reason,
                                  bool nameUnresolved)
{
    const std::optional<NvEndpoint> target = ComputerManager::parseManualAddress(m_ComputerName);
    if (!m_TimeoutTimer->isActive() || !target || target->toString() != address) {
        return;
    }
    if (nameUnresolved && m_ComputerManager->environment().createDiscovery) {
        m_UnresolvedReason = reason;
        return;
    }
    stop();
    emit errorRefused(reason);
}

void ComputerSeeker::stop()
{
    m_TimeoutTimer->stop();
    m_ComputerManager->stopPollingAsync();
}

bool ComputerSeeker::matchesTarget(NvComputer* computer) const
{
    const QString target = m_ComputerName.toLower();
    {
        QReadLocker locker(&computer->lock);
        if (target == computer->name.toLower() || target == computer->uuid.toLower()) {
            return true;
        }
    }
    // Taken after the lock above is released: distinctAddresses locks the
    // record itself, and a second read lock requested while a polling thread
    // waits for the write lock would never be granted.
    const QList<NvEndpoint> addresses = computer->distinctAddresses();
    for (const NvEndpoint& address : addresses) {
        if (target == address.host.toLower() || target == address.toString().toLower()) {
            return true;
        }
    }
    return false;
}

NvComputer* ComputerSeeker::findKnownComputer() const
{
    const QList<NvComputer*> computers = m_ComputerManager->computerList();
    for (NvComputer* computer : computers) {
        if (matchesTarget(computer)) {
            return computer;
        }
    }
    return nullptr;
}
