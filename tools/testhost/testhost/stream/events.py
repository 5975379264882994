"""A small event recorder the streaming side reports through. Part of the
program's event log when a sink is given; tests wait on it directly."""

import threading
import time


class EventRecorder:
    def __init__(self, sink=None, keep: int = 100000):
        self._sink = sink
        self._events = []
        self._keep = keep
        self._cond = threading.Condition()

    def __call__(self, event: str, **fields):
        record = {"event": event, "time": time.time(), **fields}
        with self._cond:
            self._events.append(record)
            if len(self._events) > self._keep:
                del self._events[: len(self._events) - self._keep]
            self._cond.notify_all()
        if self._sink is not None:
            self._sink(event, fields)
        return record

    def all(self, event: str = None) -> list:
        with self._cond:
            return [e for e in self._events if event is None or e["event"] == event]

    def wait_for(self, predicate, timeout: float = 10.0):
        """The first recorded event that satisfies predicate, waiting up to
        timeout seconds for it; None when none came."""
        deadline = time.monotonic() + timeout
        seen = 0
        with self._cond:
            while True:
                for e in self._events[seen:]:
                    if predicate(e):
                        return e
                seen = len(self._events)
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self._cond.wait(left)

    def wait_event(self, event: str, timeout: float = 10.0, **match):
        return self.wait_for(lambda e: e["event"] == event and all(e.get(k) == v for k, v in match.items()),
                             timeout)
