"""When a program's first window appears on an X display, seen from the X
server's side: the time its top-level window is mapped and the time the
first drawing reaches it (an XDamage report). Qt leaves a window's
background to the program (no background pixmap), so the first damage is
the first frame the program painted, whatever it paints with.

Through libX11 and libXdamage by ctypes: no X binding for Python is needed.
"""

import ctypes
import ctypes.util
import select
import time

_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_CREATE_NOTIFY = 16
_MAP_NOTIFY = 19
_DAMAGE_NOTIFY = 0  # added to the extension's event base
_DAMAGE_REPORT_NON_EMPTY = 3


class _MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong)]


class _Event(ctypes.Union):
    # XEvent is 24 longs on every platform.
    _fields_ = [("type", ctypes.c_int), ("map", _MapEvent), ("damage", _DamageEvent),
                ("pad", ctypes.c_long * 24)]


def _load(name, soname):
    return ctypes.CDLL(ctypes.util.find_library(name) or soname)


_x11 = _load("X11", "libX11.so.6")
_xdamage = _load("Xdamage", "libXdamage.so.1")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xdamage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                           ctypes.POINTER(ctypes.c_int)]
_xdamage.XDamageCreate.restype = ctypes.c_ulong
_xdamage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]


# A window may be gone before its damage record is made; Xlib's default
# handler would end the process for that.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ERROR_HANDLER(lambda display, error: 0)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_x11.XSetErrorHandler(_ignore_errors)


class FirstFrameWatch:
    """Opened before the programs start, one after the other; `wait` returns
    the times (from time.monotonic) at which the first top-level window made
    since `forget` was mapped and first painted, or None for what did not
    happen by the deadline."""

    def __init__(self, display_name):
        self._display = _x11.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open X display {display_name}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not _xdamage.XDamageQueryExtension(self._display, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self._damage_event = event_base.value + _DAMAGE_NOTIFY
        _x11.XSelectInput(self._display, _x11.XDefaultRootWindow(self._display), _SUBSTRUCTURE_NOTIFY_MASK)
        _x11.XSync(self._display, 0)

    def forget(self):
        """Drops what the display reported so far (the last program's end)."""
        _x11.XSync(self._display, 0)
        event = _Event()
        while _x11.XPending(self._display):
            _x11.XNextEvent(self._display, ctypes.byref(event))

    def wait(self, deadline, gave_up=lambda: False):
        mapped = painted = window = None
        event = _Event()
        connection = _x11.XConnectionNumber(self._display)
        while painted is None and time.monotonic() < deadline and not gave_up():
            if not _x11.XPending(self._display):
                select.select([connection], [], [], 0.05)
                continue
            _x11.XNextEvent(self._display, ctypes.byref(event))
            now = time.monotonic()
            if event.type == _CREATE_NOTIFY:
                # Watched from its creation: a frame painted as soon as the
                # window is mapped is not missed. (The window field sits where
                # a map event has it.)
                _xdamage.XDamageCreate(self._display, event.map.window, _DAMAGE_REPORT_NON_EMPTY)
                _x11.XFlush(self._display)
            elif event.type == _MAP_NOTIFY and window is None and not event.map.override_redirect:
                window, mapped = event.map.window, now
            elif event.type == self._damage_event and event.damage.drawable == window:
                painted = now
        return mapped, painted

    def close(self):
        _x11.XCloseDisplay(self._display)
