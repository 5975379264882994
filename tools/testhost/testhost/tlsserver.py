"""HTTP and HTTPS listeners.

HTTPS runs on OpenSSL through pyOpenSSL rather than Python's ssl module:
a host must accept any self-signed client certificate during the handshake
and decide afterwards, per request, whether that certificate is paired.
The ssl module cannot skip chain verification of a requested client
certificate; pyOpenSSL's verify callback can.
"""

import io
import socket
import socketserver
import threading
import urllib.parse
from dataclasses import dataclass, field
from http.server import BaseHTTPRequestHandler

from OpenSSL import SSL

MAX_BODY = 1 << 20  # requests are small control messages


@dataclass
class Request:
    method: str
    scheme: str
    path: str                  # without the leading "/"
    raw_query: str
    query: dict                # first value of each name
    headers: dict
    body: bytes
    client_address: str
    local_address: str         # the address the client reached us on
    client_cert: object = None  # cryptography x509.Certificate or None


@dataclass
class Response:
    status: int = 200
    body: bytes = b""
    content_type: str = "text/xml"
    headers: dict = field(default_factory=dict)
    drop: bool = False         # close without answering


def make_server_context(cert_pem, key_pem):
    """TLS server context that requires a client certificate but accepts
    any: the paired set is checked per request."""
    from OpenSSL import crypto
    ctx = SSL.Context(SSL.TLS_SERVER_METHOD)
    ctx.set_min_proto_version(SSL.TLS1_2_VERSION)
    ctx.use_certificate(crypto.load_certificate(crypto.FILETYPE_PEM, cert_pem))
    ctx.use_privatekey(crypto.load_privatekey(crypto.FILETYPE_PEM, key_pem))
    ctx.check_privatekey()
    ctx.set_verify(SSL.VERIFY_PEER | SSL.VERIFY_FAIL_IF_NO_PEER_CERT, lambda conn, cert, errno, depth, ok: True)
    # Without a session id context OpenSSL refuses resumption with client auth.
    ctx.set_session_id(b"corvantis-testhost")
    return ctx


class _TlsIO(io.RawIOBase):
    """File-like view of a pyOpenSSL connection for http.server."""

    def __init__(self, conn):
        self._conn = conn

    def readable(self):
        return True

    def writable(self):
        return True

    def readinto(self, buffer):
        try:
            data = self._conn.recv(len(buffer))
        except (SSL.ZeroReturnError, SSL.SysCallError, SSL.Error, OSError):
            return 0
        buffer[:len(data)] = data
        return len(data)

    def write(self, data):
        try:
            self._conn.sendall(bytes(data))
        except (SSL.Error, OSError) as exc:
            raise BrokenPipeError(str(exc)) from exc
        return len(data)


class _Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "CorvantisTestHost/1.0"
    sys_version = ""

    def setup(self):
        self.tls_failed = False
        self.client_cert = None
        self.server.track(self.request)
        # Small replies written as header and body would otherwise wait on
        # Nagle and delayed ACKs.
        self.request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        if self.server.scheme != "https":
            super().setup()
            return
        self.request.settimeout(None)  # OpenSSL reads the descriptor itself
        try:
            ctx = self.server.tls_context()
            conn = SSL.Connection(ctx, self.request)
            conn.set_accept_state()
            conn.do_handshake()
            peer = conn.get_peer_certificate()
            self.client_cert = peer.to_cryptography() if peer is not None else None
        except (SSL.Error, OSError) as exc:
            self.tls_failed = True
            self.server.on_tls_error(self.client_address[0], str(exc) or type(exc).__name__)
            return
        self.tls = conn
        raw = _TlsIO(conn)
        self.rfile = io.BufferedReader(raw)
        self.wfile = io.BufferedWriter(raw)

    def handle(self):
        if self.tls_failed:
            return
        super().handle()

    def finish(self):
        try:
            if not self.tls_failed:
                try:
                    self.wfile.flush()
                except (OSError, ValueError):
                    pass
                if self.server.scheme == "https":
                    try:
                        self.tls.shutdown()
                    except (SSL.Error, OSError):
                        pass
        finally:
            self.server.untrack(self.request)

    def log_message(self, format, *args):
        pass  # the event log records every request

    def do_GET(self):
        self._serve()

    def do_POST(self):
        self._serve()

    def _serve(self):
        split = urllib.parse.urlsplit(self.path)
        try:
            length = int(self.headers.get("Content-Length") or 0)
        except ValueError:
            length = -1
        if length < 0 or length > MAX_BODY:
            self.send_error(400 if length < 0 else 413)
            return
        body = self.rfile.read(length) if length else b""
        local = self.request.getsockname()[0]
        request = Request(
            method=self.command,
            scheme=self.server.scheme,
            path=urllib.parse.unquote(split.path.lstrip("/")),
            raw_query=split.query,
            query=dict(urllib.parse.parse_qsl(split.query, keep_blank_values=True)),
            headers={k.lower(): v for k, v in self.headers.items()},
            body=body,
            client_address=self.client_address[0],
            local_address=local,
            client_cert=self.client_cert,
        )
        response = self.server.dispatch(request)
        if response.drop:
            self.close_connection = True
            try:
                self.request.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        self.send_response(response.status)
        self.send_header("Content-Type", response.content_type)
        self.send_header("Content-Length", str(len(response.body)))
        for name, value in response.headers.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(response.body)


class Listener(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True
    block_on_close = False

    def __init__(self, address, port, scheme, dispatch, tls_context=None, on_tls_error=None):
        self.address_family = socket.AF_INET6 if ":" in address else socket.AF_INET
        self.scheme = scheme
        self.dispatch = dispatch
        self.tls_context = tls_context
        self.on_tls_error = on_tls_error or (lambda addr, err: None)
        self._open = set()
        self._open_lock = threading.Lock()
        self._thread = None
        # A link-local IPv6 address with its interface ("fe80::1%eth0") binds
        # only as the four-field address that carries the interface.
        where = (address, port)
        if self.address_family == socket.AF_INET6 and "%" in address:
            where = socket.getaddrinfo(address, port, socket.AF_INET6, socket.SOCK_STREAM)[0][4]
        super().__init__(where, _Handler)

    @property
    def port(self):
        return self.server_address[1]

    def track(self, sock):
        with self._open_lock:
            self._open.add(sock)

    def untrack(self, sock):
        with self._open_lock:
            self._open.discard(sock)

    def start(self):
        self._thread = threading.Thread(target=self.serve_forever, kwargs={"poll_interval": 0.05},
                                        name=f"testhost-{self.scheme}", daemon=True)
        self._thread.start()

    def stop(self):
        self.shutdown()
        self.server_close()
        # Wake handlers blocked on a client that never sends or never reads.
        with self._open_lock:
            sockets = list(self._open)
        for sock in sockets:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        if self._thread is not None:
            self._thread.join()
