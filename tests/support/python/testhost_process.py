"""One local test host process on loopback, for the process tests and the run
command: its scenario written to a file, the ports chosen by the host itself,
its events read from its standard output as they come."""

import json
import os
import subprocess
import threading
import time

TESTHOST_DIR = os.environ.get("CORVANTIS_TESTHOST_DIR") or os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "testhost"))

# How long the host may take to listen; reached only when something is wrong.
START_LIMIT_S = 30


class TestHost:
    """Started on construction; `stop` ends it. `events` grows as the host
    reports (a list of dicts, appended by a reader thread)."""

    def __init__(self, state_dir, name=None, uuid=None, pin="4321", apps=None, faults=(), running_app=0,
                 stream=None, log=None):
        self.name = name
        self.uuid = uuid
        self.pin = pin
        self.state_dir = state_dir
        os.makedirs(state_dir, exist_ok=True)
        scenario = {"pin": pin, "http_port": 0, "https_port": 0, "faults": list(faults)}
        if name is not None:
            scenario["host_name"] = name
        if uuid is not None:
            scenario["uuid"] = uuid
        if apps is not None:
            scenario["apps"] = apps
        if running_app:
            scenario["running_app"] = running_app
        if stream is not None:
            # The streaming side, with its settings, on a port of its own.
            scenario.update(stream=stream, rtsp_port=0)
        scenario_file = os.path.join(state_dir, "scenario.json")
        with open(scenario_file, "w", encoding="utf-8") as f:
            json.dump(scenario, f)
        env = dict(os.environ, PYTHONPATH=TESTHOST_DIR, PYTHONDONTWRITEBYTECODE="1")
        errors = open(log, "w", encoding="utf-8") if log else subprocess.DEVNULL
        try:
            self.process = subprocess.Popen(
                ["/usr/bin/python3", "-m", "testhost", "--scenario", scenario_file, "--state-dir", state_dir,
                 *([] if stream is not None else ["--no-stream"]), "--events", "-"],
                cwd=TESTHOST_DIR, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=errors,
                text=True)
        finally:
            if log:
                errors.close()
        self.events = []
        self.http_port = 0
        self._changed = threading.Condition()
        self._ready = threading.Event()
        self._reader = threading.Thread(target=self._read_events, daemon=True)
        self._reader.start()
        if not self._ready.wait(START_LIMIT_S) or not self.http_port:
            self.stop()
            raise RuntimeError(f"test host {name or ''} did not start" + (f"; see {log}" if log else ""))

    def _read_events(self):
        for line in self.process.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                continue
            with self._changed:
                self.events.append(event)
                self._changed.notify_all()
            if event.get("event") == "ready":
                self.http_port = event["http_port"]
                self.name = self.name or event.get("host")
                self._ready.set()
        self._ready.set()

    @property
    def address(self):
        return f"127.0.0.1:{self.http_port}"

    def saw(self, predicate):
        """Whether any event so far satisfies the predicate."""
        return any(predicate(event) for event in list(self.events))

    def wait_for(self, predicate, timeout, give_up=lambda: False):
        """Waits until an event satisfies the predicate (True), or until
        `give_up()` holds or the time is up (False). `give_up` is looked at on
        each event and at least twice a second."""
        deadline = time.monotonic() + timeout
        with self._changed:
            while not self.saw(predicate):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or give_up():
                    return False
                self._changed.wait(min(remaining, 0.5))
            return True

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
