"""Local test host: plays the host side of the GameStream protocol.

It is an independent implementation written from the wire protocol alone and
shares no code with the client, so that the client's end-to-end tests check
the client against something it did not write itself.

Layout:
  scenario.py  - `Scenario`: everything configurable (identity, versions,
                 ports, apps, PIN, faults, JSON API answers); JSON file plus
                 command-line options.
  events.py    - `EventLog`: one JSON line per request and per outcome.
  hooks.py     - `StreamHooks`: the start/stop callbacks of the streaming side.
  identity.py  - the host's RSA key and self-signed certificate.
  pairing.py   - host side of the five-stage PIN pairing.
  tlsserver.py - HTTP and HTTPS listeners (OpenSSL through pyOpenSSL, so a
                 self-signed client certificate can be accepted and checked
                 against the paired set afterwards).
  handlers.py  - the HTTP(S) commands: serverinfo, applist, appasset, launch,
                 resume, cancel, pair, unpair, and the JSON API.
  control.py   - "/_testhost/" requests (--control) that let a test in
                 another process change faults, PIN and running app.
  host.py      - `TestHost`: owns the state and the listeners.

Where the streaming side plugs in:
  The subpackage `testhost.stream` may define a function `register(hooks)`.
  `TestHost` imports it (unless streaming is disabled) and calls it once with
  its `StreamHooks` registry. The streaming side adds a plugin object whose
  optional methods are:
    host_started(host)      listeners are up; bind RTSP etc. (may update
                            host.scenario.rtsp_port if it bound port 0)
    launch(session)         a launch or resume was accepted; `session` is a
                            `LaunchSession` with the app, mode, rikey/rikeyid
                            and every query parameter the client sent
    quit(session)           the running app was quit (cancel or shutdown)
    host_stopping(host)     the host is shutting down
  The launch reply's "sessionUrl0" is "rtsp://<addr>:<rtsp_port>" (or
  "rtspenc://" when the scenario says the RTSP channel is encrypted), with
  <addr> the address the client reached the host on. Streaming-side events go
  through `host.events.emit(...)` so that one file holds everything; its
  settings live in the scenario's "stream" object, which this side passes
  through untouched.
"""

__all__ = ["Scenario", "EventLog", "StreamHooks", "TestHost"]


def __getattr__(name):
    # Lazy so that `import testhost.stream` does not pull in the listeners.
    if name == "Scenario":
        from .scenario import Scenario
        return Scenario
    if name == "EventLog":
        from .events import EventLog
        return EventLog
    if name == "StreamHooks":
        from .hooks import StreamHooks
        return StreamHooks
    if name == "TestHost":
        from .host import TestHost
        return TestHost
    raise AttributeError(name)
