// A decoder that answers the probe's questions with fixed values and counts
// how many of its kind are alive.
#pragma once

#include "streaming/video/decoder.h"

#include <atomic>

struct FakeAnswers {
    // Each answer defaults to false or zero, so a default FakeDecoder reports no hardware, no full
    // screen, a 0×0 maximum resolution and no HDR.
    bool hardware = false;
    bool fullScreen = false;
    QSize maxResolution{0, 0};
    bool hdr = false;
};

class FakeDecoder : public IVideoDecoder
{
public:
    // Every construction increments the live count and the destructor decrements it, so a count of
    // zero after a probe means every decoder it made was destroyed.
    explicit FakeDecoder(const FakeAnswers& answers) : m_Answers(answers) { alive()++; }
    ~FakeDecoder() override { alive()--; }

    static std::atomic<int>& alive()
    {
        // A single function-local counter shared by all FakeDecoder instances; it is atomic
        // because decoders are made on the probe's own thread.
        static std::atomic<int> count{0};
        return count;
    }

    // Always succeeds, so a probe receives the fixed answers without any real decoding.
    bool initialize(PDECODER_PARAMETERS) override { return true; }
    bool isHardwareAccelerated() override { return m_Answers.hardware; }
    bool isAlwaysFullScreen() override { return m_Answers.fullScreen; }
    bool isHdrSupported() override { return m_Answers.hdr; }
    int getDecoderCapabilities() override { return 0; }
    int getDecoderColorspace() override { return 0; }
    int getDecoderColorRange() override { return 0; }
    QSize getDecoderMaxResolution() override { return m_Answers.maxResolution; }
    int submitDecodeUnit(PDECODE_UNIT) override { return 0; }
    void setHdrMode(bool) override {}
    bool notifyWindowChanged(WindowStateChangeInfo*) override { return false; }
    void redrawLastFrame() override {}

private:
    FakeAnswers m_Answers;
};
