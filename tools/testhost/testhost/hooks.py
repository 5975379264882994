"""Registry of the streaming side's callbacks.

A plugin is any object with some of the methods host_started(host),
launch(session), quit(session) and host_stopping(host). The HTTP side calls
them at the matching moments; a plugin that raises from `launch` makes the
launch fail with an XML error status, and the error is logged as an event.
"""

import threading
from dataclasses import dataclass, field
from typing import Optional

HOOK_NAMES = ("host_started", "launch", "quit", "host_stopping")


@dataclass
class LaunchSession:
    verb: str                   # "launch" or "resume"
    app_id: int
    app_title: str
    session_url: str            # what the launch reply carries as "sessionUrl0"
    client_address: str
    host_address: str           # the address the client reached us on
    client_cert_sha256: Optional[str]
    width: int = 0
    height: int = 0
    fps: int = 0
    rikey: bytes = b""          # remote input AES key (16 bytes)
    rikeyid: int = 0            # signed 32-bit key id as sent
    query: dict = field(default_factory=dict)  # every parameter as received


class StreamHooks:
    def __init__(self):
        self._lock = threading.Lock()
        self._plugins = []

    def register(self, plugin):
        with self._lock:
            self._plugins.append(plugin)
        return plugin

    def unregister(self, plugin):
        with self._lock:
            self._plugins.remove(plugin)

    def call(self, name, arg):
        """Calls `name` on every plugin that has it; exceptions propagate."""
        assert name in HOOK_NAMES, name
        with self._lock:
            plugins = list(self._plugins)
        for plugin in plugins:
            method = getattr(plugin, name, None)
            if method is not None:
                method(arg)

    def __len__(self):
        with self._lock:
            return len(self._plugins)
