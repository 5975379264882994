#!/usr/bin/env python3
# Writes 1.5 MiB of complete log lines at once, then ends.
import sys

line = b"ClipboardSync INFO: filler " + b"f" * 1000 + b"\n"
for _ in range(1536):
    sys.stderr.buffer.write(line)
sys.stderr.flush()
