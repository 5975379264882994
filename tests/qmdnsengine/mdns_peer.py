#!/usr/bin/python3
"""An mDNS peer for the server tests, run inside the test's namespace B.

Watches every mDNS datagram that arrives on B's interfaces (one packet
socket, so datagrams of all interfaces and both families come in arrival
order) and sends dnspython-built queries and responses on command.

stdin, one JSON object per line:
  {"cmd": "query", "ifname": "vb0", "dst": "224.0.0.251", "name": ..., "type": "PTR", "id": 1}
  {"cmd": "response", "ifname": "vb0", "dst": "ff02::fb", "instance": ..., "host": ..., "address": ..., "port": n}
  {"cmd": "raw", "ifname": "vb0", "dst": ..., "hex": ...}
stdout, one JSON object per line: {"event": "ready"}, and per datagram
  {"event": "datagram", "ifname", "family", "src", "sport", "dst", "hex",
   "qnames": [...], "rnames": [...], "fields": {...}} (names and fields as dnspython reads them,
  fields as dnspython_peer.py describes them; "malformed": true otherwise)
"""
import binascii
import ipaddress
import json
import os
import select
import socket
import struct
import sys

import dns.flags
import dns.message
import dns.name
import dns.rdata
import dns.rdataclass
import dns.rdatatype
import dns.rdtypes.ANY.PTR
import dns.rdtypes.IN.SRV
import dns.rrset

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dnspython_peer import describe  # noqa: E402  (also teaches dnspython the class bit)

ETH_P_ALL = 0x0003
PACKET_OUTGOING = 4
CACHE_FLUSH = 0x8000
IN = dns.rdataclass.IN


def emit(event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def describe_datagram(ifname, frame):
    ethertype = struct.unpack("!H", frame[12:14])[0]
    payload = frame[14:]
    if ethertype == 0x0800:
        header_length = (payload[0] & 0x0F) * 4
        if payload[9] != 17:
            return None
        family, src, dst = 4, socket.inet_ntop(socket.AF_INET, payload[12:16]), socket.inet_ntop(socket.AF_INET, payload[16:20])
        udp = payload[header_length:]
    elif ethertype == 0x86DD:
        if payload[6] != 17:
            return None
        family, src, dst = 6, socket.inet_ntop(socket.AF_INET6, payload[8:24]), socket.inet_ntop(socket.AF_INET6, payload[24:40])
        udp = payload[40:]
    else:
        return None
    sport, dport, length = struct.unpack("!HHH", udp[:6])
    if dport != 5353:
        return None
    data = udp[8:length]
    event = {"event": "datagram", "ifname": ifname, "family": family, "src": src, "sport": sport,
             "dst": dst, "hex": binascii.hexlify(data).decode()}
    try:
        message = dns.message.from_wire(data)
        event["qnames"] = [q.name.to_text() for q in message.question]
        event["rnames"] = [r.name.to_text() for r in message.answer + message.additional]
        event["fields"] = describe(dns.message.from_wire(data, one_rr_per_rrset=True))
    except Exception:
        event["malformed"] = True
    return event


def send(command, wire):
    ifindex = socket.if_nametoindex(command["ifname"])
    dst = command["dst"]
    if ":" in dst:
        sock = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM)
        sock.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_IF, ifindex)
        sock.sendto(wire, (dst, 5353, 0, ifindex))
    else:
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF,
                        struct.pack("4s4si", socket.inet_aton(dst), socket.inet_aton("0.0.0.0"), ifindex))
        sock.sendto(wire, (dst, 5353))
    sock.close()


def build(command):
    if command["cmd"] == "raw":
        return binascii.unhexlify(command["hex"])
    if command["cmd"] == "query":
        query = dns.message.make_query(command["name"], command.get("type", "PTR"))
        query.id = command.get("id", 0)
        query.flags = 0
        return query.to_wire()
    response = dns.message.Message(id=0)
    response.flags = dns.flags.QR | dns.flags.AA
    service = command["instance"].split(".", 1)[1]
    ptr = dns.rrset.RRset(dns.name.from_text(service), IN, dns.rdatatype.PTR)
    ptr.add(dns.rdtypes.ANY.PTR.PTR(IN, dns.rdatatype.PTR, dns.name.from_text(command["instance"])), 4500)
    srv = dns.rrset.RRset(dns.name.from_text(command["instance"]), IN | CACHE_FLUSH, dns.rdatatype.SRV)
    srv.add(dns.rdata.GenericRdata(IN | CACHE_FLUSH, dns.rdatatype.SRV,
                                   struct.pack("!HHH", 0, 0, command["port"]) +
                                   dns.name.from_text(command["host"]).to_wire()), 120)
    a = dns.rrset.RRset(dns.name.from_text(command["host"]), IN | CACHE_FLUSH, dns.rdatatype.A)
    a.add(dns.rdata.GenericRdata(IN | CACHE_FLUSH, dns.rdatatype.A,
                                 ipaddress.IPv4Address(command["address"]).packed), 120)
    response.answer += [ptr, srv]
    response.additional.append(a)
    return response.to_wire()


def main():
    watcher = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.htons(ETH_P_ALL))
    emit({"event": "ready"})
    commands = sys.stdin.fileno()
    pending = b""
    while True:
        readable, _, _ = select.select([watcher, commands], [], [])
        if watcher in readable:
            frame, address = watcher.recvfrom(65536)
            ifname, _, pkttype = address[0], address[1], address[2]
            if pkttype != PACKET_OUTGOING and ifname != "lo":
                event = describe_datagram(ifname, frame)
                if event:
                    emit(event)
        if commands in readable:
            # Read unbuffered: select sees only what no buffer has taken yet.
            chunk = os.read(commands, 65536)
            if not chunk:
                return
            pending += chunk
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                if line.strip():
                    command = json.loads(line)
                    send(command, build(command))


if __name__ == "__main__":
    main()
