#!/usr/bin/env python3
# Answers the configuration, then ignores "stop" and the end of its input.
import time
from helperio import log_pid, messages, send

log_pid()
for message in messages():
    if message["type"] == "configure":
        send("ready", message["sequence"])
time.sleep(60)
