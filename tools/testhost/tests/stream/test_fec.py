"""Parity checked against independent computations: a plain Python GF(2^8),
Jerasure (an outside erasure-code library) and zfec."""

import ctypes
import ctypes.util
import random

import pytest
import zfec

import streamclient as sc
from testhost.stream import fec


def _jerasure():
    name = ctypes.util.find_library("Jerasure") or "libJerasure.so.2"
    try:
        return ctypes.CDLL(name)
    except OSError:
        pytest.skip("Jerasure is not installed")


def _random_shards(rng, count, size):
    return [bytes(rng.randrange(256) for _ in range(size)) for _ in range(count)]


@pytest.mark.parametrize("data,parity,size", [(1, 1, 8), (4, 2, 17), (10, 2, 40), (11, 3, 33), (30, 6, 16)])
def test_cauchy_parity_matches_plain_python_field(data, parity, size):
    rng = random.Random(data * 100 + parity)
    shards = _random_shards(rng, data, size)
    matrix = fec.cauchy_matrix(data, parity)
    assert [list(r) for r in matrix] == sc.cauchy(data, parity)
    assert fec.encode(matrix, shards) == sc.parity_of(sc.cauchy(data, parity), shards)


@pytest.mark.parametrize("data,parity", [(5, 3), (20, 4), (100, 25), (200, 55)])
def test_cauchy_parity_matches_jerasure(data, parity):
    lib = _jerasure()
    size = 256
    rng = random.Random(data)
    shards = _random_shards(rng, data, size)
    matrix = fec.cauchy_matrix(data, parity)
    c_matrix = (ctypes.c_int * (data * parity))(*[int(x) for x in matrix.flatten()])
    data_bufs = [ctypes.create_string_buffer(s, size) for s in shards]
    coding_bufs = [ctypes.create_string_buffer(size) for _ in range(parity)]
    data_ptrs = (ctypes.c_char_p * data)(*[ctypes.cast(b, ctypes.c_char_p) for b in data_bufs])
    coding_ptrs = (ctypes.c_char_p * parity)(*[ctypes.cast(b, ctypes.c_char_p) for b in coding_bufs])
    lib.jerasure_matrix_encode(data, parity, 8, c_matrix, data_ptrs, coding_ptrs, size)
    assert [b.raw for b in coding_bufs] == fec.encode(matrix, shards)


def test_every_square_submatrix_used_in_recovery_is_invertible():
    rng = random.Random(7)
    data, parity, size = 12, 4, 24
    shards = _random_shards(rng, data, size)
    matrix = sc.cauchy(data, parity)
    parities = fec.encode(fec.cauchy_matrix(data, parity), shards)
    for trial in range(20):
        lost = rng.sample(range(data + parity), parity)
        present = [None if i in lost else s for i, s in enumerate(shards + parities)]
        rebuilt = sc.recover(matrix, present)
        for index, shard in rebuilt.items():
            assert shard == shards[index]


@pytest.mark.parametrize("data,parity", [(0, 1), (1, 0), (1, 255), (200, 56)])
def test_cauchy_matrix_rejects_codes_outside_the_field(data, parity):
    with pytest.raises(ValueError):
        fec.cauchy_matrix(data, parity)


@pytest.mark.parametrize("data,pct,expected", [(10, 20, 2), (11, 20, 3), (1, 1, 1), (4, 0, 0), (100, 100, 100)])
def test_parity_count_rounds_up(data, pct, expected):
    assert fec.parity_count(data, pct) == expected


def test_audio_parity_is_the_fixed_matrix_and_zfec_recovers_it():
    rng = random.Random(3)
    payloads = _random_shards(rng, 4, 61)
    parity = fec.encode_audio(payloads)
    assert parity == sc.parity_of([list(r) for r in fec.AUDIO_PARITY_MATRIX], payloads)
    # Any four of the six shards give the block back.
    decoder = zfec.Decoder(4, 6)
    for keep in ([0, 1, 4, 5], [2, 3, 4, 5], [0, 2, 3, 5]):
        blocks = [(payloads + parity)[i] for i in keep]
        assert [bytes(b) for b in decoder.decode(blocks, keep)] == payloads


def test_audio_parity_refuses_unequal_payloads():
    with pytest.raises(ValueError):
        fec.encode_audio([b"aa", b"aa", b"a", b"aa"])
