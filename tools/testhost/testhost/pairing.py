"""Host side of the five-stage PIN pairing, and the set of paired clients.

The host checks everything the client proves: the PIN through the client's
challenge hash, the client's signature over its secret with the public key
of the certificate it sent in stage 1, and, in stage 5, that the TLS client
certificate is that same certificate. Only then is the client paired.
"""

import hashlib
import hmac
import json
import os
import secrets
import threading
import time

from cryptography import x509
from cryptography.exceptions import InvalidSignature
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from .identity import fingerprint


def aes_ecb(key, data, decrypt=False):
    cipher = Cipher(algorithms.AES(key), modes.ECB())
    op = cipher.decryptor() if decrypt else cipher.encryptor()
    return op.update(data) + op.finalize()


def pad16(data):
    return data + bytes(-len(data) % 16)


class PairedClients:
    """Paired client certificates by SHA-256 fingerprint, with the unique id
    each paired under; kept in <state_dir>/paired-clients.json when given."""

    def __init__(self, state_dir=None):
        self._lock = threading.Lock()
        self._by_fp = {}   # fingerprint -> (uniqueid, pem)
        self._path = os.path.join(state_dir, "paired-clients.json") if state_dir else None
        if self._path and os.path.exists(self._path):
            with open(self._path, encoding="utf-8") as f:
                for entry in json.load(f):
                    cert = x509.load_pem_x509_certificate(entry["cert"].encode())
                    self._by_fp[fingerprint(cert)] = (entry["uniqueid"], entry["cert"])

    def is_paired(self, cert):
        if cert is None:
            return False
        with self._lock:
            return fingerprint(cert) in self._by_fp

    def add(self, uniqueid, cert):
        pem = cert.public_bytes(serialization.Encoding.PEM).decode()
        with self._lock:
            self._by_fp[fingerprint(cert)] = (uniqueid, pem)
            self._save()

    def remove(self, uniqueid=None, cert=None):
        """Removes the entries of a unique id and/or a certificate; returns how many."""
        with self._lock:
            doomed = [fp for fp, (uid, _) in self._by_fp.items()
                      if (uniqueid is not None and uid == uniqueid)
                      or (cert is not None and fp == fingerprint(cert))]
            for fp in doomed:
                del self._by_fp[fp]
            if doomed:
                self._save()
            return len(doomed)

    def fingerprints(self):
        with self._lock:
            return sorted(self._by_fp)

    def _save(self):
        if not self._path:
            return
        entries = [{"uniqueid": uid, "cert": pem} for uid, pem in self._by_fp.values()]
        tmp = self._path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(entries, f, indent=1)
        os.replace(tmp, self._path)


class _Attempt:
    def __init__(self, uniqueid, aes_key, client_cert, started):
        self.uniqueid = uniqueid
        self.started = started
        self.aes_key = aes_key
        self.client_cert = client_cert
        self.stage = 1
        self.server_secret = b""
        self.server_challenge = b""
        self.client_hash = b""


