"""A small scripted client of the host's HTTP(S) interface for the tests.

Written from the protocol, independently of the testhost package: it shares
nothing with the host it talks to.
"""

import datetime
import http.client
import json
import os
import secrets
import ssl
import tempfile
import xml.etree.ElementTree as ET

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.x509.oid import NameOID


class Identity:
    """The client's RSA-2048 key and self-signed certificate."""

    def __init__(self, name="Corvantis Test Client"):
        self.key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
        subject = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, name)])
        now = datetime.datetime.now(datetime.timezone.utc)
        self.cert = (x509.CertificateBuilder().subject_name(subject).issuer_name(subject)
                     .public_key(self.key.public_key()).serial_number(x509.random_serial_number())
                     .not_valid_before(now - datetime.timedelta(days=1))
                     .not_valid_after(now + datetime.timedelta(days=365))
                     .sign(self.key, hashes.SHA256()))
        self.cert_pem = self.cert.public_bytes(serialization.Encoding.PEM)
        self.key_pem = self.key.private_bytes(serialization.Encoding.PEM,
                                              serialization.PrivateFormat.PKCS8,
                                              serialization.NoEncryption())
        self.uniqueid = secrets.token_hex(8).upper()
        self.fingerprint = self.cert.fingerprint(hashes.SHA256()).hex()
        folder = tempfile.mkdtemp(prefix="gsclient-")
        self.cert_path = os.path.join(folder, "cert.pem")
        self.key_path = os.path.join(folder, "key.pem")
        with open(self.cert_path, "wb") as f:
            f.write(self.cert_pem)
        with open(self.key_path, "wb") as f:
            f.write(self.key_pem)


class Reply:
    def __init__(self, status, headers, body, server_cert_der):
        self.status = status
        self.headers = headers
        self.body = body
        self.server_cert_der = server_cert_der

    @property
    def xml(self):
        return ET.fromstring(self.body)

    def text(self, tag):
        node = self.xml.find(".//" + tag)
        return None if node is None else (node.text or "")

    @property
    def status_code(self):
        return int(self.xml.get("status_code"))

    @property
    def json(self):
        return json.loads(self.body)


class Client:
    def __init__(self, address, http_port, https_port, identity, clientname="testclient"):
        self.address = address
        self.http_port = http_port
        self.https_port = https_port
        self.identity = identity
        self.clientname = clientname
        self.uniqueid = identity.uniqueid if identity is not None else "0123456789ABCDEF"

    def _tls(self, with_cert=True):
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        ctx.check_hostname = False
        ctx.verify_mode = ssl.CERT_NONE  # the host's certificate is pinned by its bytes instead
        if with_cert and self.identity is not None:
            ctx.load_cert_chain(self.identity.cert_path, self.identity.key_path)
        return ctx

    def query(self, args=None):
        q = (f"uniqueid={self.uniqueid}&uuid={secrets.token_hex(16)}&clientname={self.clientname}")
        return q if args is None else q + "&" + args

    def request(self, scheme, path, method="GET", body=None, timeout=5.0, raw_query=None, headers=None):
        if scheme == "https":
            conn = http.client.HTTPSConnection(self.address, self.https_port, timeout=timeout,
                                               context=self._tls())
        else:
            conn = http.client.HTTPConnection(self.address, self.http_port, timeout=timeout)
        try:
            target = "/" + path + ("?" + raw_query if raw_query is not None else "")
            conn.request(method, target, body=body, headers=headers or {})
            response = conn.getresponse()
            data = response.read()
            der = conn.sock.getpeercert(binary_form=True) if scheme == "https" and conn.sock else None
            return Reply(response.status, dict(response.getheaders()), data, der)
        finally:
            conn.close()

    def get(self, scheme, command, args=None, timeout=5.0):
        return self.request(scheme, command, raw_query=self.query(args), timeout=timeout)

    def json(self, path, body=None, timeout=5.0):
        data = None if body is None else json.dumps(body, separators=(",", ":")).encode()
        return self.request("https", path, method="POST" if body is not None else "GET", body=data,
                            timeout=timeout, headers={"Content-Type": "application/json"})
