#!/usr/bin/python3
"""dnspython as an independent DNS peer of the mDNS engine tests.

decode: reads one hex datagram per line on stdin and prints, per line, the
        message's fields as dnspython reads them (JSON).
encode: prints one JSON object per message that dnspython builds itself:
        {"wire": hex of to_wire(), "fields": the same field description}.

Field description: id, response (QR or AA), truncated (TC), questions
(name, type, unicast) and records of all sections in order (name, type, flush,
ttl and the data by type). The mDNS class bit is split off the class here,
since dnspython knows no such bit (it reads 0x8001 as class 32769).
Records are kept one per RRset, in packet order.
"""
import binascii
import json
import sys

import dns.flags
import dns.message
import dns.name
import dns.rdata
import dns.rdataclass
import dns.rdatatype
import dns.rdtypes.ANY.NSEC
import dns.rdtypes.ANY.PTR
import dns.rdtypes.ANY.TXT
import dns.rdtypes.IN.SRV
import dns.rrset
import ipaddress

CACHE_FLUSH = 0x8000
IN = dns.rdataclass.IN

# Teach dnspython the mDNS class bit: data of class 0x8001 is read as IN data.
_rdata_class_of = dns.rdata.get_rdata_class
dns.rdata.get_rdata_class = lambda rdclass, rdtype: _rdata_class_of(
    rdclass & ~CACHE_FLUSH if rdclass & CACHE_FLUSH else rdclass, rdtype)


def txt_attributes(strings):
    attributes = {}
    for entry in strings:
        if not entry:
            continue
        key, sep, value = entry.partition(b"=")
        attributes[key] = value if sep else None
    return [[k.decode("latin-1"), None if v is None else v.decode("latin-1")]
            for k, v in sorted(attributes.items())]


def describe_rdata(rdtype, rd):
    # Built by hand as generic data (see built_messages).
    if isinstance(rd, dns.rdata.GenericRdata):
        if rdtype == dns.rdatatype.A:
            return {"address": str(ipaddress.IPv4Address(rd.data))}
        if rdtype == dns.rdatatype.AAAA:
            return {"address": str(ipaddress.IPv6Address(rd.data))}
        return {"data": binascii.hexlify(rd.data).decode()}
    if rdtype in (dns.rdatatype.A, dns.rdatatype.AAAA):
        return {"address": str(ipaddress.ip_address(rd.address))}
    if rdtype == dns.rdatatype.PTR:
        return {"target": rd.target.to_text()}
    if rdtype == dns.rdatatype.SRV:
        return {"priority": rd.priority, "weight": rd.weight, "port": rd.port,
                "target": rd.target.to_text()}
    if rdtype == dns.rdatatype.TXT:
        return {"txt": txt_attributes(rd.strings)}
    if rdtype == dns.rdatatype.NSEC:
        bitmap = b""
        for window, bits in rd.windows:
            if window == 0:
                bitmap = bytes(bits)
        return {"next": rd.next.to_text(), "bitmap": binascii.hexlify(bitmap).decode()}
    return {}


def describe(message):
    flags = message.flags
    fields = {
        "id": message.id,
        "response": bool(flags & (dns.flags.QR | dns.flags.AA)),
        "truncated": bool(flags & dns.flags.TC),
        "questions": [{"name": q.name.to_text(), "type": int(q.rdtype),
                       "unicast": bool(q.rdclass & CACHE_FLUSH)} for q in message.question],
        "records": [],
    }
    for section in (message.answer, message.authority, message.additional):
        for rrset in section:
            for rd in rrset:
                record = {"name": rrset.name.to_text(), "type": int(rrset.rdtype),
                          "flush": bool(rrset.rdclass & CACHE_FLUSH), "ttl": rrset.ttl}
                record.update(describe_rdata(rrset.rdtype, rd))
                fields["records"].append(record)
    return fields


def rrset(name, ttl, rdclass, rd):
    result = dns.rrset.RRset(dns.name.from_text(name), rdclass, rd.rdtype)
    result.update_ttl(ttl)
    result.add(rd)
    return result


def built_messages():
    query = dns.message.Message(id=0)
    query.flags = 0
    query.question.append(dns.rrset.RRset(dns.name.from_text("_nvstream._tcp.local."), IN, dns.rdatatype.PTR))
    query.question.append(dns.rrset.RRset(dns.name.from_text("pc.local."), IN | CACHE_FLUSH, dns.rdatatype.A))
    known = dns.rdtypes.ANY.PTR.PTR(IN, dns.rdatatype.PTR, dns.name.from_text("old._nvstream._tcp.local."))
    query.answer.append(rrset("_nvstream._tcp.local.", 4500, IN, known))
    yield query

    response = dns.message.Message(id=0)
    response.flags = dns.flags.QR | dns.flags.AA
    instance = "pc._nvstream._tcp.local."
    response.answer.append(rrset("_nvstream._tcp.local.", 4500, IN, dns.rdtypes.ANY.PTR.PTR(
        IN, dns.rdatatype.PTR, dns.name.from_text(instance))))
    response.answer.append(rrset(instance, 120, IN, dns.rdtypes.IN.SRV.SRV(
        IN, dns.rdatatype.SRV, 0, 0, 47989, dns.name.from_text("pc.local."))))
    response.answer.append(rrset(instance, 4500, IN | CACHE_FLUSH, dns.rdtypes.ANY.TXT.TXT(
        IN | CACHE_FLUSH, dns.rdatatype.TXT, [b"alone", b"empty=", b"key=value=x"])))
    response.additional.append(rrset("pc.local.", 120, IN | CACHE_FLUSH, dns.rdata.GenericRdata(
        IN | CACHE_FLUSH, dns.rdatatype.A, bytes([192, 168, 7, 9]))))
    response.additional.append(rrset("pc.local.", 120, IN | CACHE_FLUSH, dns.rdata.GenericRdata(
        IN | CACHE_FLUSH, dns.rdatatype.AAAA, ipaddress.IPv6Address("fe80::1234").packed)))
    response.additional.append(rrset("pc.local.", 120, IN | CACHE_FLUSH, dns.rdtypes.ANY.NSEC.NSEC(
        IN | CACHE_FLUSH, dns.rdatatype.NSEC, dns.name.from_text("pc.local."),
        [(0, bytes([0x40, 0, 0, 0x08]))])))
    yield response

    truncated = dns.message.Message(id=0x4d2)
    truncated.flags = dns.flags.TC
    truncated.question.append(dns.rrset.RRset(dns.name.from_text("_services._dns-sd._udp.local."), IN,
                                              dns.rdatatype.PTR))
    yield truncated


def main():
    if sys.argv[1] == "decode":
        for line in sys.stdin:
            line = line.strip()
            if line:
                message = dns.message.from_wire(binascii.unhexlify(line), one_rr_per_rrset=True)
                print(json.dumps(describe(message)), flush=True)
    elif sys.argv[1] == "encode":
        for message in built_messages():
            wire = message.to_wire()
            print(json.dumps({"wire": binascii.hexlify(wire).decode(), "fields": describe(message)}))


if __name__ == "__main__":
    main()
