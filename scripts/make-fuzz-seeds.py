#!/usr/bin/env python3
"""Makes the seeds of the fuzz targets that start from real media: small HEVC
and AV1 decode units, Opus packets as a host sends them, and small pictures,
each written in the layout its target reads (see the comment at the top of
each target's source).

Video and pictures come from the ffmpeg command-line tool (libx265,
libaom-av1, its image encoders); the Opus packets from the system's libopus,
encoded as the host encodes them (5 or 10 ms frames, one multistream
layout per channel count). The seeds are committed; run this from the
repository root only when one must change:
    python3 scripts/make-fuzz-seeds.py
"""
import ctypes
import math
import os
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support", "python"))
from videobitstream import annexb_nal_units, av1_temporal_units, nal_unit_type  # noqa: E402

CORPUS = os.path.join("fuzz", "corpus")
SOURCE = "testsrc=size=64x64:rate=30"


def ffmpeg(*args):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *args], check=True)


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


# Decode units: [flags][filler trim] then buffers [type][length, 2 bytes LE][bytes],
# type 0 picture data, 1 SPS, 2 PPS, 3 VPS; flags bit 0 predicted, bit 1 filler.
def unit(flags, buffers):
    out = bytearray([flags, 0])
    for kind, data in buffers:
        out += bytes([kind]) + struct.pack("<H", len(data)) + data
    return bytes(out)


def hevc_seeds(work):
    path = os.path.join(work, "clip.hevc")
    ffmpeg("-f", "lavfi", "-i", SOURCE, "-frames:v", "3", "-pix_fmt", "yuv420p", "-c:v", "libx265",
           "-x265-params", "info=0:log-level=error:bframes=0:keyint=30",
           "-bsf:v", "filter_units=remove_types=35|39|40", "-f", "hevc", path)
    nals = annexb_nal_units(open(path, "rb").read())
    kinds = {32: 3, 33: 1, 34: 2}  # VPS, SPS, PPS
    headers = [(kinds[nal_unit_type(n, True)], n) for n in nals if nal_unit_type(n, True) in kinds]
    pictures = [n for n in nals if nal_unit_type(n, True) < 32]
    key = unit(0, headers + [(0, pictures[0])])
    write("decodeunit_hevc_fuzzer", "keyframe", key)
    write("decodeunit_hevc_fuzzer", "predicted", unit(1, [(0, pictures[1])]))
    write("decodeunit_hevc_fuzzer", "keyframe_filler", unit(2, headers + [(0, pictures[0])]))


def av1_seeds(work):
    path = os.path.join(work, "clip.obu")
    ffmpeg("-f", "lavfi", "-i", SOURCE, "-frames:v", "3", "-pix_fmt", "yuv420p", "-c:v", "libaom-av1",
           "-cpu-used", "8", "-crf", "50", "-g", "30", "-lag-in-frames", "0", "-f", "obu", path)
    units = av1_temporal_units(open(path, "rb").read())
    write("decodeunit_av1_fuzzer", "keyframe", unit(0, [(0, units[0])]))
    write("decodeunit_av1_fuzzer", "predicted", unit(1, [(0, units[1])]))
    write("decodeunit_av1_fuzzer", "keyframe_filler", unit(2, [(0, units[0])]))


class OpusEncoder:
    """A multistream encoder of the system's libopus, as the host runs one."""

    def __init__(self, channels, streams, coupled, mapping, bitrate):
        self.lib = ctypes.CDLL("libopus.so.0")
        self.lib.opus_multistream_encoder_create.restype = ctypes.c_void_p
        self.channels = channels
        error = ctypes.c_int(0)
        mapping_bytes = (ctypes.c_ubyte * channels)(*mapping)
        self.encoder = ctypes.c_void_p(self.lib.opus_multistream_encoder_create(
            48000, channels, streams, coupled, mapping_bytes, 2051, ctypes.byref(error)))
        assert error.value == 0, error.value
        OPUS_SET_BITRATE = 4002
        self.lib.opus_multistream_encoder_ctl(self.encoder, OPUS_SET_BITRATE, ctypes.c_int(bitrate))
        self.position = 0

    def packet(self, samples):
        pcm = (ctypes.c_float * (samples * self.channels))()
        for i in range(samples):
            value = 0.25 * math.sin(2 * math.pi * 440 * (self.position + i) / 48000)
            for c in range(self.channels):
                pcm[i * self.channels + c] = value
        self.position += samples
        out = (ctypes.c_ubyte * 4000)()
        length = self.lib.opus_multistream_encode_float(self.encoder, pcm, samples, out, 4000)
        assert length > 0, length
        return bytes(out[:length])


