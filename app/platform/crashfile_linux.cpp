// Linux side of the crash report's files: descriptors and plain system calls.
#include "platform/crashfile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace Platform {

CrashFile crashFileFromDescriptor(int descriptor)
{
    return descriptor >= 0 ? descriptor : kNoCrashFile;
}

CrashFile openCrashLog(const char* path)
{
    int fd = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    return fd >= 0 ? fd : kNoCrashFile;
}

CrashFile currentStandardError()
{
    // A standard error that was closed at start-up now points at the null
    // device, so writing there is harmless.
    return STDERR_FILENO;
}

CrashFile createDumpFile(const char* path, int* error, bool* exists)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    *error = fd >= 0 ? 0 : errno;
    *exists = fd < 0 && errno == EEXIST;
    return fd >= 0 ? fd : kNoCrashFile;
}

void writeCrashFile(CrashFile file, const char* text, std::size_t length)
{
    const int fd = static_cast<int>(file);
    while (length > 0) {
        ssize_t written = write(fd, text, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            break;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
    fsync(fd);
}

void closeCrashFile(CrashFile file)
{
    close(static_cast<int>(file));
}

void sendToDebugger(const char*)
{
    // A debugger on Linux sees the fault itself.
}

std::uint64_t currentUnixSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::uint64_t>(now.tv_sec);
}

}  // namespace Platform
