"""The host's RSA-2048 key and self-signed certificate, made by OpenSSL
through python3-cryptography, optionally kept in a state folder so that a
client that paired once stays paired across restarts."""

import datetime
import os

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding, rsa
from cryptography.x509.oid import NameOID


class HostIdentity:
    def __init__(self, key, cert):
        self.key = key
        self.cert = cert

    @classmethod
    def generate(cls, common_name="Corvantis Test Host"):
        key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
        name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, common_name)])
        now = datetime.datetime.now(datetime.timezone.utc)
        cert = (x509.CertificateBuilder()
                .subject_name(name).issuer_name(name)
                .public_key(key.public_key())
                .serial_number(x509.random_serial_number())
                .not_valid_before(now - datetime.timedelta(days=1))
                .not_valid_after(now + datetime.timedelta(days=20 * 365))
                .sign(key, hashes.SHA256()))
        return cls(key, cert)

    @classmethod
    def load_or_create(cls, folder, stem="host"):
        """Reads <stem>-key.pem and <stem>-cert.pem from `folder`, creating
        them (key readable by the owner only) when missing."""
        key_path = os.path.join(folder, f"{stem}-key.pem")
        cert_path = os.path.join(folder, f"{stem}-cert.pem")
        if os.path.exists(key_path) and os.path.exists(cert_path):
            with open(key_path, "rb") as f:
                key = serialization.load_pem_private_key(f.read(), password=None)
            with open(cert_path, "rb") as f:
                cert = x509.load_pem_x509_certificate(f.read())
            return cls(key, cert)
        identity = cls.generate()
        os.makedirs(folder, exist_ok=True)
        fd = os.open(key_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        with os.fdopen(fd, "wb") as f:
            f.write(identity.key_pem)
        with open(cert_path, "wb") as f:
            f.write(identity.cert_pem)
        return identity

    @property
    def cert_pem(self):
        return self.cert.public_bytes(serialization.Encoding.PEM)

    @property
    def key_pem(self):
        return self.key.private_bytes(serialization.Encoding.PEM,
                                      serialization.PrivateFormat.TraditionalOpenSSL,
                                      serialization.NoEncryption())

    def sign_sha256(self, data):
        return self.key.sign(data, padding.PKCS1v15(), hashes.SHA256())


def fingerprint(cert):
    """SHA-256 of the DER certificate, lower-case hex: how the event log and
    the paired set name a certificate."""
    return cert.fingerprint(hashes.SHA256()).hex()
