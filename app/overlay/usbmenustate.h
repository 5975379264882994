// What the session tells the overlay menu about USB forwarding: its state and
// one row per local USB device.
#pragma once

#include <QString>

enum UsbMenuState {
    UMS_UNAVAILABLE = 0,
    UMS_SCANNING = 1,
    UMS_IDLE = 2,
    UMS_CONNECTING = 3,
    UMS_CONNECTED = 4,
    UMS_RELEASING = 5,
};

struct UsbDeviceRow
{
    QString busId;
    QString description;  // never empty: the session names unnamed devices
    QString vidPid;       // upper case, e.g. "046D:C52B"
    bool supported = false;
};
