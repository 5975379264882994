// Loading the system's graphics driver before the window needs it.
#pragma once

namespace Platform {

// Loads the OpenGL driver that the window will draw with, on the calling
// thread, and keeps its libraries loaded. The window's own first use then
// finds them in place instead of loading and relocating them on the main
// thread (with Mesa about 30 ms, most of it its LLVM library). Safe to run
// while the main thread starts the window: it opens a display of its own,
// not bound to any window system, and closes it again. Returns whether a
// driver was loaded; false where EGL or a driver for it is missing.
bool warmUpGraphicsDriver();

}  // namespace Platform
