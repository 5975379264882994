// corvantis_stream_standin: the stream stand-in as a program. Starts the local
// test host, connects, shows the stream in a window and ends after a number
// of decoded frames (or the time limit), printing one JSON line of counts.
//
//   corvantis_stream_standin [--format h264|hevc|hevc10|av1] [--size 1280x720]
//       [--fps 60] [--frames 120] [--timeout-ms 30000] [--host-options JSON-members]
#include "streamstandin.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    StandInOptions options;
    int frames = 120;
    int timeoutMs = 30000;
    const std::map<std::string, int> formats = {{"h264", VIDEO_FORMAT_H264},
                                                {"hevc", VIDEO_FORMAT_H265},
                                                {"hevc10", VIDEO_FORMAT_H265_MAIN10},
                                                {"av1", VIDEO_FORMAT_AV1_MAIN8}};
    // Arguments are read as name and value pairs. A trailing name without a value is ignored
    // without an error.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        // An unknown format name, or a --size that does not parse as two numbers, falls through to
        // the final else and ends the program with status 2.
        if (name == "--format" && formats.count(value) != 0) {
            options.videoFormat = formats.at(value);
        }
        else if (name == "--size" && sscanf(value, "%dx%d", &options.width, &options.height) == 2) {
        }
        else if (name == "--fps") {
            // atoi gives 0 for text that is not a number, and no error is reported for it.
            options.fps = atoi(value);
        }
        else if (name == "--frames") {
            frames = atoi(value);
        }
        else if (name == "--timeout-ms") {
            timeoutMs = atoi(value);
        }
        else if (name == "--host-options") {
            options.hostOptions = value;
        }
        else {
            fprintf(stderr, "unknown or bad argument: %s %s\n", argv[i], value);
            return 2;
        }
    }

    // The observer counts each completed frame. pumpUntil's predicate and the printed line read
    // the count.
    std::atomic<int> decoded{0};
    options.observer.frameCompleted = [&decoded](const AVFrame*) { decoded++; };

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // The status stays 1 on every path except a run that reaches the requested frame count.
    int status = 1;
    {
        StreamStandIn standIn(options);
        if (!standIn.hostStarted() || standIn.decoderCapabilities() == 0) {
            fprintf(stderr, "the test host or the decoder did not start\n");
        }
        else if (const int result = standIn.connect(); result != 0) {
            fprintf(stderr, "connection failed: %d\n", result);
        }
        else {
            const bool done =
                standIn.pumpUntil([&]() { return decoded >= frames || standIn.quitRequested(); }, timeoutMs);
            printf("{\"decoded\": %d, \"decoders_built\": %d, \"reset_requests\": %d}\n", decoded.load(),
                   standIn.decodersBuilt(), standIn.resetRequests());
            // Both conditions are needed: a quit request ends the pump early. For example, with
            // --frames 120 and the window closed after 50 frames, the status is 1.
            status = done && decoded >= frames ? 0 : 1;
            if (status != 0) {
                // What the host logged explains most failures.
                for (const std::string& line : standIn.host().drain()) {
                    fprintf(stderr, "host: %s\n", line.c_str());
                }
                for (const std::string& line : standIn.coreLog()) {
                    // The core's lines are printed as they stand, with no newline added.
                    fprintf(stderr, "core: %s", line.c_str());
                }
            }
        }
    }
    SDL_Quit();
    // Exit status 0 means the frames arrived, 1 means a start, connection or frame failure, and 2
    // means a bad argument.
    return status;
}
