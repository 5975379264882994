"""JSON-lines event log: one line per request, per outcome, per state change.

Every line is an object with at least "t" (seconds since the log started),
"host" (the host name) and "event". Tests read the file, or, in-process, use
`events()` and `wait_for()`, which block on a condition instead of sleeping.
"""

import collections
import json
import sys
import threading
import time

# How long close() waits for a reader that stopped taking lines.
CLOSE_DRAIN_SECONDS = 5.0


class EventLog:
    def __init__(self, path=None, stream=None, host_name=""):
        """`path`: file to append to; `stream`: an open text stream (stdout);
        neither: kept in memory only."""
        self._lock = threading.Condition()
        self._events = []
        self._start = time.monotonic()
        self._host_name = host_name
        self._file = None
        self._owns_file = False
        if path is not None and path != "-":
            self._file = open(path, "a", encoding="utf-8", buffering=1)
            self._owns_file = True
        elif path == "-" or stream is not None:
            self._file = stream or sys.stdout
        # Lines go out from a thread of their own: a reader that falls behind
        # (a pipe whose reader is busy) must never hold up the thread that
        # logs, which may be serving the control stream or a request.
        self._pending = collections.deque()
        self._writer = None
        if self._file is not None:
            self._writer = threading.Thread(target=self._write_lines, name="testhost-events", daemon=True)
            self._writer.start()

    def emit(self, event, **fields):
        record = {"t": round(time.monotonic() - self._start, 6), "host": self._host_name, "event": event}
        record.update(fields)
        line = json.dumps(record, sort_keys=False, default=str)
        with self._lock:
            self._events.append(record)
            if self._writer is not None:
                self._pending.append(line)
            self._lock.notify_all()
        return record

    def _write_lines(self):
        out = self._file
        while True:
            with self._lock:
                while not self._pending and self._writer is not None:
                    self._lock.wait()
                if not self._pending:
                    return
                lines = list(self._pending)
                self._pending.clear()
            try:
                out.write("".join(line + "\n" for line in lines))
                out.flush()
            except (OSError, ValueError):
                pass  # a closed stdout must not take the host down

    def events(self, event=None, **match):
        with self._lock:
            return [e for e in self._events if _matches(e, event, match)]

    def wait_for(self, event=None, timeout=10.0, **match):
        """The first record matching, waiting for it up to `timeout` seconds."""
        deadline = time.monotonic() + timeout
        with self._lock:
            while True:
                for e in self._events:
                    if _matches(e, event, match):
                        return e
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise TimeoutError(f"no {event or 'event'} matching {match} within {timeout}s")
                self._lock.wait(remaining)

    def close(self):
        """Writes what is still pending (waiting a bounded time for a reader
        that stopped reading), then closes the file."""
        with self._lock:
            writer, self._writer = self._writer, None
            self._lock.notify_all()
        if writer is not None:
            writer.join(CLOSE_DRAIN_SECONDS)
        with self._lock:
            if self._owns_file and self._file is not None and (writer is None or not writer.is_alive()):
                self._file.close()
            self._file = None


def _matches(record, event, match):
    if event is not None and record.get("event") != event:
        return False
    return all(record.get(k) == v for k, v in match.items())
