/*
 * Only stores the launch arguments. A null preferences pointer is replaced at construction by
 * StreamingPreferences::get().
 */
#include "streaming/session.h"

#include "settings/streamingpreferences.h"

Session::Session(NvComputer* computer, NvApp app, StreamingPreferences* preferences,
                 QString displayId, std::optional<bool> virtualDisplayRequest)
    : m_Computer(computer), m_App(std::move(app)),
      m_Preferences(preferences != nullptr ? preferences : StreamingPreferences::get()),
      m_DisplayId(std::move(displayId)), m_VirtualDisplayRequest(virtualDisplayRequest)
{
}

Session::~Session() = default;
