// Touch devices for tests: neither Xvfb nor SDL 2 can create one, so the
// handler's touch queries are answered from this table while it is
// installed. apply() keeps a device's fingers as SDL would have them when
// the event is handled (a lifted finger is already gone).
#pragma once

#include "streaming/input/touchsupport.h"

#include <SDL.h>

#include <string>
#include <vector>

class FakeTouchDevices
{
public:
    FakeTouchDevices()
    {
        // Installs the static query table and points it at this instance; with two instances
        // alive, the newer one answers and destroying either clears the queries. Copying is
        // deleted because s_Current holds this address.
        setTouchDeviceQueries(&kQueries);
        s_Current = this;
    }
    ~FakeTouchDevices()
    {
        setTouchDeviceQueries(nullptr);
        s_Current = nullptr;
    }
    FakeTouchDevices(const FakeTouchDevices&) = delete;
    FakeTouchDevices& operator=(const FakeTouchDevices&) = delete;

    // name empty: a device without a name.
    void add(SDL_TouchID id, SDL_TouchDeviceType type, const std::string& name = {})
    {
        // Duplicate ids are not rejected; find returns the first device with the id.
        m_Devices.push_back({id, type, name, {}});
    }

    void apply(const SDL_TouchFingerEvent& event)
    {
        // Events for a device that was never added are ignored.
        Device* device = find(event.touchId);
        if (device == nullptr) {
            return;
        }
        std::vector<SDL_Finger>& fingers = device->fingers;
        for (auto it = fingers.begin(); it != fingers.end(); ++it) {
            if (it->id == event.fingerId) {
                if (event.type == SDL_FINGERUP) {
                    // Returns right after erasing, since the iterator is then invalid.
                    fingers.erase(it);
                }
                else {
                    *it = {event.fingerId, event.x, event.y, event.pressure};
                }
                return;
            }
        }
        // Only a finger-down adds a finger; motion or a lift for a finger not held is ignored.
        if (event.type == SDL_FINGERDOWN) {
            fingers.push_back({event.fingerId, event.x, event.y, event.pressure});
        }
    }

private:
    struct Device {
        SDL_TouchID id;
        SDL_TouchDeviceType type;
        std::string name;
        std::vector<SDL_Finger> fingers;
    };

    Device* find(SDL_TouchID id)
    {
        for (Device& device : m_Devices) {
            if (device.id == id) {
                return &device;
            }
        }
        return nullptr;
    }

    // These forward to s_Current without a check, so they must be called only while an instance is
    // installed.
    static int numDevices() { return int(s_Current->m_Devices.size()); }
    static SDL_TouchID device(int index)
    {
        // Out-of-range indexes give id 0; name also gives null for a device added with an empty
        // name.
        return index >= 0 && index < numDevices() ? s_Current->m_Devices[index].id : 0;
    }
    static const char* name(int index)
    {
        if (index < 0 || index >= numDevices() || s_Current->m_Devices[index].name.empty()) {
            return nullptr;
        }
        return s_Current->m_Devices[index].name.c_str();
    }
    static SDL_TouchDeviceType type(SDL_TouchID id)
    {
        Device* device = s_Current->find(id);
        // Unknown ids answer SDL_TOUCH_DEVICE_INVALID here, no fingers in numFingers and null from
        // finger.
        return device != nullptr ? device->type : SDL_TOUCH_DEVICE_INVALID;
    }
    static int numFingers(SDL_TouchID id)
    {
        Device* device = s_Current->find(id);
        return device != nullptr ? int(device->fingers.size()) : 0;
    }
    static SDL_Finger* finger(SDL_TouchID id, int index)
    {
        Device* device = s_Current->find(id);
        if (device == nullptr || index < 0 || index >= int(device->fingers.size())) {
            return nullptr;
        }
        // Points into the vector, so a later apply that adds or removes a finger can invalidate
        // it.
        return &device->fingers[index];
    }

    // Aggregate initialisation is positional, so this order must match the member order of
    // TouchDeviceQueries.
    static constexpr TouchDeviceQueries kQueries = {numDevices, device, name, type, numFingers, finger};
    static inline FakeTouchDevices* s_Current = nullptr;

    std::vector<Device> m_Devices;
};
