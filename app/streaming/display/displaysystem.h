// The system's display facts behind the stream window: monitor lookups and
// the brightness of the user's displays. One implementation per platform
// (displaysystem_win.cpp on Windows, displaysystem_linux.cpp elsewhere, where
// the system offers none of them). Free of Qt, so that the Windows side
// compiles against the real Windows headers alone.
#pragma once

#include <string>
#include <vector>

// One output as the graphics interface describes it.
struct DisplayOutputDescription
{
    std::string deviceName;  // UTF-8
    float maxLuminance = 0;  // nits
    float minLuminance = 0;
    float maxFullFrameLuminance = 0;
    bool hdr = false;
};

// Nits from the system's SDR white level, reported in thousandths of the
// 80-nit reference; 0 (logged when logFailures) outside 50..1000 nits.
float sdrWhiteNitsFromLevel(unsigned long level, const char* displayName, bool logFailures);

// The output to report for a display: the last one of that name (ignoring
// case), else the first HDR output, else the first; -1 when there is none.
int chooseBrightnessOutput(const std::vector<DisplayOutputDescription>& outputs,
                           const std::string& displayName);

// The frame around a window's client area, in physical pixels.
struct WindowFrameInsets
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

namespace DisplaySystem {

// Monitor handles for the monitor helpers (null when the system has no
// monitor interface): the one nearest to a native window, and the one
// nearest to a rectangle whose right and bottom are exclusive.
void* monitorFromWindow(void* nativeWindow);
void* monitorNearestRect(int x, int y, int width, int height);

// The SDR white level in nits of the display with that device name; 0 when
// the system does not report it.
float sdrWhiteLevel(const std::string& displayName, bool logFailures);

// Every output of every adapter in the system's order. False (logged) when
// the graphics interface cannot be reached; true with no outputs where the
// system describes none.
bool listOutputs(std::vector<DisplayOutputDescription>& outputs);

// The frame of a standard overlapped window (no menu, no extended style) at
// the native window's DPI (96 when it reports none). False where the system
// cannot tell or the window is null.
bool overlappedWindowFrame(void* nativeWindow, WindowFrameInsets& insets);

}  // namespace DisplaySystem
