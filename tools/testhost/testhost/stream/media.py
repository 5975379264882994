"""Decoded frames of a media file, looped: the video and audio sources share it."""

import av


class LoopedFrames:
    def __init__(self, path: str, kind: str):
        if kind not in ("video", "audio"):
            raise ValueError(f"no {kind} frames")
        self.path, self.kind = path, kind
        self._container = None
        self._frames = iter(())
        self._open()

    def _open(self):
        if self._container is not None:
            self._container.close()
        self._container = av.open(self.path)
        if not getattr(self._container.streams, self.kind):
            raise ValueError(f"{self.path} has no {self.kind}")
        self._frames = self._container.decode(**{self.kind: 0})

    def next(self):
        """The next decoded frame, starting over at the end of the file."""
        for _ in range(2):
            frame = next(self._frames, None)
            if frame is not None:
                return frame
            self._open()
        raise ValueError(f"no {self.kind} frames in {self.path}")
