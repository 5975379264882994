"""Network faults on a seeded schedule, applied to a stream's datagrams
before they are sent: loss, loss bursts, reordering, duplication,
corruption, delay, and silence windows that trigger the client's time-outs."""

import heapq
import random
import zlib
from dataclasses import dataclass, field


@dataclass
class StreamFaults:
    loss: float = 0.0            # share of datagrams dropped one by one
    burst_chance: float = 0.0    # chance per datagram that a loss burst starts
    burst_length: int = 0        # datagrams lost per burst
    reorder: float = 0.0         # chance a datagram swaps places with the next
    duplicate: float = 0.0       # chance a datagram is sent twice
    corrupt: float = 0.0         # chance one byte of a datagram is flipped
    delay_ms: float = 0.0        # fixed extra delay
    jitter_ms: float = 0.0       # extra random delay, 0..jitter
    silence: list = field(default_factory=list)  # [start_s, end_s or None] from the first datagram

    @classmethod
    def from_dict(cls, d: dict) -> "StreamFaults":
        known = {k: v for k, v in (d or {}).items() if k in cls.__dataclass_fields__}
        unknown = set(d or {}) - set(known)
        if unknown:
            raise ValueError(f"unknown fault settings: {sorted(unknown)}")
        out = cls(**known)
        for name in ("loss", "burst_chance", "reorder", "duplicate", "corrupt"):
            value = getattr(out, name)
            if not 0.0 <= value <= 1.0:
                raise ValueError(f"{name} must be a share between 0 and 1, got {value}")
        if out.burst_length < 0 or out.delay_ms < 0 or out.jitter_ms < 0:
            raise ValueError("burst length and delays must not be negative")
        return out

    @property
    def active(self) -> bool:
        return any([self.loss, self.burst_chance and self.burst_length, self.reorder, self.duplicate,
                    self.corrupt, self.delay_ms, self.jitter_ms, self.silence])


class FaultInjector:
    """Decides the fate of each datagram. The same seed and the same
    datagram sequence give the same decisions."""

    def __init__(self, faults: StreamFaults, seed: int, stream: str):
        self.faults = faults
        self.random = random.Random((seed << 8) ^ zlib.crc32(stream.encode()))
        self.stream = stream
        self.started_at = None
        self._burst_left = 0
        self._held = None
        self.counts = {"sent": 0, "dropped": 0, "burst_dropped": 0, "reordered": 0,
                       "duplicated": 0, "corrupted": 0, "silenced": 0}

    def silent(self, now: float) -> bool:
        if self.started_at is None:
            return False
        elapsed = now - self.started_at
        for start, end in self.faults.silence:
            if elapsed >= start and (end is None or elapsed < end):
                return True
        return False

    def apply(self, datagrams, now: float) -> list:
        """[(due_time, datagram)] for the datagrams handed in at time now."""
        if self.started_at is None:
            self.started_at = now
        f = self.faults
        out = []
        for data in datagrams:
            if self.silent(now):
                self.counts["silenced"] += 1
                continue
            if self._burst_left > 0:
                self._burst_left -= 1
                self.counts["burst_dropped"] += 1
                continue
            if f.burst_length and f.burst_chance and self.random.random() < f.burst_chance:
                self._burst_left = f.burst_length - 1
                self.counts["burst_dropped"] += 1
                continue
            if f.loss and self.random.random() < f.loss:
                self.counts["dropped"] += 1
                continue
            if f.corrupt and self.random.random() < f.corrupt and data:
                buf = bytearray(data)
                pos = self.random.randrange(len(buf))
                buf[pos] ^= 1 << self.random.randrange(8)
                data = bytes(buf)
                self.counts["corrupted"] += 1
            copies = 2 if f.duplicate and self.random.random() < f.duplicate else 1
            if copies == 2:
                self.counts["duplicated"] += 1
            due = now + (f.delay_ms + (self.random.random() * f.jitter_ms if f.jitter_ms else 0.0)) / 1000.0
            for _ in range(copies):
                if self._held is not None:
                    out.append((due, data))
                    out.append(self._held)
                    self._held = None
                elif f.reorder and self.random.random() < f.reorder:
                    self._held = (due, data)
                    self.counts["reordered"] += 1
                else:
                    out.append((due, data))
        self.counts["sent"] += len(out)
        return out

    def flush(self, now: float) -> list:
        """A datagram held back for reordering leaves when nothing follows."""
        held, self._held = self._held, None
        return [held] if held else []


class Outbox:
    """Datagrams waiting for their due time."""

    def __init__(self):
        self._heap = []
        self._n = 0

    def add(self, items):
        for due, data in items:
            self._n += 1
            heapq.heappush(self._heap, (due, self._n, data))

    def due(self, now: float) -> list:
        out = []
        while self._heap and self._heap[0][0] <= now:
            out.append(heapq.heappop(self._heap)[2])
        return out

    def next_due(self):
        return self._heap[0][0] if self._heap else None

    def __len__(self):
        return len(self._heap)
