// Windows side: a GUI program started from a console gets no standard
// streams; for the command-line actions it attaches to the parent's console.
#include "platform/console.h"

#include <windows.h>

#include <cstdio>

namespace Platform {

namespace {

bool usable(DWORD which)
{
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The console's output device, or the null device when it cannot be opened.
void reopenOnConsole(FILE* stream)
{
    if (std::freopen("CONOUT$", "w", stream) != nullptr) {
        std::setvbuf(stream, nullptr, _IONBF, 0);
    }
    else {
        std::freopen("NUL", "w", stream);
    }
}

}  // namespace

StandardHandles captureStandardHandles()
{
    StandardHandles handles;
    handles.outputUsable = usable(STD_OUTPUT_HANDLE);
    handles.errorUsable = usable(STD_ERROR_HANDLE);
    return handles;
}

bool attachParentConsole(const StandardHandles& captured)
{
    const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    const ConsoleReopenPlan plan = consoleReopenPlan(captured, attached);
    if (plan.output) {
        reopenOnConsole(stdout);
    }
    if (plan.error) {
        reopenOnConsole(stderr);
    }
    return attached;
}

}  // namespace Platform
