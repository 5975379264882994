// Linux: SIGTERM and SIGINT, turned into an event through a socket pair
// because a signal handler may only write a byte.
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
std::atomic<int> g_streamEndSignal{0};
std::function<void(StreamEndRequest)> g_streamEndListener;
// The stream loop took the request whose byte is still to be read.
std::atomic<bool> g_takenByStream{false};
TerminationExit g_exit = TerminationExit::Quit;
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void onTerminationSignal(int signalNumber)
{
    if (!g_eventLoopRunning) {
        _exit(128 + signalNumber);
    }
    g_receivedSignal = signalNumber;
    g_streamEndSignal = signalNumber;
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

StreamEndRequest streamEndRequest(int signalNumber)
{
    return {signalNumber, signalNumber != 0 && (g_exit == TerminationExit::SignalExitCode ||
                                                signalNumber != SIGINT)};
}

}  // namespace

bool catchTerminationRequests()
{
    // SDL takes both signals for itself when it finds them unhandled at its
    // start, and would swallow them.
    const bool terminationCaught = catchSignal(SIGTERM);
    return catchSignal(SIGINT) && terminationCaught;
}

bool quitOnTerminationRequest(QCoreApplication* application, TerminationExit exit)
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_requestSockets) != 0) {
        return false;
    }
    g_exit = exit;
    auto* notifier = new QSocketNotifier(g_requestSockets[1], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, application, [notifier, exit] {
        char byte = 0;
        [[maybe_unused]] ssize_t got = read(g_requestSockets[1], &byte, 1);
        const int signalNumber = static_cast<unsigned char>(byte);
        if (g_takenByStream.exchange(false)) {
            // The stream loop took this request and answered it.
            return;
        }
        // Taken here, so that a later stream does not take it again.
        g_streamEndSignal = 0;
        if (g_streamEndListener) {
            // A copy: the listener may end the stream, which removes it.
            const auto listener = g_streamEndListener;
            listener(streamEndRequest(signalNumber));
            return;
        }
        if (exit == TerminationExit::Quit && signalNumber == SIGINT) {
            // Without a stream, an interruption of the window means nothing.
            return;
        }
        notifier->setEnabled(false);
        if (exit == TerminationExit::SignalExitCode) {
            QCoreApplication::exit(128 + signalNumber);
        }
        else {
            QCoreApplication::quit();
        }
    });
    return true;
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

void setStreamEndListener(std::function<void(StreamEndRequest)> listener)
{
    g_streamEndListener = std::move(listener);
}

StreamEndRequest takeStreamEndRequest()
{
    const int signalNumber = g_streamEndSignal.exchange(0);
    if (signalNumber != 0) {
        g_takenByStream = true;
    }
    return streamEndRequest(signalNumber);
}

}  // namespace Platform
