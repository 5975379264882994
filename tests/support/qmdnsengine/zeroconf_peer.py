#!/usr/bin/python3
"""python-zeroconf as a real mDNS responder in the test's namespace B.

stdin, one JSON object per line:
  {"cmd": "register", "instance": "zc-pc", "host": "zcpc.local.", "address": "10.53.0.2", "port": 47989,
   "txt": {"k": "v"}}
  {"cmd": "update", "instance": "zc-pc", "txt": {"k": "v2"}}
  {"cmd": "unregister", "instance": "zc-pc"}
stdout, one JSON object per line: {"event": "ready"}, {"event": "registered"|"updated"|"unregistered", "instance": ...}
Everything registered is unregistered (with goodbyes) when stdin closes.
"""
import json
import socket
import sys

from zeroconf import IPVersion, ServiceInfo, Zeroconf

TYPE = "_nvstream._tcp.local."


def emit(event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def main():
    zc = Zeroconf(interfaces=[sys.argv[1]], ip_version=IPVersion.V4Only)
    registered = {}
    emit({"event": "ready"})
    for line in sys.stdin:
        if not line.strip():
            continue
        command = json.loads(line)
        if command["cmd"] == "register":
            info = ServiceInfo(TYPE, f"{command['instance']}.{TYPE}", port=command["port"],
                               properties=command.get("txt", {}), server=command["host"],
                               addresses=[socket.inet_aton(command["address"])])
            # No probing pause in a network of the test's own.
            zc.register_service(info, allow_name_change=False, cooperating_responders=True)
            registered[command["instance"]] = info
            emit({"event": "registered", "instance": command["instance"]})
        elif command["cmd"] == "update":
            old = registered[command["instance"]]
            info = ServiceInfo(TYPE, old.name, port=old.port, properties=command["txt"], server=old.server,
                               addresses=old.addresses)
            zc.update_service(info)
            registered[command["instance"]] = info
            emit({"event": "updated", "instance": command["instance"]})
        elif command["cmd"] == "unregister":
            zc.unregister_service(registered.pop(command["instance"]))
            emit({"event": "unregistered", "instance": command["instance"]})
    zc.unregister_all_services()
    zc.close()


if __name__ == "__main__":
    main()
