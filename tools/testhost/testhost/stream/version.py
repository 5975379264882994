"""Host version numbers and the generation rules derived from them."""

from dataclasses import dataclass


@dataclass(frozen=True)
class HostVersion:
    major: int
    minor: int
    patch: int
    build: int

    @classmethod
    def parse(cls, text: str) -> "HostVersion":
        """Four integers separated by single characters ("7.1.431.-1");
        missing parts read as 0."""
        parts = []
        for piece in str(text).split("."):
            piece = piece.strip()
            try:
                parts.append(int(piece))
            except ValueError:
                parts.append(0)
        parts = (parts + [0, 0, 0, 0])[:4]
        return cls(*parts)

    def __str__(self) -> str:
        return f"{self.major}.{self.minor}.{self.patch}.{self.build}"

    @property
    def triple(self):
        return (self.major, self.minor, self.patch)

    def at_least(self, major: int, minor: int = 0, patch: int = 0) -> bool:
        return self.triple >= (major, minor, patch)

    @property
    def is_duduveri(self) -> bool:
        """A negative fourth component marks the newer, extended host class."""
        return self.build < 0

    @property
    def generation(self) -> str:
        """Control message table generation: "3", "4", "5", "7" or "7E"."""
        if self.major == 3:
            return "3"
        if self.major == 4:
            return "4"
        if self.major == 5:
            return "5"
        if self.at_least(7, 1, 431):
            return "7E"
        return "7"

    @property
    def control_over_tcp(self) -> bool:
        return self.major < 5

    @property
    def encrypted_control(self) -> bool:
        return self.at_least(7, 1, 431)

    @property
    def rtsp_over_enet(self) -> bool:
        return self.major in (5, 6, 7) and self.patch < 404

    @property
    def input_on_control_stream(self) -> bool:
        return self.at_least(7, 1, 431)

    @property
    def multi_fec_blocks(self) -> bool:
        return self.at_least(7, 1, 431)

    def frame_header_length(self, header_type_one: bool) -> int:
        """Bytes of the per-frame header in front of the first packet's
        bitstream, as the client skips them."""
        if self.major < 5:
            return 0
        if self.at_least(7, 1, 415) and header_type_one:
            return 8
        if self.at_least(7, 1, 450):
            return 44
        if self.at_least(7, 1, 446):
            return 41
        if self.at_least(7, 1, 415):
            return 24
        if self.at_least(7, 1, 350):
            return 8
        if self.at_least(7, 1, 320):
            return 12
        return 8
