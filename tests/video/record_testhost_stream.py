#!/usr/bin/env python3
"""Writes the local test host's encoded video (its own encoder, as it streams)
to an Annex B file: record_testhost_stream.py CODEC WIDTH HEIGHT FRAMES OUT [CSC_MODE]
(CSC_MODE as a client's encoderCscMode: colour space << 1 | full range)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "testhost"))

from testhost.stream.encoder import Colour, VideoEncoder  # noqa: E402


def main():
    codec, width, height, frames, out = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
    csc_mode = int(sys.argv[6]) if len(sys.argv) > 6 else 0
    encoder = VideoEncoder(codec, width, height, 60, 20000, loop_frames=frames, colour=Colour.from_csc_mode(csc_mode))
    written = 0
    with open(out, "wb") as f:
        attempts = 0
        while written < frames and attempts < frames + 16:
            attempts += 1
            data, _ = encoder.next_frame(force_key=written == 0)
            if data:
                f.write(data)
                written += 1
    encoder.close()
    return 0 if written == frames else 1


if __name__ == "__main__":
    sys.exit(main())
