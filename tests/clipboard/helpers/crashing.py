#!/usr/bin/env python3
# Dies at once.
import sys

sys.exit(3)
