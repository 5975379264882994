#!/usr/bin/env python3
"""Makes the ten test frames that the video decoder decodes once to prove a
decoder and renderer pair, and writes them as C++ byte arrays.

Each frame is one 1280x720 random-access picture of a black source with its
parameter sets (or sequence header), encoded by the ffmpeg command-line tool:
libx264 High and High 4:4:4 Predictive; libx265 Main, Main 10 and Range
Extensions 4:4:4 at 8 and 10 bits; libaom-av1 Main and High (4:4:4) at 8 and
10 bits. Encoder SEI units are removed with the filter_units bitstream filter
(they only carry the encoder's version and settings), and AV1 is written as
OBUs with size fields.

Run from the repository root when a frame must change:
    python3 scripts/make-video-test-frames.py app/streaming/video/testframes.cpp
"""
import os
import subprocess
import sys
import tempfile

SOURCE = "color=c=black:size=1280x720:rate=30"

# (format constant, value, pixel format, encoder arguments, muxer, units to drop)
FRAMES = [
    ("VIDEO_FORMAT_H264", 0x1, "yuv420p", ["-c:v", "libx264", "-profile:v", "high", "-level:v", "3.2",
                                           "-x264-params", "ref=1"], "h264", "6"),
    ("VIDEO_FORMAT_H264_HIGH8_444", 0x4, "yuv444p", ["-c:v", "libx264", "-profile:v", "high444",
                                                     "-x264-params", "ref=1"], "h264", "6"),
    ("VIDEO_FORMAT_H265", 0x100, "yuv420p", ["-c:v", "libx265", "-profile:v", "main",
                                             "-x265-params", "info=0:log-level=error"], "hevc", "39|40"),
    ("VIDEO_FORMAT_H265_MAIN10", 0x200, "yuv420p10le", ["-c:v", "libx265", "-profile:v", "main10",
                                                        "-x265-params", "info=0:log-level=error"], "hevc", "39|40"),
    ("VIDEO_FORMAT_H265_REXT8_444", 0x400, "yuv444p", ["-c:v", "libx265", "-profile:v", "main444-8",
                                                       "-x265-params", "info=0:log-level=error"], "hevc", "39|40"),
    ("VIDEO_FORMAT_H265_REXT10_444", 0x800, "yuv444p10le", ["-c:v", "libx265", "-profile:v", "main444-10",
                                                            "-x265-params", "info=0:log-level=error"], "hevc", "39|40"),
    ("VIDEO_FORMAT_AV1_MAIN8", 0x1000, "yuv420p", ["-c:v", "libaom-av1", "-cpu-used", "8", "-crf", "50"], "obu", None),
    ("VIDEO_FORMAT_AV1_MAIN10", 0x2000, "yuv420p10le", ["-c:v", "libaom-av1", "-cpu-used", "8", "-crf", "50"], "obu", None),
    ("VIDEO_FORMAT_AV1_HIGH8_444", 0x4000, "yuv444p", ["-c:v", "libaom-av1", "-cpu-used", "8", "-crf", "50"], "obu", None),
    ("VIDEO_FORMAT_AV1_HIGH10_444", 0x8000, "yuv444p10le", ["-c:v", "libaom-av1", "-cpu-used", "8", "-crf", "50"], "obu", None),
]


def encode(pixel_format, arguments, muxer, drop_units, path):
    command = ["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", SOURCE, "-frames:v", "1",
               "-pix_fmt", pixel_format] + arguments
    if drop_units:
        command += ["-bsf:v", "filter_units=remove_types=" + drop_units]
    command += ["-f", muxer, path]
    subprocess.run(command, check=True)
    with open(path, "rb") as f:
        return f.read()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = ["// Made by scripts/make-video-test-frames.py; do not edit by hand.",
           '#include "streaming/video/testframes.h"', "", "namespace {", ""]
    table = []
    with tempfile.TemporaryDirectory() as work:
        for name, value, pixel_format, arguments, muxer, drop_units in FRAMES:
            data = encode(pixel_format, arguments, muxer, drop_units, os.path.join(work, name))
            array = "k" + "".join(part.capitalize() for part in name.split("_")[2:])
            out.append("// %s (0x%x): %s, %d bytes" % (name, value, pixel_format, len(data)))
            out.append("const uint8_t %s[] = {" % array)
            for i in range(0, len(data), 16):
                out.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
            out.append("};")
            out.append("")
            table.append("    {0x%x, %s, sizeof(%s)}," % (value, array, array))
    out += ["const VideoTestFrame kFrames[] = {"] + table + ["};", "", "} // namespace", ""]
    out += ["const VideoTestFrame* videoTestFrameForFormat(int videoFormat)",
            "{",
            "    for (const auto& frame : kFrames) {",
            "        if (frame.videoFormat == videoFormat) {",
            "            return &frame;",
            "        }",
            "    }",
            "    return nullptr;",
            "}",
            "",
            "const VideoTestFrame* videoTestFrames(size_t* count)",
            "{",
            "    *count = sizeof(kFrames) / sizeof(kFrames[0]);",
            "    return kFrames;",
            "}"]
    with open(sys.argv[1], "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
