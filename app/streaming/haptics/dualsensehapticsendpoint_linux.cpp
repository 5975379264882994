// The controller's four-channel audio endpoint is a Windows audio device; no
// other system offers one, so the search finds nothing.
#include "streaming/haptics/dualsensehapticsendpoint.h"

namespace {

class NoHapticsAudio : public DualSenseHapticsAudio
{
public:
    bool enterThread() override { return true; }
    void leaveThread() override {}
    std::unique_ptr<DualSenseHapticsEndpoint> open() override { return nullptr; }
    bool isPresent() override { return false; }
};

}  // namespace

std::unique_ptr<DualSenseHapticsAudio> createSystemHapticsAudio()
{
    return std::make_unique<NoHapticsAudio>();
}
