// Linux side: a program inherits its parent's terminal and standard streams,
// so there is no console to attach; only closed streams need care.
#include "platform/console.h"

#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace Platform {

namespace {

bool isOpen(int fd)
{
    return fcntl(fd, F_GETFD) != -1;
}

void plugWithNullDevice(int fd)
{
    int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nullFd < 0) {
        return;
    }
    if (nullFd != fd) {
        dup2(nullFd, fd);  // dup2 clears close-on-exec on the copy
        close(nullFd);
    }
    else {
        fcntl(fd, F_SETFD, 0);
    }
}

}  // namespace

StandardHandles captureStandardHandles()
{
    StandardHandles handles;
    handles.outputUsable = isOpen(STDOUT_FILENO);
    handles.errorUsable = isOpen(STDERR_FILENO);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (!isOpen(fd)) {
            plugWithNullDevice(fd);
        }
    }
    return handles;
}

bool attachParentConsole(const StandardHandles&)
{
    return false;
}

}  // namespace Platform