# Session audio: [control][description text][NUL] then packets [length, 2 bytes LE][bytes],
# the text's layout lines "a=fmtp:97 surround-params=" + channel count + streams, coupled
# streams and one mapping entry per channel (digits, or numbers after commas for 12),
# length 0 a lost packet. control: bits 0-1 channels (2, 6, 8, 12), bit 2 10 ms,
# bit 3 high-quality layout, bit 4 the first output open fails.
def audio_seed(control, description, encoder, samples, count, lost=()):
    out = bytearray([control]) + description.encode() + b"\0"
    for i in range(count):
        packet = b"" if i in lost else encoder.packet(samples)
        out += struct.pack("<H", len(packet)) + packet
    return bytes(out)


def audio_seeds():
    target = "session_audio_fuzzer"
    stereo = OpusEncoder(2, 1, 1, [0, 1], 64000)
    write(target, "stereo_5ms", audio_seed(0, "", stereo, 240, 12))
    write(target, "stereo_10ms_lost", audio_seed(4, "", stereo, 480, 10, lost={3, 4, 7}))
    # The output is made again after 200 packets; these are the smallest.
    quiet = OpusEncoder(2, 1, 1, [0, 1], 6000)
    write(target, "stereo_reopen", audio_seed(16, "", quiet, 240, 205))
    surround51 = OpusEncoder(6, 4, 2, [0, 4, 1, 5, 2, 3], 128000)
    write(target, "surround51", audio_seed(
        1, "v=0\r\na=fmtp:97 surround-params=642014523\r\n", surround51, 240, 8))
    surround71 = OpusEncoder(8, 8, 0, list(range(8)), 256000)
    write(target, "surround71_high", audio_seed(
        2 | 8, "a=fmtp:97 surround-params=85301234567\r\na=fmtp:97 surround-params=88001234567\r\n",
        surround71, 240, 6))
    surround714 = OpusEncoder(12, 8, 4, list(range(12)), 256000)
    write(target, "surround714_delimited", audio_seed(
        3, "a=fmtp:97 surround-params=12,8,4,0,1,2,3,4,5,6,7,8,9,10,11\r\n", surround714, 240, 4))


def picture_seeds(work):
    pictures = {
        "jpg": ["-c:v", "mjpeg", "-q:v", "8"],
        "png": ["-c:v", "png"],
        "webp": ["-c:v", "libwebp", "-quality", "50"],
        "gif": ["-c:v", "gif"],
        "bmp": ["-c:v", "bmp"],
        "tif": ["-c:v", "tiff"],
        "tga": ["-c:v", "targa"],
        "ppm": ["-c:v", "ppm"],
        "ico": ["-c:v", "png"],
    }
    made = {}
    for suffix, codec in pictures.items():
        path = os.path.join(work, "picture." + suffix)
        pix = ["-pix_fmt", "rgb24"] if suffix in ("bmp", "tif", "tga", "ppm") else []
        if suffix == "gif":
            pix = ["-pix_fmt", "pal8"]
        if suffix == "ico":
            pix = ["-pix_fmt", "rgba"]
        ffmpeg("-f", "lavfi", "-i", "testsrc=size=24x16:rate=1", "-frames:v", "1", *pix, *codec,
               "-update", "1", path)
        made[suffix] = open(path, "rb").read()
    svg = (b'<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16">'
           b'<rect width="24" height="16" fill="#3a6"/><circle cx="12" cy="8" r="5" fill="#fff"/></svg>')
    made["svg"] = svg
    for suffix, data in made.items():
        write("background_transcode_fuzzer", suffix, data)
    # Local pictures: byte 0 picks the suffix (the fuzzer's table).
    suffixes = ["jpg", "jpeg", "png", "webp", "bmp", "PNG", "JPG", "gif", "svg", "tif", "ico", "", "png.exe"]
    for name, suffix, data in [("jpg", "jpg", made["jpg"]), ("png", "png", made["png"]),
                               ("webp", "webp", made["webp"]), ("bmp", "bmp", made["bmp"]),
                               ("gif_as_png", "png", made["gif"]), ("svg_as_jpg", "jpg", made["svg"]),
                               ("tif_refused", "tif", made["tif"])]:
        write("local_picture_fuzzer", name, bytes([suffixes.index(suffix)]) + data)


def main():
    if not os.path.isdir(CORPUS):
        sys.exit("run from the repository root")
    with tempfile.TemporaryDirectory() as work:
        hevc_seeds(work)
        av1_seeds(work)
        audio_seeds()
        picture_seeds(work)


if __name__ == "__main__":
    main()
