"""Live video encoding through FFmpeg's libraries (python3-av), so that a
key frame can be produced the moment the client asks for one."""

from fractions import Fraction

import av

from .media import LoopedFrames

# codec name -> (encoder, pixel format, private options)
CODECS = {
    "h264": ("libx264", "yuv420p", {"preset": "ultrafast", "tune": "zerolatency", "forced-idr": "1",
                                     "x264-params": "keyint=infinite:repeat-headers=1:scenecut=0:bframes=0"}),
    "hevc": ("libx265", "yuv420p", {"preset": "ultrafast", "tune": "zerolatency", "forced-idr": "1",
                                     "x265-params": "keyint=-1:repeat-headers=1:info=0:scenecut=0:bframes=0:frame-threads=1:rc-lookahead=0:log-level=error"}),
    "hevc10": ("libx265", "yuv420p10le", {"preset": "ultrafast", "tune": "zerolatency", "forced-idr": "1",
                                           "x265-params": "keyint=-1:repeat-headers=1:info=0:scenecut=0:bframes=0:frame-threads=1:rc-lookahead=0:log-level=error",
                                           "profile": "main10"}),
    "av1": ("libaom-av1", "yuv420p", {"cpu-used": "8", "usage": "realtime", "lag-in-frames": "0", "row-mt": "1"}),
}


class TestPattern:
    """A short loop of FFmpeg's moving test picture, decoded once."""

    __test__ = False

    def __init__(self, width: int, height: int, fps: int, frames: int = 30):
        self.frames = []
        container = av.open(f"testsrc2=size={width}x{height}:rate={fps}", format="lavfi")
        try:
            for frame in container.decode(video=0):
                self.frames.append(frame.reformat(width=width, height=height, format="yuv420p"))
                if len(self.frames) >= frames:
                    break
        finally:
            container.close()
        self.position = 0

    def next(self):
        frame = self.frames[self.position % len(self.frames)]
        self.position += 1
        return frame


class FileFrames:
    """The pictures of a video file, scaled to the stream, endlessly."""

    def __init__(self, path: str, width: int, height: int):
        self.width, self.height = width, height
        self._frames = LoopedFrames(path, "video")

    def next(self):
        return self._frames.next().reformat(width=self.width, height=self.height, format="yuv420p")


def slice_options(codec: str, options: dict, slices: int) -> dict:
    """The encoder's options with the picture cut into that many slices
    (AV1: tile rows, its nearest equivalent), so that a decoder's slice
    threads have work."""
    options = dict(options)
    slices = max(1, slices)
    if codec == "h264":
        # Low-latency x264 cuts a slice per thread, whatever else it is told.
        options["x264-params"] += f":slices={slices}:threads={slices}"
    elif codec.startswith("hevc") and slices > 1:
        options["x265-params"] += f":slices={slices}"
    elif codec == "av1" and slices > 1:
        options["tiles"] = f"1x{slices}"
    return options


class VideoEncoder:
    def __init__(self, codec: str, width: int, height: int, fps: int, bitrate_kbps: int,
                 source: str = None, loop_frames: int = 30, slices: int = 1):
        if codec not in CODECS:
            raise ValueError(f"unknown codec {codec}")
        name, pix_fmt, options = CODECS[codec]
        self.codec = codec
        self.ctx = av.CodecContext.create(name, "w")
        self.ctx.width = width
        self.ctx.height = height
        self.ctx.pix_fmt = pix_fmt
        self.ctx.time_base = Fraction(1, fps)
        self.ctx.framerate = Fraction(fps, 1)
        self.ctx.bit_rate = bitrate_kbps * 1000
        self.ctx.gop_size = 0x7FFFFFFF if codec != "av1" else -1
        self.ctx.options = slice_options(codec, options, slices)
        self.pix_fmt = pix_fmt
        self.pattern = FileFrames(source, width, height) if source else TestPattern(width, height, fps, loop_frames)
        self.pts = 0
        self._pending = []

    def next_frame(self, force_key: bool = False):
        """(bitstream, is_key) of the next picture."""
        frame = self.pattern.next()
        if frame.format.name != self.pix_fmt:
            frame = frame.reformat(format=self.pix_fmt)
        frame.pts = self.pts
        self.pts += 1
        frame.pict_type = av.video.frame.PictureType.I if force_key or self.pts == 1 else av.video.frame.PictureType.NONE
        packets = self.ctx.encode(frame)
        data = b"".join(bytes(p) for p in packets)
        is_key = any(p.is_keyframe for p in packets)
        return data, is_key

    def close(self):
        try:
            self.ctx.encode(None)
        except Exception:
            pass


class ReplayEncoder:
    """Encodes a loop of pictures once, as one key frame and the frames that
    depend on it, then sends that loop again and again. Every pass starts
    with its key frame, so a decoder can follow, and a key-frame request
    restarts the loop; encoding costs nothing after the start, so rates the
    live encoder cannot reach on a busy machine stay reachable."""

    def __init__(self, codec: str, width: int, height: int, fps: int, bitrate_kbps: int,
                 source: str = None, frames: int = 60, slices: int = 1):
        live = VideoEncoder(codec, width, height, fps, bitrate_kbps, source, loop_frames=frames, slices=slices)
        self.codec = codec
        self.cache = []
        attempts = 0
        while len(self.cache) < frames and attempts < frames + 16:
            attempts += 1
            data, is_key = live.next_frame(force_key=not self.cache)
            if data and (self.cache or is_key):
                self.cache.append((data, is_key))
        live.close()
        if not self.cache:
            raise ValueError("the encoder produced no pictures")
        self.position = 0

    def next_frame(self, force_key: bool = False):
        if force_key:
            self.position = 0
        frame = self.cache[self.position]
        self.position = (self.position + 1) % len(self.cache)
        return frame

    def close(self):
        pass
