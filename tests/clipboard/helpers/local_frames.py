#!/usr/bin/env python3
# Sends a local frame before its "ready" and one after it.
from helperio import frame, messages, send

for message in messages():
    if message["type"] == "configure":
        send("localFrame", payload=frame("early"))
        send("ready", message["sequence"])
        send("localFrame", payload=frame("late"))
