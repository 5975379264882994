#!/usr/bin/env python3
# Ready at once; on the first ping writes 100 valid local frames in lines of
# 1 MB in one burst, then ends: more than any backlog may hold.
import base64
import json
import sys

from helperio import messages, send

for message in messages():
    if message["type"] == "configure":
        send("ready", message["sequence"])
    elif message["type"] == "ping":
        payload = base64.b64encode(b"c" * 750000).decode()
        line = json.dumps({"version": 1, "type": "localFrame", "sequence": 0, "payload": payload},
                          separators=(",", ":")).encode()
        for sequence in range(100, 200):
            sys.stdout.buffer.write(line.replace(b'"sequence":0', b'"sequence":%d' % sequence) + b"\n")
        sys.stdout.flush()
        break
