#!/usr/bin/python3
"""python-zeroconf as a real mDNS responder in the test's namespace B.

stdin, one JSON object per line:
  {"cmd": "register", "instance": "zc-pc", "host": "zcpc.local.", "address": "10.53.0.2", "port": 47989,
   "txt": {"k": "v"}}
  {"cmd": "update", "instance": "zc-pc", "txt": {"k": "v2"}}
  {"cmd": "unregister", "instance": "zc-pc"}
  {"cmd": "flood", "prefix": "f", "count": 500, "address": "10.53.0.2", "port": 9}
    registers "<prefix><n>" on host "<prefix><n>.local." for n < count, all at once
"address" may also be a list, of IPv4 and IPv6 addresses.
stdout, one JSON object per line: {"event": "ready"}, {"event": "registered"|"updated"|"unregistered", "instance": ...},
  {"event": "flooded", "count": n}
Everything registered is unregistered (with goodbyes) when stdin closes.
"""
import asyncio
import ipaddress
import json
import sys

from zeroconf import IPVersion, ServiceInfo, Zeroconf

TYPE = "_nvstream._tcp.local."


def emit(event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def packed_addresses(address):
    return [ipaddress.ip_address(a).packed for a in (address if isinstance(address, list) else [address])]


def service_info(instance, host, address, port, txt=None):
    return ServiceInfo(TYPE, f"{instance}.{TYPE}", port=port, properties=txt or {}, server=host,
                       addresses=packed_addresses(address))


async def register_all(zc, infos):
    # Every registration's announcements go out side by side.
    broadcasts = [await zc.async_register_service(info, allow_name_change=False, cooperating_responders=True)
                  for info in infos]
    await asyncio.gather(*broadcasts)


def main():
    zc = Zeroconf(interfaces=[sys.argv[1]], ip_version=IPVersion.V4Only)
    registered = {}
    emit({"event": "ready"})
    for line in sys.stdin:
        if not line.strip():
            continue
        command = json.loads(line)
        if command["cmd"] == "register":
            info = service_info(command["instance"], command["host"], command["address"], command["port"],
                                command.get("txt"))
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
        elif command["cmd"] == "flood":
            infos = [service_info(f"{command['prefix']}{n}", f"{command['prefix']}{n}.local.", command["address"],
                                  command["port"]) for n in range(command["count"])]
            asyncio.run_coroutine_threadsafe(register_all(zc, infos), zc.loop).result()
            for info in infos:
                registered[info.name[:-len(TYPE) - 1]] = info
            emit({"event": "flooded", "count": len(infos)})
        elif command["cmd"] == "unregister":
            zc.unregister_service(registered.pop(command["instance"]))
            emit({"event": "unregistered", "instance": command["instance"]})
    zc.unregister_all_services()
    zc.close()


if __name__ == "__main__":
    main()
