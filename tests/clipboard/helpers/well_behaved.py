#!/usr/bin/env python3
# Answers as the protocol asks and tells on stderr what it was sent; ends
# after "stop" and the end of its input.
import base64
from helperio import log, log_pid, messages, send

log_pid()
log("ClipboardSync INFO: hello")
log("ClipboardSync WARN: careful")
for message in messages():
    kind = message["type"]
    if kind == "configure":
        send("ready", message["sequence"])
    elif kind == "ping":
        send("pong")
    elif kind == "hostFrame":
        log("frame " + base64.b64decode(message["payload"]).decode())
    log(f"got {kind} {message['sequence']}")
