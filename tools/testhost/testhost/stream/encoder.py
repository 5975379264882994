"""Live video encoding through FFmpeg's libraries (python3-av), so that a
key frame can be produced the moment the client asks for one."""

from fractions import Fraction

import av
import numpy as np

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


# The matrices a client may ask for (encoderCscMode >> 1): their luma weights
# (Kr, Kb) and the matrix tag written into the bitstream's colour description
# (as FFmpeg names it).
MATRICES = {
    "bt601": ((0.299, 0.114), "smpte170m"),
    "bt709": ((0.2126, 0.0722), "bt709"),
    "bt2020": ((0.2627, 0.0593), "bt2020nc"),
}
MATRIX_OF_CSC_SPACE = {0: "bt601", 1: "bt709", 2: "bt2020"}


def _block_means(values):
    """The mean of each 2x2 block, summed as numpy's mean over the blocks'
    axes sums them (each row's pair first), so every block is the same
    whichever array it is part of."""
    return ((values[0::2, 0::2] + values[0::2, 1::2]) + (values[1::2, 0::2] + values[1::2, 1::2])) / 4


class Colour:
    """How pictures become YUV samples: the matrix and the range the client
    asked for (its encoderCscMode: colour space in the upper bits, full range
    in the lowest), written into the stream's colour description too."""

    def __init__(self, matrix: str = "bt601", full_range: bool = False):
        if matrix not in MATRICES:
            raise ValueError(f"unknown matrix {matrix}")
        self.matrix = matrix
        self.full_range = full_range
        self._last = None   # (pix_fmt, rgb, planes) of the latest conversion

    @classmethod
    def from_csc_mode(cls, mode: int):
        return cls(MATRIX_OF_CSC_SPACE.get((mode >> 1) & 0x3, "bt601"), bool(mode & 1))

    def codec_options(self) -> dict:
        """The codec context's colour fields, as options of avcodec_open2: the
        matrix and the range, which the request names. The primaries and the
        transfer stay unspecified, as the pictures' own are not known."""
        return {"colorspace": MATRICES[self.matrix][1], "color_range": "pc" if self.full_range else "tv"}

    def convert(self, frame, pix_fmt: str):
        """The picture as pix_fmt (4:2:0, 8 or 10 bits) in this matrix and
        range, the chroma of each 2x2 block averaged."""
        rgb = frame.to_ndarray(format="rgb24")
        height, width = rgb.shape[:2]
        if width % 2 or height % 2:
            raise ValueError(f"4:2:0 needs an even size, not {width}x{height}")
        planes = self._planes_since_last(rgb, pix_fmt)
        self._last = (pix_fmt, rgb, planes)
        out = av.VideoFrame(width, height, pix_fmt)
        for plane, samples in zip(out.planes, planes):
            row = plane.line_size // samples.itemsize
            if samples.shape != (plane.height, row):
                padded = np.zeros((plane.height, row), samples.dtype)
                padded[:samples.shape[0], :samples.shape[1]] = samples
                samples = padded
            plane.update(samples)
        return out

    def _planes_since_last(self, rgb, pix_fmt: str) -> list:
        """The planes of rgb. A sample depends on its own pixel (luma) or 2x2
        block (chroma) alone, so after a picture of the same shape only the
        blocks that changed are converted (a few per cent of the moving test
        pattern), the others copied: the same samples, a fraction of the work."""
        last = self._last
        if last is None or last[0] != pix_fmt or last[1].shape != rgb.shape:
            return self._planes(rgb, pix_fmt)
        height, width = rgb.shape[:2]
        # Compared as the three 16-bit words of each block row's six bytes:
        # elementwise, much cheaper than reducing over the small axes.
        words = [np.ascontiguousarray(a).reshape(height, width // 2, 6).view(np.uint16) for a in (rgb, last[1])]
        differ = words[0] != words[1]
        differ = differ[..., 0] | differ[..., 1] | differ[..., 2]
        rows, cols = np.nonzero(differ[0::2] | differ[1::2])
        if len(rows) * 2 > (height // 2) * (width // 2):
            return self._planes(rgb, pix_fmt)
        # The changed blocks side by side, as a picture two pixels high.
        r2, c2 = np.arange(2)[:, None, None], np.arange(2)[None, None, :]
        pixel_rows, pixel_cols = 2 * rows[None, :, None] + r2, 2 * cols[None, :, None] + c2
        strip = rgb[pixel_rows, pixel_cols].reshape(2, 2 * len(rows), 3)
        y, cb, cr = (plane.copy() for plane in last[2])
        new_y, new_cb, new_cr = self._planes(strip, pix_fmt)
        y[pixel_rows, pixel_cols] = new_y.reshape(2, len(rows), 2)
        cb[rows, cols] = new_cb[0]
        cr[rows, cols] = new_cr[0]
        return [y, cb, cr]

    def _planes(self, rgb, pix_fmt: str) -> list:
        """The Y, Cb and Cr samples of an rgb24 array of even size."""
        height, width = rgb.shape[:2]
        (kr, kb), _ = MATRICES[self.matrix]
        # Each term through a table of its 256 values: the same products as
        # on the whole picture in floating point, without converting it.
        fraction = np.arange(256) / 255.0
        red, green, blue = np.ascontiguousarray(rgb.transpose(2, 0, 1))   # planes index faster
        y = (kr * fraction)[red] + ((1 - kr - kb) * fraction)[green] + (kb * fraction)[blue]
        cb = _block_means((fraction[blue] - y) / (2 * (1 - kb)))
        cr = _block_means((fraction[red] - y) / (2 * (1 - kr)))
        bits = 10 if pix_fmt.endswith("10le") else 8
        top = (1 << bits) - 1
        # Scaled in place (the same operations, without their temporaries).
        if self.full_range:
            scales = [(top, 0), (top, 1 << (bits - 1)), (top, 1 << (bits - 1))]
            unit = 1
        else:
            scales = [(219, 16), (224, 128), (224, 128)]
            unit = 1 << (bits - 8)
        dtype = np.uint16 if bits > 8 else np.uint8
        planes = []
        for samples, (scale, offset) in zip((y, cb, cr), scales):
            samples *= scale
            if offset:
                samples += offset
            if unit != 1:
                samples *= unit
            np.rint(samples, out=samples)
            np.clip(samples, 0.0, float(top), out=samples)
            planes.append(samples.astype(dtype))
        return planes

    @property
    def is_default(self) -> bool:
        """libswscale's own conversion: BT.601, limited range."""
        return self.matrix == "bt601" and not self.full_range


def hdr10_options(options: dict, metadata) -> dict:
    """The encoder's options for an HDR10 stream: BT.2020 primaries, the PQ
    transfer, and the HDR mode message's values as x265's mastering-display
    (its order: green, blue, red; luminance in 0.0001 nits) and light-level
    SEI."""
    if len(metadata) != 13:
        raise ValueError("HDR metadata has thirteen values")
    (rx, ry, gx, gy, bx, by, wx, wy, max_nits, min_lum, max_cll, max_fall, _) = metadata
    options = dict(options, color_primaries="bt2020", color_trc="smpte2084")
    options["x265-params"] += (f":master-display=G({gx},{gy})B({bx},{by})R({rx},{ry})WP({wx},{wy})"
                               f"L({max_nits * 10000},{min_lum}):max-cll={max_cll},{max_fall}")
    return options


class TestPattern:
    """A short loop of FFmpeg's moving test picture, each picture decoded
    once, when the loop first reaches it (a short stream needs few)."""

    __test__ = False

    def __init__(self, width: int, height: int, fps: int, frames: int = 30):
        self.width, self.height = width, height
        self.frames = []
        self._wanted = frames
        self._container = av.open(f"testsrc2=size={width}x{height}:rate={fps}", format="lavfi")
        self._decoded = self._container.decode(video=0)
        self.position = 0
        self._decode_next()

    def _decode_next(self):
        try:
            frame = next(self._decoded, None)
            if frame is not None:
                self.frames.append(frame.reformat(width=self.width, height=self.height, format="yuv420p"))
            if frame is None or len(self.frames) >= self._wanted:
                self.close()
        except BaseException:
            self.close()
            raise

    def next(self):
        if self._container is not None and self.position == len(self.frames):
            self._decode_next()
        frame = self.frames[self.position % len(self.frames)]
        self.position += 1
        return frame

    def close(self):
        if self._container is not None:
            self._decoded = None
            self._container.close()
            self._container = None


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
                 source: str = None, loop_frames: int = 30, slices: int = 1, colour: Colour = None,
                 hdr_metadata=None):
        if codec not in CODECS:
            raise ValueError(f"unknown codec {codec}")
        name, pix_fmt, options = CODECS[codec]
        self.colour = colour or Colour()
        self.codec = codec
        self.ctx = av.CodecContext.create(name, "w")
        self.ctx.width = width
        self.ctx.height = height
        self.ctx.pix_fmt = pix_fmt
        self.ctx.time_base = Fraction(1, fps)
        self.ctx.framerate = Fraction(fps, 1)
        self.ctx.bit_rate = bitrate_kbps * 1000
        self.ctx.gop_size = 0x7FFFFFFF if codec != "av1" else -1
        self.ctx.options = dict(slice_options(codec, options, slices), **self.colour.codec_options())
        if hdr_metadata is not None:
            self.ctx.options = hdr10_options(self.ctx.options, hdr_metadata)
        self.pix_fmt = pix_fmt
        # Converted pictures of the repeating pattern, by the source picture.
        self._converted = {}
        self.pattern = FileFrames(source, width, height) if source else TestPattern(width, height, fps, loop_frames)
        self.pts = 0
        self._pending = []

    def next_frame(self, force_key: bool = False):
        """(bitstream, is_key) of the next picture."""
        frame = self._convert(self.pattern.next())
        frame.pts = self.pts
        self.pts += 1
        frame.pict_type = av.video.frame.PictureType.I if force_key or self.pts == 1 else av.video.frame.PictureType.NONE
        packets = self.ctx.encode(frame)
        data = b"".join(bytes(p) for p in packets)
        is_key = any(p.is_keyframe for p in packets)
        return data, is_key

    def _convert(self, frame):
        if self.colour.is_default:
            return frame if frame.format.name == self.pix_fmt else frame.reformat(format=self.pix_fmt)
        if isinstance(self.pattern, TestPattern):
            key = id(frame)
            if key not in self._converted:
                self._converted[key] = self.colour.convert(frame, self.pix_fmt)
            return self._converted[key]
        return self.colour.convert(frame, self.pix_fmt)

    def close(self):
        try:
            self.ctx.encode(None)
        except Exception:
            pass
        if isinstance(self.pattern, TestPattern):
            self.pattern.close()


class ReplayEncoder:
    """Encodes a loop of pictures once, as one key frame and the frames that
    depend on it, then sends that loop again and again. Every pass starts
    with its key frame, so a decoder can follow, and a key-frame request
    restarts the loop; encoding costs nothing after the first pass, so rates
    the live encoder cannot reach on a busy machine stay reachable. The first
    pass is encoded as it is sent, so the first picture leaves after one
    picture's encoding, as from a live encoder, not after the whole loop's
    (seconds on a loaded machine, longer than a client waits for video)."""

    def __init__(self, codec: str, width: int, height: int, fps: int, bitrate_kbps: int,
                 source: str = None, frames: int = 60, slices: int = 1, colour: Colour = None,
                 hdr_metadata=None):
        self._live = VideoEncoder(codec, width, height, fps, bitrate_kbps, source, loop_frames=frames, slices=slices,
                                  colour=colour, hdr_metadata=hdr_metadata)
        self.codec = codec
        self.cache = []
        self._frames = frames
        self._attempts = 0
        self.position = 0
        self._encode_next()
        if not self.cache:
            self._finish_loop()
            raise ValueError("the encoder produced no pictures")

    def _encode_next(self):
        """Adds the loop's next picture; the loop ends when it is whole or the
        encoder keeps producing nothing usable."""
        while self._live is not None:
            self._attempts += 1
            data, is_key = self._live.next_frame(force_key=not self.cache)
            added = bool(data) and (bool(self.cache) or is_key)
            if added:
                self.cache.append((data, is_key))
            if len(self.cache) >= self._frames or self._attempts >= self._frames + 16:
                self._finish_loop()
            if added:
                return

    def _finish_loop(self):
        if self._live is not None:
            self._live.close()
            self._live = None

    def next_frame(self, force_key: bool = False):
        if force_key:
            self.position = 0
        if self.position == len(self.cache) and self._live is not None:
            self._encode_next()
        if self.position >= len(self.cache):
            self.position = 0
        frame = self.cache[self.position]
        self.position += 1
        if self.position == len(self.cache) and self._live is None:
            self.position = 0
        return frame

    def close(self):
        self._finish_loop()
