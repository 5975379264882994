"""`TestHost`: the host's state, its two listeners and the request dispatch."""

import importlib
import threading

from . import handlers
from .boxart import BoxArt
from .events import EventLog
from .hooks import StreamHooks
from .identity import HostIdentity, fingerprint
from .pairing import PairedClients, Pairing
from .tlsserver import Listener, Response, make_server_context

# Faults applied by the dispatcher before a command runs; the other kinds
# belong to one command (cancel, pair) or to the TLS handshake.
REQUEST_FAULTS = ("delay", "hold", "http_status", "xml_status", "malformed_xml", "body", "redirect", "drop")


def load_stream_plugins(hooks):
    """Lets the streaming side register itself (see the package docstring)."""
    try:
        module = importlib.import_module(__package__ + ".stream")
    except ImportError:
        return False
    register = getattr(module, "register", None)
    if register is None:
        return False
    register(hooks)
    return True


class TestHost:
    __test__ = False  # not a pytest class

    def __init__(self, scenario, events=None, state_dir=None, stream=True, identity=None, control=False):
        self.scenario = scenario
        self.control_enabled = control
        self.events = events or EventLog(host_name=scenario.host_name)
        if identity is None:
            identity = HostIdentity.load_or_create(state_dir) if state_dir else HostIdentity.generate()
        self.identity = identity
        self._wrong_identity = None
        self.paired = PairedClients(state_dir)
        self.pairing = Pairing(self.identity, scenario, self.paired)
        self.boxart = BoxArt()
        self.hooks = StreamHooks()
        self.stop_event = threading.Event()
        # Held answers wait for the next release or the end of the host. A
        # hold counts from before its fault is logged, so a release sent on
        # seeing that event always lets it go.
        self._hold = threading.Condition()
        self._releases = 0
        self._state_lock = threading.Lock()
        self._running_app = scenario.running_app
        self._session = None
        self._http = None
        self._https = None
        self._tls_context = make_server_context(self.identity.cert_pem, self.identity.key_pem)
        if stream:
            load_stream_plugins(self.hooks)

    # ----- lifecycle -------------------------------------------------------

    def start(self):
        s = self.scenario
        self._http = Listener(s.address, s.http_port, "http", self.dispatch)
        try:
            self._https = Listener(s.address, s.https_port, "https", self.dispatch,
                                   tls_context=self._connection_tls_context,
                                   on_tls_error=self._on_tls_error)
        except OSError:
            self._http.server_close()
            raise
        # Port 0 means "any": from here on the scenario holds the real ports.
        s.http_port, s.https_port = self._http.port, self._https.port
        self._http.start()
        self._https.start()
        try:
            self.hooks.call("host_started", self)
        except BaseException:
            self._http.stop()
            self._https.stop()
            raise
        self.events.emit("ready", address=s.address, http_port=s.http_port, https_port=s.https_port,
                         rtsp_port=s.rtsp_port, uuid=s.uuid, app_version=s.effective_app_version,
                         server_cert_sha256=fingerprint(self.identity.cert))
        return self

    def stop(self):
        if self.stop_event.is_set():
            return
        self.stop_event.set()  # ends injected delays at once
        with self._hold:
            self._hold.notify_all()
        try:
            self.hooks.call("host_stopping", self)
        finally:
            with self._state_lock:
                session, self._session = self._session, None
            if session is not None:
                self._call_quit(session, "host stopping")
            for listener in (self._http, self._https):
                if listener is not None:
                    listener.stop()
            self.events.emit("stopped")

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # ----- state shared with the handlers and the streaming side -----------

    @property
    def running_app(self):
        with self._state_lock:
            return self._running_app

    @property
    def session(self):
        with self._state_lock:
            return self._session

    def set_running(self, app_id, session=None):
        with self._state_lock:
            self._running_app = app_id
            self._session = session
        self.events.emit("state", running_app=app_id)

    def _call_quit(self, session, reason):
        try:
            self.hooks.call("quit", session)
        except Exception as exc:  # the streaming side's failure must not stop the quit
            self.events.emit("hook_error", hook="quit", error=repr(exc))
        self.events.emit("quit", app_id=session.app_id, reason=reason)

    def quit_running(self, reason):
        with self._state_lock:
            session, self._session = self._session, None
            self._running_app = 0
        if session is not None:
            self._call_quit(session, reason)
        self.events.emit("state", running_app=0)

    # ----- TLS -------------------------------------------------------------

    def _connection_tls_context(self):
        fault = self.scenario.take_fault(None, "https", {}, kinds=("wrong_certificate",))
        if fault is None:
            return self._tls_context
        if self._wrong_identity is None:
            other = HostIdentity.generate("Corvantis Test Host (wrong certificate)")
            self._wrong_identity = (other, make_server_context(other.cert_pem, other.key_pem))
        self.events.emit("fault", kind="wrong_certificate",
                         server_cert_sha256=fingerprint(self._wrong_identity[0].cert))
        return self._wrong_identity[1]

    def release_held(self):
        """Lets the answers held so far go out."""
        with self._hold:
            self._releases += 1
            self._hold.notify_all()

    def _on_tls_error(self, client, error):
        self.events.emit("tls_error", client=client, error=error)

    # ----- requests --------------------------------------------------------

    def dispatch(self, request):
        cert_fp = fingerprint(request.client_cert) if request.client_cert is not None else None
        self.events.emit("request", method=request.method, scheme=request.scheme, path="/" + request.path,
                         query=handlers.loggable_query(request.raw_query, self.scenario.log_secrets),
                         client=request.client_address, client_cert_sha256=cert_fp)
        try:
            response, outcome = self._answer(request, cert_fp)
        except Exception as exc:  # a bug here must answer, not hang the client
            self.events.emit("error", path="/" + request.path, error=repr(exc))
            response, outcome = Response(500, b"internal error", "text/plain"), "internal error"
        self.events.emit("response", scheme=request.scheme, path="/" + request.path,
                         status=response.status, outcome=outcome, dropped=response.drop,
                         client_cert_sha256=cert_fp)
        return response

    def _answer(self, request, cert_fp):
        fault = self.scenario.take_fault(request.path, request.scheme, request.query, kinds=REQUEST_FAULTS)
        if fault is not None:
            with self._hold:
                held_since = self._releases
            self.events.emit("fault", kind=fault.kind, path="/" + request.path)
            if fault.delay_ms and self.stop_event.wait(fault.delay_ms / 1000.0):
                return Response(drop=True), "host stopping"
            if fault.kind == "hold":
                with self._hold:
                    self._hold.wait_for(lambda: self._releases > held_since or self.stop_event.is_set())
                if self.stop_event.is_set():
                    return Response(drop=True), "host stopping"
            elif fault.kind != "delay":
                return handlers.fault_response(fault), f"fault {fault.kind}"
        return handlers.answer(self, request)
