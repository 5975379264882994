// The process's standard streams and the parent's console.
#pragma once

namespace Platform {

struct StandardHandles
{
    bool outputUsable = false;
    bool errorUsable = false;
};

// Records which standard streams the process received. A stream that was
// closed is reopened on the null device afterwards, so that files opened later
// cannot take over its descriptor and receive stray output.
StandardHandles captureStandardHandles();

// Attaches to the parent process's console when the platform starts GUI
// programs without one. Returns true when a console was attached.
bool attachParentConsole(const StandardHandles& captured);

// Which streams go to a console once it is attached: those the process
// received without a usable handle. A stream redirected to a file or pipe
// keeps its target.
struct ConsoleReopenPlan
{
    bool output = false;
    bool error = false;
};

ConsoleReopenPlan consoleReopenPlan(const StandardHandles& captured, bool consoleAttached);

}  // namespace Platform
