// The stream's rich presence: published when the stream window opens, kept
// over reconnects, its library's callbacks run from the loop (when it waits
// without an event and on the user's input), cleared when the loop ends.
// Main thread only.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <QString>

class StreamingPreferences;

class SessionPresence : public SessionFeature
{
public:
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        QString appName;
    };

    explicit SessionPresence(Context context);

    const char* featureName() const override { return "presence"; }
    void onLoopStarting() override;
    void onIdle() override { runCallbacks(); }
    void onLoopEnded() override;
    void releaseHeld() override { onLoopEnded(); }

    // Lets the presence library handle what it received; nothing while no
    // presence is published.
    void runCallbacks();

private:
    Context m_Context;
    bool m_Active = false;
};
