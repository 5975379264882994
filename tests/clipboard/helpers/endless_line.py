#!/usr/bin/env python3
# One line on stdout that never ends: a byte more than a line may hold.
import sys

sys.stdout.buffer.write(b"x" * (1048576 + 1))
sys.stdout.flush()
for _ in sys.stdin.buffer:
    pass
