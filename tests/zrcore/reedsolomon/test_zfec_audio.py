"""The audio stream's fixed 4 + 2 parity matrix is zfec's (k=4, m=6) code.

zfec (an independent implementation of the same Vandermonde-derived erasure
code) encodes blocks; the client's decoder, with zfec's matrix installed as the
audio stream installs it, must rebuild the data from every erasure pattern.
"""
import itertools
import os
import random
import struct
import subprocess

import zfec

K, M = 4, 6
# The matrix with which the host computes the audio parity.
AUDIO_MATRIX = bytes([0x77, 0x40, 0x38, 0x0E, 0xC7, 0xA7, 0x0D, 0x6C])


def zfec_parity_matrix():
    encoder = zfec.Encoder(K, M)
    columns = []
    for j in range(K):
        unit = [b"\x00"] * K
        unit[j] = b"\x01"
        columns.append(encoder.encode(unit)[K:])
    return bytes(columns[j][i][0] for i in range(M - K) for j in range(K))


def test_zfec_matrix_is_the_audio_matrix():
    assert zfec_parity_matrix() == AUDIO_MATRIX


def decode_all(records):
    """Sends every record to the client's decoder in one run."""
    request = bytearray()
    for marks, shards in records:
        size = len(shards[0])
        request += struct.pack(">BBHB", K, M - K, size, 1) + AUDIO_MATRIX
        request += bytes(marks) + b"".join(shards)
    result = subprocess.run([os.environ["RS_DECODE_TOOL"]], input=bytes(request),
                            stdout=subprocess.PIPE, check=True, timeout=60)
    out, answers = result.stdout, []
    offset = 0
    for _, shards in records:
        size = len(shards[0])
        status = out[offset]
        data = [out[offset + 1 + i * size: offset + 1 + (i + 1) * size] for i in range(K)]
        answers.append((status, data))
        offset += 1 + K * size
    assert offset == len(out)
    return answers


def test_every_erasure_pattern_of_zfec_blocks_is_rebuilt():
    rng = random.Random(2105)
    encoder = zfec.Encoder(K, M)
    records, originals = [], []
    for size in (1, 17, 240, 1400):
        data = [bytes(rng.getrandbits(8) for _ in range(size)) for _ in range(K)]
        shards = list(encoder.encode(data))
        for lost_count in range(M - K + 1):
            for lost in itertools.combinations(range(M), lost_count):
                marks = [1 if i in lost else 0 for i in range(M)]
                damaged = [b"\xAA" * size if marks[i] else bytes(shards[i]) for i in range(M)]
                records.append((marks, damaged))
                originals.append(data)
    answers = decode_all(records)
    assert len(answers) == 4 * 22
    for (marks, _), original, (status, data) in zip(records, originals, answers):
        assert status == 0, marks
        assert data == original, marks


def test_three_losses_are_refused_and_leave_the_data_alone():
    encoder = zfec.Encoder(K, M)
    data = [bytes([i] * 16) for i in range(K)]
    shards = list(encoder.encode(data))
    marks = [1, 1, 1, 0, 0, 0]
    damaged = [b"\xAA" * 16 if marks[i] else bytes(shards[i]) for i in range(M)]
    [(status, out)] = decode_all([(marks, damaged)])
    assert status == 255
    assert out == damaged[:K]
