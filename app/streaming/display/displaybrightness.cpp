/*
 * Qt-side front of the display system. It converts the display name to std::string, picks an
 * output with chooseBrightnessOutput, and copies that output's luminances and SDR white level into
 * Facts. It logs the result, or logs that nothing was available.
 */
#include "streaming/display/displaybrightness.h"

#include "streaming/display/displaysystem.h"

#include <SDL.h>

namespace DisplayBrightness {

float sdrWhiteLevel(const QString& displayName, bool logFailures)
{
    // Checked here so that an empty name never reaches a system query.
    if (displayName.isEmpty()) {
        return 0;
    }
    return DisplaySystem::sdrWhiteLevel(displayName.toStdString(), logFailures);
}

Facts query(const QString& displayName)
{
    Facts facts;
    std::vector<DisplayOutputDescription> outputs;
    if (!DisplaySystem::listOutputs(outputs)) {
        return facts;
    }
    const int chosen = chooseBrightnessOutput(outputs, displayName.toStdString());
    // -1 comes only from an empty output list, which is what listOutputs always gives where the
    // system describes no outputs.
    if (chosen < 0) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "No display brightness information available");
        return facts;
    }
    const DisplayOutputDescription& output = outputs[chosen];
    facts.max = output.maxLuminance;
    facts.min = output.minLuminance;
    facts.maxFull = output.maxFullFrameLuminance;
    // Asked for the chosen output's own device name, so a fallback output reports its own white
    // level rather than the requested display's.
    facts.sdrWhite = DisplaySystem::sdrWhiteLevel(output.deviceName, true);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "Client display brightness (%s): max=%.1f nits, min=%.4f nits, maxFull=%.1f nits, "
                "SDR white=%.1f nits (HDR: %s)",
                output.deviceName.c_str(), facts.max, facts.min, facts.maxFull, facts.sdrWhite,
                output.hdr ? "yes" : "no");
    return facts;
}

}  // namespace DisplayBrightness