class Pairing:
    """Answers the "pair" command. `handle` returns (reply fields, outcome):
    the fields go into the XML reply in order; the outcome is a short word
    for the event log."""

    def __init__(self, identity, scenario, paired, clock=time.monotonic):
        self.clock = clock
        self._identity = identity
        self._scenario = scenario
        self._paired = paired
        self._lock = threading.Lock()
        self._attempts = {}  # uniqueid -> _Attempt

    def _digest(self, data):
        # Hosts below generation 7 use SHA-1 for the PIN proofs.
        algo = hashlib.sha1 if self._scenario.generation < 7 else hashlib.sha256
        return algo(data).digest()

    def in_progress(self):
        with self._lock:
            return sorted(self._attempts)

    def handle(self, query, scheme, tls_client_cert):
        uniqueid = query.get("uniqueid", "")
        with self._lock:
            try:
                if query.get("phrase") == "getservercert":
                    return self._stage1(uniqueid, query)
                if "clientchallenge" in query:
                    return self._stage2(uniqueid, query["clientchallenge"])
                if "serverchallengeresp" in query:
                    return self._stage3(uniqueid, query["serverchallengeresp"])
                if "clientpairingsecret" in query:
                    return self._stage4(uniqueid, query["clientpairingsecret"])
                if query.get("phrase") == "pairchallenge":
                    return self._stage5(uniqueid, scheme, tls_client_cert)
            except ValueError as exc:  # bad hex, bad PEM, short data
                self._attempts.pop(uniqueid, None)
                return [("paired", "0")], f"rejected: {exc}"
        return [("paired", "0")], "rejected: unknown pairing phrase"

    def unpair(self, uniqueid, cert=None):
        with self._lock:
            had_attempt = self._attempts.pop(uniqueid, None) is not None
        removed = self._paired.remove(uniqueid=uniqueid, cert=cert)
        return had_attempt, removed

    def _stage1(self, uniqueid, query):
        # An attempt its client abandoned must not block everyone else for good.
        now = self.clock()
        for u in [u for u, a in self._attempts.items() if now - a.started > self._scenario.pairing_timeout_s]:
            del self._attempts[u]
        busy = [u for u in self._attempts if u != uniqueid]
        if busy:
            return [("paired", "1")], "already pairing"
        salt = bytes.fromhex(query.get("salt", ""))
        if len(salt) != 16:
            raise ValueError(f"salt of {len(salt)} bytes")
        cert_pem = bytes.fromhex(query.get("clientcert", ""))
        client_cert = x509.load_pem_x509_certificate(cert_pem)
        aes_key = self._digest(salt + self._scenario.pin.encode())[:16]
        self._attempts[uniqueid] = _Attempt(uniqueid, aes_key, client_cert, now)
        fields = [("paired", "1"), ("plaincert", self._identity.cert_pem.hex())]
        if self._scenario.pair_name:
            fields.append(("pairname", self._scenario.pair_name))
        return fields, "stage 1 answered"

    def _attempt_at(self, uniqueid, stage):
        attempt = self._attempts.get(uniqueid)
        if attempt is None or attempt.stage != stage:
            self._attempts.pop(uniqueid, None)
            raise ValueError(f"stage {stage + 1} out of order")
        return attempt

    def _stage2(self, uniqueid, hex_challenge):
        attempt = self._attempt_at(uniqueid, 1)
        encrypted = bytes.fromhex(hex_challenge)
        if len(encrypted) != 16:
            raise ValueError(f"client challenge of {len(encrypted)} bytes")
        challenge = aes_ecb(attempt.aes_key, encrypted, decrypt=True)
        attempt.server_secret = secrets.token_bytes(16)
        attempt.server_challenge = secrets.token_bytes(16)
        server_response = self._digest(challenge + self._identity.cert.signature + attempt.server_secret)
        reply = aes_ecb(attempt.aes_key, pad16(server_response + attempt.server_challenge))
        attempt.stage = 2
        return [("paired", "1"), ("challengeresponse", reply.hex())], "stage 2 answered"

    def _stage3(self, uniqueid, hex_response):
        attempt = self._attempt_at(uniqueid, 2)
        encrypted = bytes.fromhex(hex_response)
        if len(encrypted) < 32 or len(encrypted) % 16:
            raise ValueError(f"server challenge response of {len(encrypted)} bytes")
        decrypted = aes_ecb(attempt.aes_key, encrypted, decrypt=True)
        attempt.client_hash = decrypted[:len(self._digest(b""))]
        signature = self._identity.sign_sha256(attempt.server_secret)
        attempt.stage = 3
        return [("paired", "1"), ("pairingsecret", (attempt.server_secret + signature).hex())], "stage 3 answered"

    def _stage4(self, uniqueid, hex_secret):
        attempt = self._attempt_at(uniqueid, 3)
        data = bytes.fromhex(hex_secret)
        if len(data) <= 16:
            raise ValueError(f"client pairing secret of {len(data)} bytes")
        client_secret, signature = data[:16], data[16:]
        try:
            attempt.client_cert.public_key().verify(signature, client_secret, padding.PKCS1v15(), hashes.SHA256())
        except (InvalidSignature, TypeError, ValueError):
            del self._attempts[uniqueid]
            return [("paired", "0")], "client signature invalid"
        expected = self._digest(attempt.server_challenge + attempt.client_cert.signature + client_secret)
        if not hmac.compare_digest(expected, attempt.client_hash):
            del self._attempts[uniqueid]
            return [("paired", "0")], "wrong pin"
        attempt.stage = 4
        return [("paired", "1")], "stage 4 answered"

    def _stage5(self, uniqueid, scheme, tls_client_cert):
        attempt = self._attempt_at(uniqueid, 4)
        del self._attempts[uniqueid]
        if scheme != "https" or tls_client_cert is None:
            return [("paired", "0")], "stage 5 not over TLS"
        if fingerprint(tls_client_cert) != fingerprint(attempt.client_cert):
            return [("paired", "0")], "stage 5 certificate differs from stage 1"
        self._paired.add(uniqueid, attempt.client_cert)
        return [("paired", "1")], "paired"
