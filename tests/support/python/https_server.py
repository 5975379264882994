"""A local HTTPS server for process tests: Python's http.server wrapped in
ssl, with a server certificate from a test CA made by `openssl req`.

It serves fixed resources by path (anything else is a 404), records every
request with its headers, and can hold a body part-way until the test
releases it (to catch a download in progress without timing it).

With `ca = CertificateAuthority(folder, names)`, in a test's own process:
`server = HttpsServer(ca.server_cert, ca.server_key, routes).start()`, then
`server.port`, `server.requests()` and `server.release(path)`.
As a separate process (for one started inside a network namespace):
`python3 https_server.py --cert C --key K --port 443 --routes routes.json`;
it writes one JSON event a line on its standard output ("listening",
"request", "held") and reads "release <path>" lines on its standard input.
`ServerProcess` starts and drives that form."""

import argparse
import json
import os
import shutil
import ssl
import subprocess
import sys
import threading
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from testhost.stream.events import EventRecorder

# How long a held body waits for its release, and how long a test waits for
# an event; reached only when something is wrong.
HOLD_LIMIT_S = 120
EVENT_LIMIT_S = 60


def _openssl(*args):
    done = subprocess.run(["openssl", *args], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError(f"openssl {' '.join(args)} failed: {done.stderr}")
    return done.stdout


class CertificateAuthority:
    """A test certificate authority in `folder` and a server certificate it
    signed for `names` (host names, or addresses written "IP:127.0.0.1")."""

    def __init__(self, folder, names):
        os.makedirs(folder, exist_ok=True)
        self.folder = folder
        self.cert = os.path.join(folder, "ca.pem")
        self.server_cert = os.path.join(folder, "server.pem")
        self.server_key = os.path.join(folder, "server.key")
        ca_key = os.path.join(folder, "ca.key")
        request = os.path.join(folder, "server.csr")
        extensions = os.path.join(folder, "server.ext")
        _openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                 "/CN=Corvantis Test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                 "keyUsage=critical,keyCertSign,cRLSign", "-keyout", ca_key, "-out", self.cert)
        _openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", f"/CN={names[0]}", "-keyout", self.server_key,
                 "-out", request)
        alt_names = ",".join(name if name.startswith("IP:") else f"DNS:{name}" for name in names)
        with open(extensions, "w", encoding="utf-8") as f:
            f.write(f"subjectAltName={alt_names}\nextendedKeyUsage=serverAuth\n")
        _openssl("x509", "-req", "-in", request, "-CA", self.cert, "-CAkey", ca_key, "-CAcreateserial", "-days",
                 "2", "-extfile", extensions, "-out", self.server_cert)

    def hashed_folder(self, folder):
        """A folder that holds only this CA, under the hashed name OpenSSL
        looks certificates up by: a stand-in for /etc/ssl/certs."""
        os.makedirs(folder, exist_ok=True)
        subject_hash = _openssl("x509", "-noout", "-subject_hash", "-in", self.cert).strip()
        shutil.copyfile(self.cert, os.path.join(folder, f"{subject_hash}.0"))
        return folder


@dataclass
class Route:
    """One resource. `hold_at`: the number of body bytes sent before the
    body waits for `release`; None sends it whole."""
    body: bytes
    status: int = 200
    content_type: str = "application/octet-stream"
    hold_at: int = None
    released: threading.Event = field(default_factory=threading.Event)


class _Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        server = self.server
        path = self.path.split("?", 1)[0]
        server.note("request", method="GET", path=self.path, headers=dict(self.headers.items()))
        route = server.routes.get(path)
        if route is None:
            route = Route(b"not found\n", status=404, content_type="text/plain")
        self.send_response(route.status)
        self.send_header("Content-Type", route.content_type)
        self.send_header("Content-Length", str(len(route.body)))
        self.end_headers()
        if route.hold_at is None:
            self.wfile.write(route.body)
            return
        self.wfile.write(route.body[:route.hold_at])
        self.wfile.flush()
        server.note("held", path=path, sent=route.hold_at)
        if route.released.wait(HOLD_LIMIT_S):
            self.wfile.write(route.body[route.hold_at:])


