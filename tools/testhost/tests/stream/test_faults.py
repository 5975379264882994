"""The fault schedule: seeded, and each kind doing what it says."""

import pytest

from testhost.stream.faults import FaultInjector, Outbox, StreamFaults


def run(faults, n=1000, seed=1, now=0.0):
    inj = FaultInjector(StreamFaults.from_dict(faults), seed, "video")
    out = inj.apply([i.to_bytes(4, "big") for i in range(n)], now)
    out += inj.flush(now)
    return inj, out


def test_same_seed_same_decisions_other_seed_others():
    spec = {"loss": 0.1, "reorder": 0.05, "duplicate": 0.05, "corrupt": 0.05}
    assert run(spec)[1] == run(spec)[1]
    assert run(spec)[1] != run(spec, seed=2)[1]


def test_loss_share():
    inj, out = run({"loss": 0.2}, n=5000)
    assert 0.17 < inj.counts["dropped"] / 5000 < 0.23
    assert len(out) == 5000 - inj.counts["dropped"]


def test_bursts_drop_consecutive_runs():
    inj, out = run({"burst_chance": 0.01, "burst_length": 20}, n=5000)
    kept = [int.from_bytes(d, "big") for _, d in out]
    gaps = [b - a - 1 for a, b in zip(kept, kept[1:]) if b - a > 1]
    assert gaps and all(g % 20 == 0 for g in gaps)


def test_reorder_duplicate_corrupt_and_delay():
    inj, out = run({"reorder": 0.1}, n=500)
    kept = [int.from_bytes(d, "big") for _, d in out]
    assert sorted(kept) == list(range(500)) and kept != list(range(500))
    inj, out = run({"duplicate": 0.1}, n=500)
    assert len(out) == 500 + inj.counts["duplicated"] > 500
    inj, out = run({"corrupt": 1.0}, n=50)
    assert all(int.from_bytes(d, "big") != i for i, (_, d) in enumerate(out))
    inj, out = run({"delay_ms": 40, "jitter_ms": 10}, n=50, now=100.0)
    assert all(100.04 <= due <= 100.05 for due, _ in out)


def test_silence_windows():
    inj = FaultInjector(StreamFaults.from_dict({"silence": [[1.0, 2.0], [5.0, None]]}), 1, "audio")
    sent = [len(inj.apply([b"x"], t)) for t in (0.0, 0.5, 1.5, 3.0, 4.9, 5.0, 100.0)]
    assert sent == [1, 1, 0, 1, 1, 0, 0]


def test_outbox_releases_in_due_order():
    box = Outbox()
    box.add([(3.0, b"c"), (1.0, b"a"), (2.0, b"b")])
    assert box.due(1.5) == [b"a"] and box.next_due() == 2.0 and box.due(9) == [b"b", b"c"]


@pytest.mark.parametrize("bad", [{"loss": 1.5}, {"bogus": 1}, {"delay_ms": -1}])
def test_bad_settings_are_refused(bad):
    with pytest.raises(ValueError):
        StreamFaults.from_dict(bad)
