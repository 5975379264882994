"""What a capture of SDL's "disk" audio driver holds: 32-bit float samples at
48 kHz, interleaved. Skipping the given seconds after the first sounding frame
(the stream's start, while the queues settle), for the given number of
seconds, it prints as JSON, per channel, the strongest frequency, the RMS
level and the share of the channel's energy that lies within 10 Hz of that
frequency, and for the whole span the share of frames that are exact zeros
in every channel (what SDL plays when nothing was queued).

The driver writes in step with the wall clock and fills with exact zeros
whatever the client had not queued in time; the client's samples come after
such a gap unchanged. So the per-channel figures are taken over the
given seconds of sounding frames (the stream's own samples, gaps left out),
and only the silent share over the span as written.

usage: tone_levels.py FILE CHANNELS SKIP SECONDS
"""

import json
import sys

import numpy as np

RATE = 48000


def _frames(path, channels):
    samples = np.fromfile(path, dtype="<f4")
    return samples[: len(samples) // channels * channels].reshape(-1, channels)


def latest_silent_share(path, channels, skip, seconds):
    """The share of exact silence in the capture's latest `seconds`, all of
    them past the first `skip` seconds of sound; None until it holds that much."""
    frames = _frames(path, channels)
    sounding = np.flatnonzero(np.any(frames != 0.0, axis=1))
    if len(sounding) == 0:
        return None
    start = len(frames) - int(seconds * RATE)
    if start < sounding[0] + int(skip * RATE):
        return None
    span = frames[start:]
    return int(np.count_nonzero(np.all(span == 0.0, axis=1))) / len(span)


def analyse(path, channels, skip, seconds):
    """The analysis as a dict; {"frames": 0, "channels": []} while the capture
    holds no sound past the skipped part."""
    frames = _frames(path, channels)
    sounding = np.flatnonzero(np.any(frames != 0.0, axis=1))
    if len(sounding) == 0:
        return {"frames": 0, "channels": []}
    start = sounding[0] + int(skip * RATE)
    span = frames[start : start + int(seconds * RATE)]
    played = sounding[sounding >= start][: int(seconds * RATE)]
    if len(span) == 0 or len(played) == 0:
        return {"frames": 0, "channels": []}

    freqs = np.fft.rfftfreq(len(played), 1.0 / RATE)
    window = np.hanning(len(played))
    result = []
    for c in range(channels):
        signal = frames[played, c].astype(np.float64)
        power = np.abs(np.fft.rfft(signal * window)) ** 2
        power[0] = 0.0
        peak = int(np.argmax(power))
        near = np.abs(freqs - freqs[peak]) <= 10.0
        total = float(power.sum())
        result.append({
            "peak_hz": float(freqs[peak]),
            "rms": float(np.sqrt(np.mean(signal**2))),
            "tone_share": float(power[near].sum() / total) if total > 0 else 0.0,
        })
    silent = int(np.count_nonzero(np.all(span == 0.0, axis=1)))
    return {"frames": len(span), "played_frames": len(played), "silent_share": silent / len(span),
            "channels": result}


def main():
    levels = analyse(sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]))
    print(json.dumps(levels))


if __name__ == "__main__":
    main()
