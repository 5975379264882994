// Starting Windows Explorer, kept free of Qt so that the Windows side is
// plain Win32. Elsewhere there is no Explorer and the start fails, which
// callers treat as they treat a failed start on Windows.
#pragma once

#include <string>

namespace FileMapping {

// Starts explorer.exe detached with arguments passed verbatim (not quoted
// again). False when it did not start.
bool startExplorerProcess(const std::wstring& arguments);

}  // namespace FileMapping