class HttpsServer(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, cert, key, routes, port=0, address="127.0.0.1", on_event=None):
        """`on_event(event, fields)` hears of each request as it comes."""
        super().__init__((address, port), _Handler)
        self.routes = dict(routes)
        self.events = EventRecorder(sink=on_event)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        # HTTP/1.1 only: a client that offers HTTP/2 falls back to it.
        context.set_alpn_protocols(["http/1.1"])
        self._context = context
        self._thread = None

    @property
    def port(self):
        return self.server_address[1]

    def finish_request(self, request, client_address):
        # The handshake runs in the connection's own thread: a client that
        # stalls it holds up nobody else.
        request.settimeout(HOLD_LIMIT_S)
        with self._context.wrap_socket(request, server_side=True) as tls:
            self.RequestHandlerClass(tls, client_address, self)

    def handle_error(self, request, client_address):
        # A client that gives up mid-transfer (a refused certificate, an
        # abort) is part of what tests do.
        pass

    def note(self, event, **fields):
        self.events(event, **fields)

    def requests(self):
        return self.events.all("request")

    def release(self, path):
        self.routes[path].released.set()

    def start(self):
        self._thread = threading.Thread(target=self.serve_forever, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        for route in self.routes.values():
            route.released.set()
        self.shutdown()
        self.server_close()


class ServerProcess:
    """The server as a process of its own, started by `launcher` (for
    example a command that enters a network namespace first) with the
    resources of `routes` written to `folder`."""

    def __init__(self, folder, ca, routes, port=443, launcher=()):
        os.makedirs(folder, exist_ok=True)
        described = {}
        for index, (path, route) in enumerate(routes.items()):
            body_file = os.path.join(folder, f"body-{index}")
            with open(body_file, "wb") as f:
                f.write(route.body)
            described[path] = {"file": body_file, "status": route.status, "content_type": route.content_type,
                               "hold_at": route.hold_at}
        routes_file = os.path.join(folder, "routes.json")
        with open(routes_file, "w", encoding="utf-8") as f:
            json.dump(described, f)
        self._log = open(os.path.join(folder, "server.log"), "w", encoding="utf-8")
        self.process = subprocess.Popen(
            [*launcher, sys.executable, os.path.abspath(__file__), "--cert", ca.server_cert, "--key", ca.server_key,
             "--port", str(port), "--routes", routes_file],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True, bufsize=1)
        self.events = EventRecorder()
        threading.Thread(target=self._read, daemon=True).start()
        self.wait_for(lambda e: e["event"] == "listening", "the server listening")

    @property
    def pid(self):
        return self.process.pid

    def _read(self):
        for line in self.process.stdout:
            fields = json.loads(line)
            self.events(fields.pop("event"), **fields)
        self.events("ended")

    def wait_for(self, match, what, limit_s=EVENT_LIMIT_S):
        """The first event so far or to come that `match` accepts."""
        found = self.events.wait_for(lambda e: match(e) or e["event"] == "ended", limit_s)
        if found is None:
            raise TimeoutError(f"{what} did not happen; the server saw {self.events.all()!r}")
        if not match(found):
            with open(self._log.name, encoding="utf-8", errors="replace") as log:
                raise RuntimeError(f"the server ended ({self.process.wait()}) before {what}: {log.read()}")
        return found

    def requests(self):
        return self.events.all("request")

    def release(self, path):
        self.process.stdin.write(f"release {path}\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(EVENT_LIMIT_S)
        self._log.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--routes", required=True)
    args = parser.parse_args()
    with open(args.routes, encoding="utf-8") as f:
        described = json.load(f)
    routes = {}
    for path, entry in described.items():
        with open(entry["file"], "rb") as body:
            routes[path] = Route(body.read(), entry["status"], entry["content_type"], entry["hold_at"])
    lock = threading.Lock()

    def emit(event, fields):
        with lock:
            print(json.dumps({"event": event, **fields}), flush=True)

    server = HttpsServer(args.cert, args.key, routes, port=args.port, on_event=emit)
    server.start()
    emit("listening", {"port": server.port})
    for line in sys.stdin:
        command, _, path = line.strip().partition(" ")
        if command == "release" and path in server.routes:
            server.release(path)
    server.stop()


if __name__ == "__main__":
    main()
