"""Client side of PIN pairing, as a short independent script over gsclient.

Returns "Paired", "PinWrong", "Failed" or "AlreadyInProgress", and the
stages it sent, so tests can check where an attempt stopped.
"""

import hashlib
import secrets

from cryptography import x509
from cryptography.exceptions import InvalidSignature
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def _ecb(key, data, decrypt=False):
    c = Cipher(algorithms.AES(key), modes.ECB())
    op = c.decryptor() if decrypt else c.encryptor()
    return op.update(data) + op.finalize()


def pair(client, pin, app_version, on_stage=None, ignore_wrong_pin=False):
    """One attempt. `on_stage(n)` is called before stage n is sent;
    `ignore_wrong_pin` goes on past a failed PIN check, to see the host refuse."""
    generation = int(app_version.split(".")[0])
    digest = (lambda d: hashlib.sha1(d).digest()) if generation < 7 else (lambda d: hashlib.sha256(d).digest())
    dlen = 20 if generation < 7 else 32
    ident = client.identity  # stage 1's certificate, whatever TLS presents later
    sent = []

    def stage(n, scheme, args):
        if on_stage:
            on_stage(n)
        sent.append(n)
        reply = client.get(scheme, "pair", "devicename=dira&updateState=1&" + args)
        assert reply.status_code == 200, reply.body
        return reply

    def fail(result):
        client.get("http", "unpair")
        return result, sent

    salt = secrets.token_bytes(16)
    key = digest(salt + pin.encode())[:16]
    r = stage(1, "http", f"phrase=getservercert&salt={salt.hex()}&clientcert={ident.cert_pem.hex()}")
    if r.text("paired") != "1":
        return "Failed", sent
    plaincert = bytes.fromhex(r.text("plaincert") or "")
    if not plaincert:
        return fail("AlreadyInProgress")
    host_cert = x509.load_pem_x509_certificate(plaincert)

    challenge = secrets.token_bytes(16)
    r = stage(2, "http", "clientchallenge=" + _ecb(key, challenge).hex())
    if r.text("paired") != "1":
        return fail("Failed")
    response = _ecb(key, bytes.fromhex(r.text("challengeresponse")), decrypt=True)
    if len(response) < dlen + 16:
        return fail("Failed")
    server_response, server_challenge = response[:dlen], response[dlen:dlen + 16]
    client_secret = secrets.token_bytes(16)
    answer = digest(server_challenge + ident.cert.signature + client_secret)
    answer += bytes(32 - len(answer))

    r = stage(3, "http", "serverchallengeresp=" + _ecb(key, answer).hex())
    if r.text("paired") != "1":
        return fail("Failed")
    secret = bytes.fromhex(r.text("pairingsecret"))
    if len(secret) <= 16:
        return fail("Failed")
    server_secret, server_signature = secret[:16], secret[16:]
    try:
        host_cert.public_key().verify(server_signature, server_secret, padding.PKCS1v15(), hashes.SHA256())
    except InvalidSignature:
        return fail("Failed")  # not the host that sent the certificate
    if digest(challenge + host_cert.signature + server_secret) != server_response and not ignore_wrong_pin:
        return fail("PinWrong")

    signature = ident.key.sign(client_secret, padding.PKCS1v15(), hashes.SHA256())
    r = stage(4, "http", "clientpairingsecret=" + (client_secret + signature).hex())
    if r.text("paired") != "1":
        return fail("Failed")
    r = stage(5, "https", "phrase=pairchallenge")
    if r.text("paired") != "1":
        return fail("Failed")
    client.pinned = plaincert
    return "Paired", sent
