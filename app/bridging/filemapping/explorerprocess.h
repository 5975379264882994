// Starting Windows Explorer, kept free of Qt so that the Windows side is
// plain Win32. Elsewhere there is no Explorer: callers ask first and use the
// desktop's own opener and words instead.
#pragma once

#include <string>

namespace FileMapping {

// Whether this platform's file manager is Explorer.
bool explorerAvailable();

// Starts explorer.exe detached with arguments passed verbatim (not quoted
// again). False when it did not start.
bool startExplorerProcess(const std::wstring& arguments);

}  // namespace FileMapping
