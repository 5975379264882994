#!/usr/bin/env python3
# Reads the configuration, answers it, then never reads its input again.
import time
from helperio import messages, send

for message in messages():
    send("ready", message["sequence"])
    break
time.sleep(60)
