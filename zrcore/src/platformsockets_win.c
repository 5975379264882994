/* Windows Sockets side of the core's socket functions. */
#include "platformsockets.h"

#include "zrlog.h"

#include <mswsock.h>

int startSocketLibrary(void)
{
    WSADATA data;
    /* This requests Windows Sockets 2.0. WSAStartup returns its error directly rather than through
       the last socket error. */
    return WSAStartup(MAKEWORD(2, 0), &data);
}

void stopSocketLibrary(void)
{
    /* WSACleanup is counted per successful WSAStartup, so each successful start needs one stop. */
    WSACleanup();
}

SOCKET createSocket(int family, int type, int protocol)
{
    /* Sockets of Windows Sockets 2 are not inherited by child processes. */
    return WSASocketW(family, type, protocol, NULL, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

void disableConnectionResetReports(SOCKET s)
{
    /* FALSE turns the reports off. A failure is only logged, and the socket stays usable, with
       such reports then surfacing as SOCKERR_PORT_UNREACHABLE. */
    BOOL reportReset = FALSE;
    DWORD bytes = 0;
    if (WSAIoctl(s, SIO_UDP_CONNRESET, &reportReset, sizeof(reportReset), NULL, 0, &bytes, NULL, NULL) ==
        SOCKET_ERROR) {
        Zr_Log("WSAIoctl(SIO_UDP_CONNRESET) failed: %d\n", LastSocketError());
    }
}

int sendSocket(SOCKET s, const void* data, int length)
{
    /* Windows Sockets raises no signal for a peer that has gone. */
    return send(s, (const char*)data, length, 0);
}

int sendSocketTo(SOCKET s, const void* data, int length, const struct sockaddr* target, socklen_t targetLength)
{
    return sendto(s, (const char*)data, length, 0, target, targetLength);
}

int recvSocket(SOCKET s, void* buffer, int length, bool waitAll)
{
    /* MSG_WAITALL applies only when waitAll is set. */
    return recv(s, (char*)buffer, length, waitAll ? MSG_WAITALL : 0);
}

void closeSocket(SOCKET s)
{
    /* closesocket may set a new last error, so the caller's error is saved and restored around it. */
    int savedError = WSAGetLastError();
    closesocket(s);
    WSASetLastError(savedError);
}

void shutdownTcpSocket(SOCKET s)
{
    shutdown(s, SD_BOTH);
}

int setSocketNonBlocking(SOCKET s, bool enabled)
{
    /* For FIONBIO, a non-zero value switches the socket to non-blocking and zero switches it back. */
    u_long nonBlocking = enabled ? 1 : 0;
    return ioctlsocket(s, FIONBIO, &nonBlocking) == SOCKET_ERROR ? WSAGetLastError() : 0;
}

int setRecvTimeout(SOCKET s, int timeoutMs)
{
    /* On Windows, SO_RCVTIMEO takes a DWORD count of milliseconds, not the timeval used on POSIX. */
    DWORD timeout = (DWORD)timeoutMs;
    return zrSetSockOpt(s, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout)) == SOCKET_ERROR ? WSAGetLastError() : 0;
}

/* select rather than WSAPoll, whose reports of a failed connect are
   unreliable on older systems. */
int pollSockets(POLL_ENTRY* entries, int count, int timeoutMs)
{
    /* Read, write and exception sets are built from the entries' requested bits; select's answer
       is then mapped back onto each entry's revents. */
    fd_set readSet, writeSet, exceptSet;
    FD_ZERO(&readSet);
    FD_ZERO(&writeSet);
    FD_ZERO(&exceptSet);
    if (count < 0) {
        WSASetLastError(WSAEINVAL);
        return -1;
    }
    for (int i = 0; i < count; i++) {
        entries[i].revents = 0;
        /* FD_SET merges duplicates and ignores sockets beyond the 64th. */
        if (entries[i].events & (POLLRDNORM | POLLRDBAND)) {
            FD_SET(entries[i].fd, &readSet);
        }
        /* Asking for writability also watches the exception set, since select reports a failed
           non-blocking connect there. That report comes back as POLLERR for pendingConnectResult
           to read. */
        if (entries[i].events & POLLWRNORM) {
            FD_SET(entries[i].fd, &writeSet);
            FD_SET(entries[i].fd, &exceptSet);
        }
    }

    struct timeval timeout;
    /* The milliseconds are split into a timeval, for example 1500 ms into 1 s and 500000 µs. A
       negative timeoutMs passes NULL, which waits without limit. */
    timeout.tv_sec = timeoutMs / 1000;
    timeout.tv_usec = (timeoutMs % 1000) * 1000;
    /* Windows ignores select's first argument, so it is passed as 0. */
    int ready = select(0, &readSet, &writeSet, &exceptSet, timeoutMs >= 0 ? &timeout : NULL);
    /* Zero means a time-out and SOCKET_ERROR a failure, with the error left in WSAGetLastError. In
       both cases every revents stays zero. */
    if (ready <= 0) {
        return ready;
    }
    /* Entries that share a socket all receive the same bits, since the sets hold each socket only
       once. */
    for (int i = 0; i < count; i++) {
        if (FD_ISSET(entries[i].fd, &readSet)) {
            entries[i].revents |= POLLRDNORM;
        }
        if (FD_ISSET(entries[i].fd, &writeSet)) {
            entries[i].revents |= POLLWRNORM;
        }
        if (FD_ISSET(entries[i].fd, &exceptSet)) {
            entries[i].revents |= POLLERR;
        }
    }
    return ready;
}
