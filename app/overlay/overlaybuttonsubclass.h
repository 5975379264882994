// The floating menu button's watch on its own native window (Windows only;
// elsewhere nothing can be installed): messages that mean the button has Qt
// events waiting wake its owner, so that the session loop processes them
// without polling Qt all the time. No Qt here.
#pragma once

#include <cstdint>

using OverlayButtonWake = void (*)(void* owner);

// The button's record; the subclass keeps a pointer to it while installed.
struct OverlayButtonSubclass
{
    void* owner = nullptr;
    OverlayButtonWake wake = nullptr;
    uintptr_t window = 0;  // the native handle it is installed on, 0 for none
};

// "CVOB", most significant byte first.
constexpr uintptr_t kOverlayButtonSubclassId = 0x43564F42;

// Whether a window message means Qt has something for the button: painting,
// showing and moving, mouse, touch, gesture and pointer input, capture and
// hover changes, and a new DPI.
constexpr bool overlayButtonMessageWakes(unsigned int message)
{
    return message == 0x000F || message == 0x0018 || message == 0x0047 || message == 0x00A0 ||
           message == 0x0119 || message == 0x011A || (message >= 0x0200 && message <= 0x020E) ||
           message == 0x0215 || message == 0x0240 || (message >= 0x0241 && message <= 0x0253) ||
           (message >= 0x02A0 && message <= 0x02A3) || message == 0x02E0;
}

// Installs the subclass on window and records it in subclass->window; false
// when the subclassing functions are missing or the installation failed.
bool installOverlayButtonSubclass(OverlayButtonSubclass* subclass, uintptr_t window);
// Removes it from the recorded window, if any, and clears the record.
void removeOverlayButtonSubclass(OverlayButtonSubclass* subclass);
