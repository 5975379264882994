// An SDL virtual game controller for tests: SDL's standard button and axis
// order, the USB ids and name of the test's choice, and the feedback SDL
// hands to a pad (rumble, trigger rumble, LED, effects, player index)
// recorded as it arrives. Needs SDL's joystick subsystem up; every call on
// the thread that pumps SDL's events.
#pragma once

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class VirtualPad
{
public:
    struct Shape {
        int axes = SDL_CONTROLLER_AXIS_MAX;
        int buttons = SDL_CONTROLLER_BUTTON_MAX;
        int hats = 0;
        bool gameController = true; // false: a plain joystick SDL has no mapping for
        bool feedback = true;       // rumble, trigger rumble, LED and effects
    };

    // What the pad was last asked to do; the counts say how often.
    struct Feedback {
        int rumbles = 0;
        uint16_t lowFrequency = 0, highFrequency = 0;
        int triggerRumbles = 0;
        uint16_t leftTrigger = 0, rightTrigger = 0;
        int leds = 0;
        uint8_t red = 0, green = 0, blue = 0;
        std::vector<std::vector<uint8_t>> effects;
        int playerIndex = -1;
    };

    VirtualPad(Uint16 vendor, Uint16 product, const char* name) : VirtualPad(vendor, product, name, Shape{}) {}

    VirtualPad(Uint16 vendor, Uint16 product, const char* name, const Shape& shape)
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = shape.gameController ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
        desc.naxes = static_cast<Uint16>(shape.axes);
        desc.nbuttons = static_cast<Uint16>(shape.buttons);
        // SDL maps every standard button unless told which the pad has.
        if (shape.buttons < SDL_CONTROLLER_BUTTON_MAX) {
            desc.button_mask = (1u << shape.buttons) - 1;
        }
        desc.nhats = static_cast<Uint16>(shape.hats);
        desc.vendor_id = vendor;
        desc.product_id = product;
        desc.name = name;
        desc.userdata = this;
        desc.SetPlayerIndex = &VirtualPad::onPlayerIndex;
        if (shape.feedback) {
            desc.Rumble = &VirtualPad::onRumble;
            desc.RumbleTriggers = &VirtualPad::onRumbleTriggers;
            desc.SetLED = &VirtualPad::onLed;
            desc.SendEffect = &VirtualPad::onEffect;
        }
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        m_Joystick = SDL_JoystickOpen(index);
        EXPECT_NE(m_Joystick, nullptr) << SDL_GetError();
        m_InstanceId = SDL_JoystickInstanceID(m_Joystick);
    }

    ~VirtualPad() { detach(); }

    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Unplugs the pad now (SDL then reports its removal).
    void detach()
    {
        if (m_Joystick == nullptr) {
            return;
        }
        SDL_JoystickClose(m_Joystick);
        m_Joystick = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); i++) {
            if (SDL_JoystickGetDeviceInstanceID(i) == m_InstanceId) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        }
    }

    SDL_JoystickID instanceId() const { return m_InstanceId; }
    const Feedback& feedback() const { return m_Feedback; }

    void button(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_Joystick, button, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(m_Joystick, axis, value); }

private:
    static void SDLCALL onPlayerIndex(void* self, int index)
    {
        static_cast<VirtualPad*>(self)->m_Feedback.playerIndex = index;
    }
    static int SDLCALL onRumble(void* self, Uint16 low, Uint16 high)
    {
        Feedback& f = static_cast<VirtualPad*>(self)->m_Feedback;
        f.rumbles++;
        f.lowFrequency = low;
        f.highFrequency = high;
        return 0;
    }
    static int SDLCALL onRumbleTriggers(void* self, Uint16 left, Uint16 right)
    {
        Feedback& f = static_cast<VirtualPad*>(self)->m_Feedback;
        f.triggerRumbles++;
        f.leftTrigger = left;
        f.rightTrigger = right;
        return 0;
    }
    static int SDLCALL onLed(void* self, Uint8 red, Uint8 green, Uint8 blue)
    {
        Feedback& f = static_cast<VirtualPad*>(self)->m_Feedback;
        f.leds++;
        f.red = red;
        f.green = green;
        f.blue = blue;
        return 0;
    }
    static int SDLCALL onEffect(void* self, const void* data, int size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        static_cast<VirtualPad*>(self)->m_Feedback.effects.emplace_back(bytes, bytes + size);
        return 0;
    }

    SDL_Joystick* m_Joystick = nullptr;
    SDL_JoystickID m_InstanceId = -1;
    Feedback m_Feedback;
};
