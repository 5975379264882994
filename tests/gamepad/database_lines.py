#!/usr/bin/env python3
"""Reads an SDL controller database the way its format is documented and
prints, for every GUID with a mapping line for one platform, what SDL should
hold afterwards: "<guid>\t<stored guid>\t<mapping text after the GUID>".

A later line for the same GUID replaces an earlier one. Bytes 2 and 3 of a
GUID carry a CRC of the device name: SDL stores the mapping under the GUID
with those bytes zeroed and appends the CRC as a "crc:" field."""
import sys


def main():
    path, platform = sys.argv[1], sys.argv[2]
    lines = {}
    with open(path, encoding="utf-8") as database:
        for raw in database:
            line = raw.strip()
            if not line or line.startswith("#") or ("platform:" + platform) not in line:
                continue
            guid, _, rest = line.partition(",")
            lines[guid] = rest
    for guid, rest in lines.items():
        stored, text = guid, rest
        if len(guid) == 32:
            crc = bytes.fromhex(guid[4:8])
            if crc != b"\0\0":
                stored = guid[:4] + "0000" + guid[8:]
                text = rest + "crc:%02x%02x," % (crc[1], crc[0])
        print("%s\t%s\t%s" % (guid, stored, text))


if __name__ == "__main__":
    main()
