// A handler built and destroyed around a live stream, under AddressSanitizer
// and LeakSanitizer: what it sent arrives, and afterwards the device-filter
// hints are as they were and SDL's controller subsystems are released.
#include "streaming/input/input.h"

#include "streamstandin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Returns "<unset>" for a missing hint, so an unset hint is told apart from an empty one.
std::string hint(const char* name)
{
    const char* value = SDL_GetHint(name);
    return value != nullptr ? value : "<unset>";
}

TEST(InputHandlerAroundStream, LeavesHintsAndSubsystemsAsTheyWere)
{
    setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
    setenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES", "0x045e/0x028e", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Both hints are set before the handler exists, so the checks after it is gone can see whether
    // they come back.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES, "0x054c/0x05c4");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x1234/0x5678");
    {
        StreamStandIn standIn{StandInOptions{}};
        ASSERT_TRUE(standIn.hostStarted());
        ASSERT_EQ(standIn.connect(), 0);

        auto handler = std::make_unique<StreamInputHandler>(StreamingPreferences::get(), 1280, 720, false);
        handler->setWindow(standIn.window());
        // While the handler lives, the environment's list comes first, joined to the existing hint
        // by a comma.
        EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES), "0x045e/0x028e,0x054c/0x05c4");

        SDL_KeyboardEvent key{};
        key.type = SDL_KEYDOWN;
        key.state = SDL_PRESSED;
        key.keysym.scancode = SDL_SCANCODE_G;
        key.keysym.sym = SDLK_g;
        handler->handleKeyEvent(key);
        // With a live stream the raise goes through, so no key stays held, and the host must log
        // the matching key-up.
        handler->raiseAllKeys(true);
        EXPECT_EQ(handler->heldKeyCount(), 0);
        EXPECT_FALSE(standIn.host().waitForLine({"\"kind\": \"key_up\"", "32839"}).empty());

        handler.reset();
        standIn.disconnect();
    }
    // Once the handler and the stream are gone, both hints read as before, and the joystick and
    // game controller subsystems are no longer initialised.
    EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES), "0x054c/0x05c4");
    EXPECT_EQ(hint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT), "0x1234/0x5678");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0u);
    SDL_Quit();
    unsetenv("STREAM_GAMECONTROLLER_IGNORE_DEVICES");
}

} // namespace
