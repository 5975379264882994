/* POSIX side of the core's socket functions. */
#include "platformsockets.h"

#include "zrlog.h"

#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

/* POSIX sockets need no library start-up, so this always succeeds and the matching stop has
   nothing to undo. */
int startSocketLibrary(void)
{
    /* POSIX sockets need no library start-up. */
    return 0;
}

void stopSocketLibrary(void) {}

SOCKET createSocket(int family, int type, int protocol)
{
    /* SOCK_CLOEXEC closes the descriptor across exec, which is how a child process is kept from
       inheriting the socket. */
    return socket(family, type | SOCK_CLOEXEC, protocol);
}

void disableConnectionResetReports(SOCKET s)
{
    /* An unconnected Linux UDP socket never reports an ICMP port-unreachable
       as a receive error (that takes IP_RECVERR), so there is nothing to
       switch off; recvUdpSocket still skips the error for connected
       sockets. */
    (void)s;
}

int sendSocket(SOCKET s, const void* data, int length)
{
    /* A negative length is refused here because the cast to size_t below would turn it into a huge
       count. */
    if (length < 0) {
        errno = EINVAL;
        return -1;
    }
    /* MSG_NOSIGNAL makes a send to a peer that has gone fail with EPIPE instead of raising
       SIGPIPE. */
    return (int)send(s, data, (size_t)length, MSG_NOSIGNAL);
}

int sendSocketTo(SOCKET s, const void* data, int length, const struct sockaddr* target, socklen_t targetLength)
{
    if (length < 0) {
        errno = EINVAL;
        return -1;
    }
    return (int)sendto(s, data, (size_t)length, MSG_NOSIGNAL, target, targetLength);
}

int recvSocket(SOCKET s, void* buffer, int length, bool waitAll)
{
    if (length < 0) {
        errno = EINVAL;
        return -1;
    }
    /* MSG_WAITALL applies only when waitAll is set; otherwise recv returns whatever has arrived. */
    return (int)recv(s, buffer, (size_t)length, waitAll ? MSG_WAITALL : 0);
}

void closeSocket(SOCKET s)
{
    /* close can overwrite errno, so the error the caller is about to read is saved and put back. */
    int savedError = errno;
    close(s);
    errno = savedError;
}

void shutdownTcpSocket(SOCKET s)
{
    shutdown(s, SHUT_RDWR);
}

int setSocketNonBlocking(SOCKET s, bool enabled)
{
    /* The flags are read, changed and written back so that every other file status flag keeps its
       value. */
    int flags = fcntl(s, F_GETFL, 0);
    if (flags < 0) {
        return errno;
    }
    flags = enabled ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(s, F_SETFL, flags) < 0 ? errno : 0;
}

int setRecvTimeout(SOCKET s, int timeoutMs)
{
    /* The milliseconds are split into a timeval: 2500 ms becomes 2 s and 500000 µs. */
    struct timeval timeout = {.tv_sec = timeoutMs / 1000, .tv_usec = (timeoutMs % 1000) * 1000};
    return zrSetSockOpt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) < 0 ? errno : 0;
}

int pollSockets(POLL_ENTRY* entries, int count, int timeoutMs)
{
    if (count < 0) {
        SetLastSocketError(EINVAL);
        return -1;
    }
    /* Every revents is zeroed first, so an error or a time-out leaves no stale bits. */
    for (int i = 0; i < count; i++) {
        entries[i].revents = 0;
    }

    /* The deadline is fixed once, so a restart after EINTR waits only for the time that is left. A
       negative timeoutMs passes through unchanged as an unlimited wait. */
    int64_t deadlineUs = timeoutMs >= 0 ? ZrGetMicroseconds() + (int64_t)timeoutMs * 1000 : 0;
    for (;;) {
        int remainingMs = timeoutMs;
        if (timeoutMs >= 0) {
            int64_t remainingUs = deadlineUs - ZrGetMicroseconds();
            /* The time left is rounded up to whole milliseconds. With 250 µs left, (250 + 999) /
               1000 gives 1 ms rather than 0. */
            remainingMs = remainingUs > 0 ? (int)((remainingUs + 999) / 1000) : 0;
        }
        int ready = poll(entries, (nfds_t)count, remainingMs);
        /* Only a signal interrupting the wait restarts it. Any other error comes back as a
           negative result with errno set. */
        if (ready >= 0 || errno != EINTR) {
            return ready;
        }
    }
}
