"""Addresses on loopback that a test may send to expecting nobody there, or
nobody answering."""
import contextlib
import errno
import socket


def closed_port():
    """A TCP port on 127.0.0.1 that nothing listens on, as just found: the
    system hands out a free port, which is then released and tried. Tests use
    it instead of another loopback address, where anything else on a shared
    machine may listen."""
    for _ in range(20):
        with socket.socket() as s:
            s.bind(("127.0.0.1", 0))
            port = s.getsockname()[1]
        with socket.socket() as probe:
            probe.settimeout(5)
            if probe.connect_ex(("127.0.0.1", port)) == errno.ECONNREFUSED:
                return port
    raise RuntimeError("no closed loopback port found")


def closed_address():
    """"127.0.0.1:<closed port>", as the client's command line takes it."""
    return f"127.0.0.1:{closed_port()}"


@contextlib.contextmanager
def silent_listener():
    """A TCP port on 127.0.0.1 that takes connections and never answers, for
    as long as the block lasts: a host that is there but says nothing."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        s.listen()
        yield s.getsockname()[1]
