// The decisions about the system's display answers, shared by every
// platform (and free of Qt like the Windows side that uses them).
#include "streaming/display/displaysystem.h"

#include <SDL.h>

float sdrWhiteNitsFromLevel(unsigned long level, const char* displayName, bool logFailures)
{
    // The level counts thousandths of 80 nits: for example, 2500 gives 2500 * 80 / 1000 = 200
    // nits, and 1000 gives the 80-nit reference.
    const float nits = static_cast<float>(level) * 80.0f / 1000.0f;
    // 50 and 1000 themselves are kept. For example, a level of 500 gives 40 nits and is rejected
    // with 0.
    if (nits < 50.0f || nits > 1000.0f) {
        if (logFailures) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Ignoring out-of-range SDR white level for %s: %.1f nits", displayName,
                        nits);
        }
        return 0;
    }
    return nits;
}

int chooseBrightnessOutput(const std::vector<DisplayOutputDescription>& outputs,
                           const std::string& displayName)
{
    int named = -1;
    int firstHdr = -1;
    for (size_t i = 0; i < outputs.size(); i++) {
        // There is no break, so a later output with the same name replaces an earlier match, while
        // firstHdr keeps the first HDR output.
        if (!displayName.empty() &&
            SDL_strcasecmp(outputs[i].deviceName.c_str(), displayName.c_str()) == 0) {
            named = static_cast<int>(i);
        }
        if (firstHdr < 0 && outputs[i].hdr) {
            firstHdr = static_cast<int>(i);
        }
    }
    if (named >= 0) {
        return named;
    }
    if (firstHdr >= 0) {
        return firstHdr;
    }
    return outputs.empty() ? -1 : 0;
}
