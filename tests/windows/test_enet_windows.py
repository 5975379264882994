"""The transport's Windows socket layer (under wine) against the libenet peer
(a Linux process) on 127.0.0.1: connect, messages both ways, disconnect.
Wine maps Windows Sockets onto the machine's sockets, so this is a real
exchange through WSASendMsg and WSARecvMsg."""
import os
import queue
import subprocess
import threading

import pytest

import winerun

ENETPEER = os.environ["ENETPEER"]
TIMEOUT = 20


class Lines:
    """Lines of a program's standard output, read by a thread."""

    def __init__(self, process, name):
        self.process = process
        self.name = name
        self.queue = queue.Queue()
        self.backlog = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.queue.put(line.strip())
        self.queue.put(None)

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def expect(self, prefix):
        """The first line starting with prefix; other lines wait for their turn."""
        for line in self.backlog:
            if line.startswith(prefix):
                self.backlog.remove(line)
                return line.split()[1:]
        while True:
            try:
                line = self.queue.get(timeout=TIMEOUT)
            except queue.Empty:
                raise AssertionError("%s: no line starting with %r" % (self.name, prefix))
            assert line is not None, "%s ended while waiting for %r" % (self.name, prefix)
            assert not line.startswith("ERR"), "%s: %s" % (self.name, line)
            if line.startswith(prefix):
                return line.split()[1:]
            self.backlog.append(line)


@pytest.fixture
def connection():
    peer = subprocess.Popen([ENETPEER, "server", "--channels", "8"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True, bufsize=1)
    peer_lines = Lines(peer, "enetpeer")
    port = peer_lines.expect("PORT")[0]
    client = winerun.start("enet_peer_client", port)
    client_lines = Lines(client, "windows client")
    # The prefix says Windows 10, so every datagram carries an ECN record.
    assert client_lines.expect("QOS")[0] == "ecn=1"
    client_lines.expect("CONNECT")
    peer_lines.expect("CONNECT")
    yield client_lines, peer_lines
    for lines in (client_lines, peer_lines):
        try:
            lines.send("quit")
        except BrokenPipeError:
            pass
        try:
            lines.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            lines.process.kill()


SIZES = [1, 872, 873, 65536]


@pytest.mark.parametrize("kind", ["r", "u"])
def test_messages_both_ways(connection, kind):
    client, peer = connection
    for seed, size in enumerate(SIZES, start=1):
        client.send("send 1 %s %d %d" % (kind, size, seed))
        length, hash_sent = client.expect("SENT")
        channel, _flags, length_received, hash_received = peer.expect("RECV")
        assert (channel, length_received, hash_received) == ("1", length, hash_sent), (kind, size)

        peer.send("send 2 %s %d %d" % (kind, size, seed + 100))
        client.send("pattern %d %d" % (size, seed + 100))
        expected = client.expect("PATTERN")[0]
        channel, _flags, length_received, hash_received = client.expect("RECV")
        assert (channel, length_received, hash_received) == ("2", str(size), expected), (kind, size)


def test_disconnect_from_either_side(connection):
    client, peer = connection
    client.send("disconnect 7")
    assert peer.expect("DISCONNECT") == ["7"]
    assert client.expect("DISCONNECT") == ["0"]
