"""Elementary video streams as files: a given file sent access unit by access
unit as it is (no re-encoding), and a record of what the live encoders send.

Files: H.264 or HEVC Annex B, AV1 as low-overhead OBUs (".obu") or in IVF.
FFmpeg's demuxers cut them into access units; for Annex B and OBU files the
units are the file's own bytes, for IVF the frames without their headers."""

import av

# FFmpeg codec id -> the codec family the session description negotiates
_FAMILIES = {}
for _name in ("h264", "hevc", "av1"):
    _FAMILIES[av.codec.Codec(_name, "r").id] = _name


def codec_family(codec: str) -> str:
    """"hevc10" is an HEVC stream too."""
    return "hevc" if codec.startswith("hevc") else codec


class ElementaryStreamFile:
    """The access units of a file, sent in order and from the start again at
    its end. Sending begins at the file's first key frame; a key-frame request
    goes back to it, so a decoder can always follow."""

    def __init__(self, path: str):
        self.path = path
        container = av.open(path)
        try:
            if not container.streams.video:
                raise ValueError(f"{path} holds no video")
            stream = container.streams.video[0]
            codec = _FAMILIES.get(stream.codec_context.codec.id)
            if codec is None:
                raise ValueError(f"{path} holds {stream.codec_context.name}, not H.264, HEVC or AV1")
            self.codec = codec
            self.width, self.height = stream.codec_context.width, stream.codec_context.height
            self.units = [(bytes(p), bool(p.is_keyframe)) for p in container.demux(stream) if p.size]
        finally:
            container.close()
        keys = [i for i, (_, is_key) in enumerate(self.units) if is_key]
        if not keys:
            raise ValueError(f"{path} has no key frame")
        self.first_key = keys[0]
        self.key_frames = len(keys)
        self.position = self.first_key

    def next_frame(self, force_key: bool = False):
        """(bitstream, is_key) of the next access unit."""
        if force_key:
            self.position = self.first_key
        unit = self.units[self.position]
        self.position += 1
        if self.position == len(self.units):
            self.position = self.first_key
        return unit

    def close(self):
        pass


class BitstreamRecorder:
    """Appends every sent picture's bitstream to a file, flushed per picture
    so that a test can read what was sent while the stream goes on. H.264 and
    HEVC give Annex B files, AV1 a low-overhead OBU file (ffmpeg: -f obu)."""

    def __init__(self, path: str):
        self.path = path
        self._file = open(path, "wb")

    def write(self, bitstream: bytes):
        self._file.write(bitstream)
        self._file.flush()

    def close(self):
        self._file.close()
