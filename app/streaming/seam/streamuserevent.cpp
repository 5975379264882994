/*
 * Wraps SDL_PushEvent, which returns 1 when the event is queued, and logs the event type on any
 * other result. postStreamUserEvent fills an SDL_USEREVENT and goes through it.
 */
#include "streaming/seam/streamuserevent.h"

bool pushStreamEvent(SDL_Event& event)
{
    if (SDL_PushEvent(&event) != 1) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to queue SDL event (type=0x%x): %s",
                     event.type, SDL_GetError());
        return false;
    }
    return true;
}

bool postStreamUserEvent(StreamUserEvent code, void* data1, void* data2)
{
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = static_cast<Sint32>(code);
    event.user.data1 = data1;
    event.user.data2 = data2;
    return pushStreamEvent(event);
}
