"""Reed-Solomon parity over GF(2^8) (polynomial 0x11D, generator 2).

Video blocks use a Cauchy parity matrix P[i][j] = 1 / (i XOR (parity + j));
audio blocks use the fixed 4+2 matrix that zfec's systematic code yields,
so audio parity is produced by zfec itself.
"""

from functools import lru_cache

import numpy as np
import zfec

POLYNOMIAL = 0x11D


def _build_tables():
    exp = np.zeros(512, dtype=np.uint8)
    log = np.zeros(256, dtype=np.int32)
    value = 1
    for i in range(255):
        exp[i] = value
        log[value] = i
        value <<= 1
        if value & 0x100:
            value ^= POLYNOMIAL
    exp[255:510] = exp[0:255]
    mul = np.zeros((256, 256), dtype=np.uint8)
    nz = np.arange(1, 256)
    mul[1:, 1:] = exp[(log[nz][:, None] + log[nz][None, :])]
    inv = np.zeros(256, dtype=np.uint8)
    inv[1:] = exp[(255 - log[nz]) % 255]
    return exp, log, mul, inv


GF_EXP, GF_LOG, GF_MUL, GF_INV = _build_tables()

# What the audio parity rows are; zfec's (4, 6) code produces exactly these.
AUDIO_PARITY_MATRIX = ((0x77, 0x40, 0x38, 0x0E), (0xC7, 0xA7, 0x0D, 0x6C))
AUDIO_DATA_SHARDS = 4
AUDIO_PARITY_SHARDS = 2


@lru_cache(maxsize=1024)
def cauchy_matrix(data_shards: int, parity_shards: int) -> np.ndarray:
    """The parity rows for a block shape (read-only: shared by every block of
    that shape)."""
    if not (1 <= data_shards and 1 <= parity_shards and data_shards + parity_shards <= 255):
        raise ValueError(f"no Cauchy code for {data_shards}+{parity_shards} shards")
    rows = np.arange(parity_shards)[:, None]
    cols = parity_shards + np.arange(data_shards)[None, :]
    matrix = GF_INV[rows ^ cols]
    matrix.setflags(write=False)
    return matrix


def encode(matrix, shards) -> list:
    """Parity shards for equally long data shards (bytes-like)."""
    matrix = np.asarray(matrix, dtype=np.uint8)
    parity_count, data_count = matrix.shape
    if len(shards) != data_count:
        raise ValueError(f"expected {data_count} data shards, got {len(shards)}")
    size = len(shards[0])
    if any(len(s) != size for s in shards):
        raise ValueError("data shards differ in length")
    data = np.frombuffer(b"".join(bytes(s) for s in shards), dtype=np.uint8).reshape(data_count, size)
    # Each data shard goes into every parity row in one gather from the
    # product rows of its coefficients, its bytes turned into indices once.
    index = data.astype(np.intp)
    parity = np.zeros((parity_count, size), dtype=np.uint8)
    for j in range(data_count):
        parity ^= GF_MUL[matrix[:, j]].take(index[j], axis=1)
    return [row.tobytes() for row in parity]


def parity_count(data_shards: int, percentage: int) -> int:
    """Parity shards the client expects for a block: rounded up."""
    return (data_shards * percentage + 99) // 100


_audio_encoder = zfec.Encoder(AUDIO_DATA_SHARDS, AUDIO_DATA_SHARDS + AUDIO_PARITY_SHARDS)


def encode_audio(payloads) -> list:
    """The two audio parity shards over four equally long payloads."""
    if len(payloads) != AUDIO_DATA_SHARDS:
        raise ValueError("an audio block has four packets")
    if len({len(p) for p in payloads}) != 1:
        raise ValueError("audio payloads in a block must be equally long")
    blocks = _audio_encoder.encode([bytes(p) for p in payloads])
    return [bytes(b) for b in blocks[AUDIO_DATA_SHARDS:]]
