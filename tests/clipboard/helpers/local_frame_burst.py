#!/usr/bin/env python3
# Ready at once; on the first ping sends 200 local frames of 10 kB in one
# burst, far more than a desktop's clipboard changes, then says so.
from helperio import frame, log, messages, send

burst_sent = False
for message in messages():
    if message["type"] == "configure":
        send("ready", message["sequence"])
    elif message["type"] == "ping" and not burst_sent:
        for i in range(200):
            send("localFrame", payload=frame(f"{i:05d}" + "l" * 9995))
        burst_sent = True
        log("burst sent")
