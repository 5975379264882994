"""The window of a program as assistive tools read it: a private AT-SPI
accessibility bus for the test, and the texts that a program's window shows
on it (Qt exports its accessibility tree there when
QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set)."""

import os
import shutil
import subprocess
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# How long the bus may take to come up on a loaded machine; reached only when
# something is wrong.
START_LIMIT_MS = 60000


class AccessibilityBus:
    """A session bus of its own, on which D-Bus starts the accessibility
    bus (at-spi-bus-launcher, with the registry); both end with it. `env`
    holds what a program needs to export its window there; this process
    reads from the same bus."""

    def __init__(self):
        self._folder = tempfile.mkdtemp(prefix="a11y-")
        # The launcher keeps its socket in the runtime folder: this one, not
        # the user's, which other tests may share.
        # The buses' own messages (and the services they start) go to a log
        # of their own, shown when the start fails.
        self._log = os.path.join(self._folder, "buses.log")
        with open(self._log, "w", encoding="utf-8") as log:
            self._session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                              "--print-address=1"], stdout=subprocess.PIPE, stderr=log,
                                             text=True, env=dict(os.environ, XDG_RUNTIME_DIR=self._folder))
        session_address = self._session.stdout.readline().strip()
        if not session_address:
            self._fail("the session bus did not start")
        # Asking for the address starts the accessibility bus.
        asked = subprocess.run(["dbus-send", f"--bus={session_address}", "--dest=org.a11y.Bus",
                                f"--reply-timeout={START_LIMIT_MS}", "--print-reply=literal", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], capture_output=True, text=True,
                               timeout=START_LIMIT_MS / 1000 + 10)
        address = asked.stdout.strip()
        if asked.returncode != 0 or not address:
            self._fail(f"the accessibility bus did not start: {asked.stderr}")
        # Qt asks the session bus for the accessibility bus.
        self.env = {"DBUS_SESSION_BUS_ADDRESS": session_address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        # This process's AT-SPI library finds the bus where the launcher
        # announced it, on the X display's root window; an address in the
        # environment would come first, and the programs started from here
        # would inherit it (Qt 6.4 given it exports nothing).
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def _fail(self, what):
        with open(self._log, encoding="utf-8", errors="replace") as log:
            logged = log.read()
        self.stop()
        raise RuntimeError(f"{what}; the buses logged: {logged}")

    def stop(self):
        if self._session.poll() is None:
            self._session.terminate()
            self._session.wait()
        shutil.rmtree(self._folder, ignore_errors=True)


def _application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def _showing_parts(node):
    """The node and its descendants that show, in tree order."""
    if not node.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from _showing_parts(child)


def _fresh_windows(pid):
    """The windows of process `pid` on the bus, read afresh: the library's
    cache follows the program's changes only through events, which this
    process does not dispatch."""
    application = _application(pid)
    if application is None:
        return []
    application.set_cache_mask(Atspi.Cache.NONE)
    application.clear_cache()
    windows = (application.get_child_at_index(index) for index in range(application.get_child_count()))
    return [window for window in windows if window is not None]


def shown_texts(pid):
    """The names of the parts of the windows of process `pid` that show (the
    text of a label, of a button), as a screen reader would read them;
    empty while the process has no window on the bus."""
    try:
        return [name for window in _fresh_windows(pid) for part in _showing_parts(window)
                if (name := part.get_name())]
    except GLib.Error:
        # A part went away while it was read (a dialog closed): read again.
        return []


def part_extents(pid, match):
    """Where the first showing part of the windows of process `pid` that
    `match(name, role)` accepts lies on the screen, as (x, y, width, height);
    None while no such part shows. `role` is AT-SPI's name for the part's
    role ("push button", "label", ...)."""
    try:
        for window in _fresh_windows(pid):
            for part in _showing_parts(window):
                if match(part.get_name() or "", part.get_role_name()):
                    box = part.get_extents(Atspi.CoordType.SCREEN)
                    return box.x, box.y, box.width, box.height
    except GLib.Error:
        pass
    return None


def focused_texts(pid):
    """The names of the innermost part of the windows of process `pid` that
    has the keyboard focus (its containers report the focus too) and of the
    showing parts inside it, in tree order; empty while no showing part has
    the focus."""
    try:
        focused = None
        for window in _fresh_windows(pid):
            for part in _showing_parts(window):
                if part.get_state_set().contains(Atspi.StateType.FOCUSED):
                    focused = part
        if focused is not None:
            return [name for inner in _showing_parts(focused) if (name := inner.get_name())]
    except GLib.Error:
        pass
    return []
