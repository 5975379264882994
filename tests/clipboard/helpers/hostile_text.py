#!/usr/bin/env python3
# Sends errors whose code and text carry controls, a direction override and a
# line feed that would start a forged log line, one text of nearly 1 MB, and a
# stderr line of the same kind; then answers as the protocol asks.
from helperio import log, messages, send

FORGED = "\n12:00:00 - Qt Info: forged"
send("error", code="E\x1b[2J\x07\r\n\u202eX", text="first" + FORGED)
send("error", code="big", text="big" + FORGED + "y" * (1024 * 1024 - 200))
log("ClipboardSync WARN: \x1b]0;title\x07\u009b2J\u202eevil\rover " + "z" * 5000)
for message in messages():
    if message["type"] == "configure":
        send("ready", message["sequence"])
    elif message["type"] == "ping":
        send("pong")
