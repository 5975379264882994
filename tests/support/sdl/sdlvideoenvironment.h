// SDL with its video subsystem for a whole test program: brought up on the X
// display before the first test and down after the last. A program installs
// it once, at namespace scope of its test file:
//
//     const auto* const kSdlVideo = SdlVideoEnvironment::install();
//
// with the further subsystems its tests need (SDL_INIT_TIMER,
// SDL_INIT_JOYSTICK, ...) as the argument. A program under a leak checker
// may keep SDL up at the end, so that the display drivers stay loaded and
// the report can name (and skip) their blocks.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

class SdlVideoEnvironment : public ::testing::Environment
{
public:
    enum class AtEnd { Quit, KeepLoaded };

    // Registers the environment with GoogleTest, which owns it.
    static const SdlVideoEnvironment* install(Uint32 moreSubsystems = 0, AtEnd atEnd = AtEnd::Quit)
    {
        auto* environment = new SdlVideoEnvironment(SDL_INIT_VIDEO | moreSubsystems, atEnd);
        ::testing::AddGlobalTestEnvironment(environment);
        return environment;
    }

    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr)
            << "needs an X display (CTest starts it through tests/support/with-display)";
        // X11, as CTest gives it, also from a Wayland session; SDL_VIDEODRIVER
        // in the environment still wins over this hint.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_Init(m_Subsystems), 0) << SDL_GetError();
        // SDL 2.26's x11 driver sometimes fails to start again after SDL_Quit
        // in the same process (more often under load), and SDL then quietly
        // falls back to its offscreen driver, whose windows no renderer
        // takes: hence once per program, and a wrong driver fails here.
        const char* wanted = std::getenv("SDL_VIDEODRIVER");
        const char* driver = SDL_GetCurrentVideoDriver();
        ASSERT_NE(driver, nullptr);
        ASSERT_STREQ(driver, wanted != nullptr ? wanted : "x11");
    }

    void TearDown() override
    {
        if (m_AtEnd == AtEnd::Quit) {
            SDL_Quit();
        }
    }

private:
    SdlVideoEnvironment(Uint32 subsystems, AtEnd atEnd) : m_Subsystems(subsystems), m_AtEnd(atEnd) {}

    const Uint32 m_Subsystems;
    const AtEnd m_AtEnd;
};
