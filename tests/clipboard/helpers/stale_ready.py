#!/usr/bin/env python3
# Acknowledges a configuration it was never sent, and answers pings: it is
# alive but never ready. "ponged" follows each pong, so the client has read
# the pong once it relays that line.
from helperio import log, messages, send

for message in messages():
    if message["type"] == "configure":
        send("ready", message["sequence"] + 1000)
    elif message["type"] == "ping":
        send("pong")
        log(f"ponged {message['sequence']}")
