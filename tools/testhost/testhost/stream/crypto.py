"""AES wrappers for the stream ciphers (OpenSSL through python3-cryptography).

GCM here accepts the 12- and 16-byte nonces the protocol uses; CBC comes in a
padded one-shot form (audio, microphone) and a chained form that carries its
state from packet to packet (input of older hosts).
"""

import struct
from functools import lru_cache

from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives import padding
from cryptography.exceptions import InvalidTag

TAG_LEN = 16


class DecryptError(Exception):
    pass


@lru_cache(maxsize=8)
def _gcm_sealer(key: bytes) -> AESGCM:
    # A stream seals thousands of packets a second with one key; a new
    # cipher context for each costs more than the sealing.
    return AESGCM(key)


def gcm_encrypt(key: bytes, iv: bytes, plaintext: bytes):
    """Returns (ciphertext, tag)."""
    sealed = _gcm_sealer(bytes(key)).encrypt(bytes(iv), bytes(plaintext), None)
    return sealed[:-TAG_LEN], sealed[-TAG_LEN:]


def gcm_decrypt(key: bytes, iv: bytes, ciphertext: bytes, tag: bytes) -> bytes:
    try:
        dec = Cipher(algorithms.AES(key), modes.GCM(iv, tag, min_tag_length=TAG_LEN)).decryptor()
        return dec.update(ciphertext) + dec.finalize()
    except (InvalidTag, ValueError) as exc:
        raise DecryptError(str(exc) or "authentication failed") from exc


def iv_from_key_id(key_id: int) -> bytes:
    """The 16-byte stream IV both sides derive from the launch key id."""
    return struct.pack(">I", key_id & 0xFFFFFFFF) + bytes(12)


def cbc_iv_for_sequence(iv_base: int, sequence: int) -> bytes:
    """Audio and microphone IV: big-endian (base + sequence), then zeros."""
    return struct.pack(">I", (iv_base + sequence) & 0xFFFFFFFF) + bytes(12)


def cbc_encrypt_padded(key: bytes, iv: bytes, plaintext: bytes) -> bytes:
    padder = padding.PKCS7(128).padder()
    data = padder.update(plaintext) + padder.finalize()
    enc = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    return enc.update(data) + enc.finalize()


def cbc_decrypt_padded(key: bytes, iv: bytes, ciphertext: bytes) -> bytes:
    if not ciphertext or len(ciphertext) % 16:
        raise DecryptError(f"ciphertext length {len(ciphertext)} is not a whole number of blocks")
    dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    data = dec.update(ciphertext) + dec.finalize()
    try:
        unpadder = padding.PKCS7(128).unpadder()
        return unpadder.update(data) + unpadder.finalize()
    except ValueError as exc:
        raise DecryptError("bad padding") from exc


class ChainedCbcDecryptor:
    """CBC whose chain runs across packets: each packet's first block is
    chained to the previous packet's last ciphertext block."""

    def __init__(self, key: bytes, iv: bytes):
        self._dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()

    def decrypt(self, ciphertext: bytes) -> bytes:
        if len(ciphertext) % 16:
            raise DecryptError(f"ciphertext length {len(ciphertext)} is not a whole number of blocks")
        return self._dec.update(ciphertext)


def strip_input_padding(data: bytes, wire_length: int) -> bytes:
    """Input packets are padded up to a block with bytes of the pad length;
    the real length is known from the packet's own length field."""
    return data[:wire_length]
