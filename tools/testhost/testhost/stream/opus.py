"""Opus encoding through libopus (ctypes), always in hard constant-bitrate
mode: the client drops audio FEC when the packets of a block differ in size."""

import ctypes
import ctypes.util
import math

import numpy as np

_OPUS_APPLICATION_RESTRICTED_LOWDELAY = 2051
_OPUS_SET_BITRATE_REQUEST = 4002
_OPUS_SET_VBR_REQUEST = 4006
_OPUS_OK = 0
SAMPLE_RATE = 48000


def _load():
    name = ctypes.util.find_library("opus") or "libopus.so.0"
    lib = ctypes.CDLL(name)
    lib.opus_multistream_encoder_create.restype = ctypes.c_void_p
    lib.opus_multistream_encoder_create.argtypes = [
        ctypes.c_int32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    lib.opus_multistream_encode.restype = ctypes.c_int
    lib.opus_multistream_encode.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_int16), ctypes.c_int,
        ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int32]
    lib.opus_multistream_encoder_destroy.argtypes = [ctypes.c_void_p]
    lib.opus_multistream_decoder_create.restype = ctypes.c_void_p
    lib.opus_multistream_decoder_create.argtypes = [
        ctypes.c_int32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_ubyte), ctypes.POINTER(ctypes.c_int)]
    lib.opus_multistream_decode.restype = ctypes.c_int
    lib.opus_multistream_decode.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int32,
        ctypes.POINTER(ctypes.c_int16), ctypes.c_int, ctypes.c_int]
    lib.opus_multistream_decoder_destroy.argtypes = [ctypes.c_void_p]
    return lib


_lib = _load()


class OpusLayout:
    """One multistream layout as the session description announces it."""

    def __init__(self, channels, streams, coupled, mapping):
        if len(mapping) != channels:
            raise ValueError("mapping needs one entry per channel")
        self.channels = channels
        self.streams = streams
        self.coupled = coupled
        self.mapping = list(mapping)

    def surround_params(self) -> str:
        """The digit form the description carries (at most 8 channels)."""
        return f"{self.channels}{self.streams}{self.coupled}" + "".join(str(m) for m in self.mapping)


STEREO = OpusLayout(2, 1, 1, [0, 1])


class OpusEncoder:
    def __init__(self, layout: OpusLayout, bitrate: int, frame_ms: int):
        self.layout = layout
        self.frame_samples = SAMPLE_RATE * frame_ms // 1000
        mapping = (ctypes.c_ubyte * layout.channels)(*layout.mapping)
        err = ctypes.c_int(0)
        self._enc = _lib.opus_multistream_encoder_create(
            SAMPLE_RATE, layout.channels, layout.streams, layout.coupled, mapping,
            _OPUS_APPLICATION_RESTRICTED_LOWDELAY, ctypes.byref(err))
        if not self._enc or err.value != _OPUS_OK:
            raise RuntimeError(f"opus encoder creation failed: {err.value}")
        ctl = _lib.opus_multistream_encoder_ctl
        if ctl(ctypes.c_void_p(self._enc), _OPUS_SET_BITRATE_REQUEST, ctypes.c_int32(bitrate)) != _OPUS_OK:
            raise RuntimeError("opus bitrate rejected")
        if ctl(ctypes.c_void_p(self._enc), _OPUS_SET_VBR_REQUEST, ctypes.c_int32(0)) != _OPUS_OK:
            raise RuntimeError("opus constant bitrate rejected")
        self._out = (ctypes.c_ubyte * 4000)()

    def encode(self, pcm: np.ndarray) -> bytes:
        """pcm: int16 array of frame_samples x channels."""
        pcm = np.ascontiguousarray(pcm, dtype=np.int16)
        if pcm.shape != (self.frame_samples, self.layout.channels):
            raise ValueError(f"expected {self.frame_samples}x{self.layout.channels} samples")
        n = _lib.opus_multistream_encode(
            self._enc, pcm.ctypes.data_as(ctypes.POINTER(ctypes.c_int16)),
            self.frame_samples, self._out, len(self._out))
        if n < 0:
            raise RuntimeError(f"opus encode failed: {n}")
        return bytes(self._out[:n])

    def close(self):
        if self._enc:
            _lib.opus_multistream_encoder_destroy(self._enc)
            self._enc = None

    def __del__(self):
        self.close()


class OpusDecoder:
    """Used to check the microphone upstream and for tests."""

    def __init__(self, layout: OpusLayout):
        self.layout = layout
        mapping = (ctypes.c_ubyte * layout.channels)(*layout.mapping)
        err = ctypes.c_int(0)
        self._dec = _lib.opus_multistream_decoder_create(
            SAMPLE_RATE, layout.channels, layout.streams, layout.coupled, mapping, ctypes.byref(err))
        if not self._dec or err.value != _OPUS_OK:
            raise RuntimeError(f"opus decoder creation failed: {err.value}")
        self._pcm = (ctypes.c_int16 * (5760 * layout.channels))()

    def decode(self, packet: bytes) -> np.ndarray:
        buf = (ctypes.c_ubyte * len(packet)).from_buffer_copy(packet)
        n = _lib.opus_multistream_decode(self._dec, buf, len(packet), self._pcm, 5760, 0)
        if n < 0:
            raise ValueError(f"opus decode failed: {n}")
        return np.frombuffer(self._pcm, dtype=np.int16, count=n * self.layout.channels).reshape(n, self.layout.channels).copy()

    def close(self):
        if self._dec:
            _lib.opus_multistream_decoder_destroy(self._dec)
            self._dec = None

    def __del__(self):
        self.close()


class ToneSource:
    """A distinct sine per channel (440 Hz, then up by fifths), endless."""

    def __init__(self, channels: int, frame_samples: int, amplitude: float = 0.25):
        self.channels = channels
        self.frame_samples = frame_samples
        self.freqs = [440.0 * (1.5 ** (c % 6)) for c in range(channels)]
        self.amplitude = amplitude
        self.position = 0

    def next_frame(self) -> np.ndarray:
        t = (self.position + np.arange(self.frame_samples)) / SAMPLE_RATE
        self.position += self.frame_samples
        cols = [np.sin(2 * math.pi * f * t) for f in self.freqs]
        return (np.stack(cols, axis=1) * self.amplitude * 32767).astype(np.int16)


class FileSource:
    """PCM from an audio file (anything FFmpeg reads), resampled to 48 kHz
    with the layout's channel count and looped at its end."""

    _LAYOUTS = {1: "mono", 2: "stereo", 6: "5.1", 8: "7.1"}

    def __init__(self, path: str, channels: int, frame_samples: int):
        import av
        from .media import LoopedFrames
        if channels not in self._LAYOUTS:
            raise ValueError(f"no channel layout for {channels} channels")
        self.channels = channels
        self.frame_samples = frame_samples
        self._resampler = av.AudioResampler(format="s16", layout=self._LAYOUTS[channels], rate=SAMPLE_RATE)
        self._buffer = np.zeros((0, channels), dtype=np.int16)
        self._frames = LoopedFrames(path, "audio")

    def next_frame(self) -> np.ndarray:
        while len(self._buffer) < self.frame_samples:
            for out in self._resampler.resample(self._frames.next()):
                pcm = out.to_ndarray().reshape(-1, self.channels)
                self._buffer = np.concatenate([self._buffer, pcm])
        chunk, self._buffer = self._buffer[:self.frame_samples], self._buffer[self.frame_samples:]
        return chunk
