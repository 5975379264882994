"""A host on loopback that answers the client's requests with what a hostile
or broken host could send: huge names, floods of header fields, deeply
nested XML, characters XML does not allow. It plays the host of a pairing
made earlier with a local test host (same uuid, same certificate and key), so
that the client talks to it over HTTPS as to a paired host.

It runs on threads of the test's own process, so that the CPU time the
client spends (resource.RUSAGE_CHILDREN) is the client's alone."""

import socket
import ssl
import threading
from xml.sax.saxutils import escape

# How long one connection may stay silent before it is dropped.
IDLE_S = 30
# A header flood that never ends.
ENDLESS = -1


def xml_document(body, status=200):
    return (f'<?xml version="1.0" encoding="utf-8"?><root status_code="{status}" status_message="OK">'
            f"{body}</root>").encode("utf-8")


def xml_fields(fields):
    return "".join(f"<{name}>{escape(str(value))}</{name}>" for name, value in fields)


def app_list(apps):
    """apps: (id, title) pairs; a title is put in as it is, so that it may
    carry what an escaper would refuse."""
    return "".join(f"<App><IsHdrSupported>0</IsHdrSupported><AppTitle>{title}</AppTitle><ID>{app_id}</ID>"
                   f"<IsAppCollectorGame>0</IsAppCollectorGame></App>" for app_id, title in apps)


def nested(depth):
    return "<a>" * depth + "</a>" * depth


class HostileHost:
    """Serves HTTP and HTTPS on free loopback ports until `stop`.

    `replies` maps a command ("serverinfo", "applist", ...) to a function of
    (scheme, host) giving the reply body; `header_floods` maps a command to
    the number of extra header fields its reply carries, or ENDLESS. `requests` lists
    (scheme, command) as they came."""

    def __init__(self, uuid, cert_file, key_file, host_name="Hostile-PC", gpu="Test GPU", apps=((1, "Desktop"),),
                 replies=None, header_floods=None):
        self.uuid = uuid
        self.host_name = host_name
        self.gpu = gpu
        self.apps = list(apps)
        self.replies = dict(replies or {})
        self.header_floods = dict(header_floods or {})
        self.requests = []
        self._tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self._tls.load_cert_chain(cert_file, key_file)
        self._stopping = threading.Event()
        self._listeners = []
        self._threads = []
        self._connections = set()
        self._connections_lock = threading.Lock()
        self.http_port = self._listen("http")
        self.https_port = self._listen("https")

    @property
    def address(self):
        return f"127.0.0.1:{self.http_port}"

    def serverinfo(self, scheme):
        return xml_document(xml_fields([
            ("hostname", self.host_name), ("appversion", "7.1.431.-1"), ("GfeVersion", "3.23.0.74"),
            ("uniqueid", self.uuid), ("HttpsPort", self.https_port), ("ExternalPort", self.http_port),
            ("MaxLumaPixelsHEVC", 0), ("mac", "00:00:00:00:00:00"), ("LocalIP", "127.0.0.1"),
            ("ServerCodecModeSupport", 1), ("PairStatus", 1 if scheme == "https" else 0),
            ("currentgame", 0), ("state", "DUDUVERI_SERVER_FREE"), ("gputype", self.gpu)]))

    def stop(self):
        """Stops listening and answering, and returns once every thread of
        the host has ended. A listening socket that is only closed goes on
        taking connections while a thread waits in accept() on it, and a later
        client would find this host still answering at its old address."""
        self._stopping.set()
        with self._connections_lock:
            connections = list(self._connections)
        for sock in self._listeners + connections:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
        for listener in self._listeners:
            listener.close()
        for thread in self._threads:
            thread.join()

    def _listen(self, scheme):
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        self._listeners.append(listener)
        self._start_thread(self._accept, listener, scheme)
        return listener.getsockname()[1]

    def _accept(self, listener, scheme):
        while not self._stopping.is_set():
            try:
                conn, _ = listener.accept()
            except OSError:
                return
            with self._connections_lock:
                if self._stopping.is_set():
                    conn.close()
                    return
                self._connections.add(conn)
            self._start_thread(self._serve, conn, scheme)

    def _start_thread(self, target, *args):
        thread = threading.Thread(target=target, args=args, daemon=True)
        self._threads.append(thread)
        thread.start()

    def _serve(self, conn, scheme):
        conn.settimeout(IDLE_S)
        try:
            if scheme == "https":
                # The TLS socket takes the connection over: it is the one
                # that stop() shuts down from now on.
                plain = conn
                conn = self._tls.wrap_socket(plain, server_side=True)
                with self._connections_lock:
                    self._connections.discard(plain)
                    if self._stopping.is_set():
                        return
                    self._connections.add(conn)
            head = b""
            while b"\r\n\r\n" not in head:
                data = conn.recv(4096)
                if not data:
                    return
                head += data
            target = head.split(b" ", 2)[1].decode("latin-1")
            command = target.split("?", 1)[0].lstrip("/")
            self.requests.append((scheme, command))
            if self.header_floods.get(command) == ENDLESS:
                self._flood(conn)
            else:
                conn.sendall(self._reply(scheme, command))
        except (OSError, ssl.SSLError):
            pass
        finally:
            with self._connections_lock:
                self._connections.discard(conn)
            try:
                conn.close()
            except OSError:
                pass

    def _flood(self, conn):
        """Header fields without end, until the client hangs up."""
        conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n")
        batch = b"".join(b"X-Flood: %d\r\n" % i for i in range(1000))
        while not self._stopping.is_set():
            conn.sendall(batch)

    def _reply(self, scheme, command):
        if command in self.replies:
            body = self.replies[command](scheme, self)
        elif command == "serverinfo":
            body = self.serverinfo(scheme)
        elif command == "applist":
            body = xml_document(app_list(self.apps))
        else:
            body = xml_document("", status=404)
        head = [b"HTTP/1.1 200 OK", b"Content-Type: text/xml", b"Connection: close",
                b"Content-Length: %d" % len(body)]
        head += [b"X-Flood: %d" % i for i in range(self.header_floods.get(command, 0))]
        return b"\r\n".join(head) + b"\r\n\r\n" + body
