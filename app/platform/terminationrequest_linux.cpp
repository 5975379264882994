// Linux: SIGTERM (and SIGINT for the command-line actions), turned into an
// event through a socket pair because a signal handler may only write a byte.
#include "platform/terminationrequest.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Platform {

namespace {

int g_requestSockets[2] = {-1, -1};
volatile sig_atomic_t g_eventLoopRunning = 0;
std::atomic<int> g_receivedSignal{0};

void onTerminationSignal(int signalNumber)
{
    if (!g_eventLoopRunning) {
        _exit(128 + signalNumber);
    }
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] ssize_t written = write(g_requestSockets[0], &byte, 1);
}

bool catchSignal(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    return sigaction(signalNumber, &action, nullptr) == 0;
}

}  // namespace

bool quitOnTerminationRequest(QCoreApplication* application, TerminationExit exit)
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_requestSockets) != 0) {
        return false;
    }
    auto* notifier = new QSocketNotifier(g_requestSockets[1], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [notifier, exit] {
        notifier->setEnabled(false);
        char byte = 0;
        [[maybe_unused]] ssize_t got = read(g_requestSockets[1], &byte, 1);
        g_receivedSignal = static_cast<unsigned char>(byte);
        if (exit == TerminationExit::SignalExitCode) {
            QCoreApplication::exit(128 + g_receivedSignal);
        }
        else {
            QCoreApplication::quit();
        }
    });

    // SIGINT stays with SDL for the window, where it ends a stream.
    return catchSignal(SIGTERM) && (exit != TerminationExit::SignalExitCode || catchSignal(SIGINT));
}

void eventLoopStarting()
{
    // A request from here on waits in the socket for the loop to read it.
    g_eventLoopRunning = 1;
}

int terminationSignal()
{
    return g_receivedSignal;
}

}  // namespace Platform
