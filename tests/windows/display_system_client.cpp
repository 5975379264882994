// The stream window's display facts on Windows, run under wine.
//   display_system_client brightness  prints "OUTPUTS <count>", then
//       "CHOSEN none" or "CHOSEN <hdr yes|no> <sdr white nits>"
//   display_system_client monitor     prints "MONITOR found|missing"
// The program has no SDL: its log lines go to standard error.
#include "streaming/display/displaysystem.h"

// No SDL_main here: the program has its own main.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

extern "C" {

void SDLCALL SDL_LogWarn(int, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void SDLCALL SDL_LogInfo(int category, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::vfprintf(stderr, fmt, args);
    va_end(args);
    std::fputc('\n', stderr);
}

int SDLCALL SDL_strcasecmp(const char* first, const char* second)
{
    return _stricmp(first, second);
}
}

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "brightness") == 0) {
        std::vector<DisplayOutputDescription> outputs;
        const bool listed = DisplaySystem::listOutputs(outputs);
        std::printf("OUTPUTS %s %zu\n", listed ? "listed" : "failed", outputs.size());
        const int chosen = chooseBrightnessOutput(outputs, std::string());
        if (chosen < 0) {
            std::printf("CHOSEN none\n");
            return 0;
        }
        const float sdrWhite = DisplaySystem::sdrWhiteLevel(outputs[chosen].deviceName, true);
        std::printf("CHOSEN %s %.1f\n", outputs[chosen].hdr ? "yes" : "no", sdrWhite);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "monitor") == 0) {
        const bool found = DisplaySystem::monitorNearestRect(0, 0, 16, 16) != nullptr;
        std::printf("MONITOR %s\n", found ? "found" : "missing");
        return 0;
    }
    std::fprintf(stderr, "usage: display_system_client brightness|monitor\n");
    return 2;
}
