#!/usr/bin/env python3
# Reads everything and answers nothing.
from helperio import log, messages

for message in messages():
    log(f"got {message['type']} {message['sequence']}")
