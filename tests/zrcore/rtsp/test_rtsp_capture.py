"""One plain RTSP handshake between the client core and the local test host,
captured with tshark on loopback and decoded with port 48010 as RTSP: every
request and answer must decode, the session descriptions in both directions
must go through the SDP dissector, and no frame may carry a malformed-packet
mark except the one tshark gives the offer's media line (see below).

The handshake runs in a network namespace of its own, so the fixed RTSP
port never meets another test's; that takes root (CI runs as root)."""

import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

import pytest

RTSP_PORT = 48010
MARKER_PORT = 40999
HOST_VERSION = "7.1.431.-1"


def _tshark_fields(capture, display_filter, *fields):
    command = ["tshark", "-n", "-r", capture, "-d", f"tcp.port=={RTSP_PORT},rtsp", "-Y", display_filter,
               "-T", "fields", "-E", "separator=|"]
    for name in fields:
        command += ["-e", name]
    result = subprocess.run(command, capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    return [line.split("|") for line in result.stdout.splitlines() if line]


def _read_line(stream, pattern, what):
    """The first line of stream matching pattern; fails at its end."""
    for line in stream:
        if re.search(pattern, line):
            return line
    raise AssertionError(f"{what} never appeared")


def capture_handshake(workdir):
    """Runs inside the namespace: returns the capture file's path."""
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    capture = os.path.join(workdir, "handshake.pcapng")
    tshark = subprocess.Popen(
        ["tshark", "-n", "-l", "-P", "-i", "lo", "-f", f"tcp port {RTSP_PORT} or udp port {MARKER_PORT}",
         "-w", capture],
        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    host = None
    try:
        _read_line(tshark.stderr, r"Capturing on", "tshark's capture start")
        options = {"app_version": HOST_VERSION, "rtsp_port": RTSP_PORT, "address": "127.0.0.1"}
        host = subprocess.Popen([sys.executable, os.environ["RTSP_RUNNER"], json.dumps(options)],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        ready = json.loads(_read_line(host.stdout, r'"event": "ready"', "the test host"))
        assert ready["rtsp_port"] == RTSP_PORT
        with open(os.path.join(workdir, "ready.json"), "w", encoding="utf-8") as f:
            json.dump(ready, f)

        probe = subprocess.run([os.environ["RTSP_PROBE"], "127.0.0.1", HOST_VERSION, ready["rtsp_url"]],
                               capture_output=True, text=True, timeout=60)
        assert probe.returncode == 0, probe.stdout + probe.stderr

        # Packets are captured in order: once the marker is seen, the whole
        # handshake before it is in the file.
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as marker:
            marker.sendto(b"capture-end", ("127.0.0.1", MARKER_PORT))
        _read_line(tshark.stdout, str(MARKER_PORT), "the end marker in the capture")
    finally:
        tshark.send_signal(signal.SIGINT)
        tshark.communicate(timeout=30)
        if host is not None:
            host.stdin.close()
            host.wait(timeout=30)
    return capture


# The offer's media line is "m=video <port>  " (port, two spaces, nothing
# after): the form the hosts of this protocol take, which tshark's SDP
# dissector calls incomplete. These are the only marks allowed, and only
# on that line of the ANNOUNCE.
MEDIA_LINE_MARKS = {"Invalid SDP whitespace (extra space character)", "Invalid SDP line (missing required fields)"}


def check_capture(capture, video_port):
    marked = _tshark_fields(capture, "_ws.malformed || _ws.expert.severity >= error", "frame.number",
                            "rtsp.method", "_ws.expert.message", "sdp.media.port")
    assert len(marked) <= 1, f"frames marked malformed or in error: {marked}"
    for _, method, messages, media_port in marked:
        assert method == "ANNOUNCE", marked
        assert set(messages.split(",")) == MEDIA_LINE_MARKS, marked
        assert media_port == str(video_port), marked

    requests = [row[0] for row in _tshark_fields(capture, "rtsp.request", "rtsp.method")]
    assert requests == ["OPTIONS", "DESCRIBE", "SETUP", "SETUP", "SETUP", "ANNOUNCE", "PLAY"]
    statuses = [row[0] for row in _tshark_fields(capture, "rtsp.response", "rtsp.status")]
    assert statuses == ["200"] * 7

    # The description comes in the DESCRIBE answer, the offer in the ANNOUNCE.
    sdp = _tshark_fields(capture, "sdp", "rtsp.method", "rtsp.status", "sdp.owner.username",
                         "sdp.session_name", "sdp.session_attr.field")
    assert len(sdp) == 2, sdp
    answer, offer = sdp
    assert answer[1] == "200"
    assert offer[0] == "ANNOUNCE"
    assert offer[2] == "android"
    assert offer[3] == "NVIDIA Streaming Client"
    attributes = offer[4].split(",")
    assert "x-nv-video[0].clientViewportWd" in attributes
    assert "x-nv-aqos.packetDuration" in attributes


def test_plain_handshake_decodes_cleanly_in_tshark():
    if os.geteuid() != 0:
        pytest.skip("needs root for a network namespace of its own")
    for tool in ("tshark", "unshare", "ip"):
        if shutil.which(tool) is None:
            pytest.skip(f"{tool} is not installed")
    with tempfile.TemporaryDirectory() as workdir:
        inside = subprocess.run(["unshare", "--net", sys.executable, __file__, workdir], capture_output=True,
                                text=True, timeout=100)
        assert inside.returncode == 0, inside.stdout + inside.stderr
        with open(os.path.join(workdir, "ready.json"), encoding="utf-8") as f:
            ready = json.load(f)
        check_capture(os.path.join(workdir, "handshake.pcapng"), ready["video_port"])


if __name__ == "__main__":
    capture_handshake(sys.argv[1])
