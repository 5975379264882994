/*
 * Runs the worker of one tunnel on a thread owned by the tunnel. start moves a fresh worker onto
 * that thread, and the thread's started signal begins it. Every start and stop raises a generation
 * counter, and the relays capture the generation of their start. Signals of a stopped worker that
 * were still queued are therefore dropped. stop closes the sockets on the worker's thread, waits
 * for that thread to end, then deletes the worker.
 */
#include "bridging/usbforwarding/usbtunnel.h"

#include "bridging/usbforwarding/usbtunnelworker.h"

#include <QThread>

#include <algorithm>

namespace UsbForwarding {

namespace {

// The longest bus id the request line takes.
constexpr qsizetype kMaxBusIdBytes = 31;

// Every byte of a multibyte UTF-8 character fails each range, so only ASCII passes.
bool isBusIdByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.';
}

}  // namespace

bool TunnelConfig::isValid() const
{
    // A 32-byte bus id fails here before any byte is scanned.
    if (host.isEmpty() || port == 0 || token.isEmpty() || busId.isEmpty() || localPort == 0 ||
        busId.size() > kMaxBusIdBytes) {
        return false;
    }
    return std::all_of(busId.cbegin(), busId.cend(), isBusIdByte);
}

class TunnelPrivate
{
public:
    explicit TunnelPrivate(const TunnelConfig& config) : config(config) {}

    TunnelConfig config;
    QThread thread;
    TunnelWorker* worker = nullptr;
    // Raised by each start and stop; a relay acts only while it still matches the value it
    // captured.
    quint64 generation = 0;
};

Tunnel::Tunnel(const TunnelConfig& config, QObject* parent)
    : QObject(parent), d(std::make_unique<TunnelPrivate>(config))
{
    d->thread.setObjectName(QStringLiteral("USB Tunnel"));
}

Tunnel::~Tunnel()
{
    stop();
}

bool Tunnel::start(QString* errorOut)
{
    QString problem;
    if (!d->config.isValid()) {
        problem = tr("The USB tunnel configuration is incomplete.");
    }
    else if (d->worker != nullptr) {
        problem = tr("The USB tunnel is already running.");
    }
    else if (d->config.pinnedCertificate.isNull()) {
        problem = tr("Pair with this host before forwarding USB devices.");
    }
    if (!problem.isEmpty()) {
        if (errorOut != nullptr) {
            *errorOut = problem;
        }
        return false;
    }

    // Created without a parent, as moveToThread refuses an object that has one; stop deletes it.
    auto* worker = new TunnelWorker(d->config);
    d->worker = worker;
    const quint64 generation = ++d->generation;
    // Moved before the thread starts, so its start slot runs on the tunnel thread.
    worker->moveToThread(&d->thread);
    connect(&d->thread, &QThread::started, worker, &TunnelWorker::start);
    connect(worker, &TunnelWorker::forwarding, this, [this, generation] {
        if (d->worker != nullptr && d->generation == generation) {
            emit forwarding();
        }
    });
    connect(worker, &TunnelWorker::finished, this, [this, generation](const QString& message) {
        if (d->worker != nullptr && d->generation == generation) {
            // Stopped before the signal, so a listener of finished already sees the tunnel
            // stopped.
            stop();
            emit finished(message);
        }
    });
    d->thread.start(QThread::InheritPriority);
    return true;
}

void Tunnel::stop()
{
    if (d->worker == nullptr) {
        return;
    }
    TunnelWorker* worker = d->worker;
    d->worker = nullptr;
    ++d->generation;
    // Disconnected first, so nothing the worker emits from now on reaches this object.
    disconnect(worker, nullptr, this, nullptr);
    if (d->thread.isRunning()) {
        // Closes the sockets on their own thread and blocks until that is done. On the tunnel
        // thread itself this would wait forever.
        QMetaObject::invokeMethod(worker, &TunnelWorker::closeSockets,
                                  Qt::BlockingQueuedConnection);
    }
    else {
        // The thread is not running, so the call is made directly.
        worker->closeSockets();
    }
    d->thread.quit();
    d->thread.wait();
    // The thread has ended after wait, so the worker is deleted here directly.
    delete worker;
}

}  // namespace UsbForwarding
