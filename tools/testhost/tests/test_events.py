"""The host's event log as a parent process reads it: JSON lines on a pipe."""

import json
import os
import threading

from testhost.events import EventLog

# Well past the pipe's buffer (64 KiB on Linux), so that a log writing in the
# logging thread would block on the unread pipe.
LINES = 2000


def test_a_reader_that_falls_behind_does_not_hold_up_the_logging_thread():
    read_end, write_end = os.pipe()
    stream = os.fdopen(write_end, "w", encoding="utf-8")
    log = EventLog(stream=stream, host_name="h")
    logged = threading.Event()

    def log_many():
        for n in range(LINES):
            log.emit("control_message", n=n, padding="x" * 64)
        logged.set()

    threading.Thread(target=log_many, daemon=True).start()
    try:
        # Nobody reads the pipe while the thread logs.
        assert logged.wait(10), "logging blocked on the unread pipe"
        assert len(log.events("control_message")) == LINES
    finally:
        # The reader catches up: every line arrives, in order.
        def close():
            log.close()
            stream.close()

        with os.fdopen(read_end, encoding="utf-8") as reader:
            closer = threading.Thread(target=close)
            closer.start()
            lines = [json.loads(line) for line in reader]
            closer.join()
    assert [e["n"] for e in lines] == list(range(LINES))
    assert all(e["event"] == "control_message" and e["host"] == "h" for e in lines)
