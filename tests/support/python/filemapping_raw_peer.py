"""A host that writes hand-made bytes on a TLS socket, for the file-mapping
client's tests: it presents the given host certificate, requires the
client's own certificate, and plays a script of connections one after the
other, each a list of steps:

  {"read_head": true}     read a request head up to CR LF CR LF
  {"upgrade": {...}}      answer the last head as a WebSocket upgrade:
                          "status" (default "HTTP/1.1 101 Switching Protocols"),
                          "upgrade" ("websocket"), "connection" ("Upgrade"),
                          "accept" (default: the right key), "tail" (hex bytes
                          written in the same write after the head)
  {"read_frame": true}    read one client frame (masked) and report it
  {"send": "hex"}         write bytes
  {"send_text": "text"}   write text, "{port}" replaced by the listening port
  {"close": true}         close the connection at once

After its steps (unless closed) a connection is read until the client closes it. Events go
to standard output as JSON lines: {"event": "listening", "port": N}, then
{"event": "head", "text": ...}, {"event": "frame", "opcode": n, "payload":
hex}, {"event": "closed"} per connection and {"event": "done"}.

    filemapping_raw_peer.py --cert C --key K --client-cert P --script FILE [--host H] [--port N]
"""
import argparse
import base64
import hashlib
import json
import socket
import ssl
import sys

GUID = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


def emit(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def read_exactly(conn, count):
    data = b""
    while len(data) < count:
        chunk = conn.recv(count - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data


def read_head(conn):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(1)
        if not chunk:
            raise EOFError
        data += chunk
    return data.decode("latin-1")


def read_frame(conn):
    first, second = read_exactly(conn, 2)
    length = second & 0x7F
    if length == 126:
        length = int.from_bytes(read_exactly(conn, 2), "big")
    elif length == 127:
        length = int.from_bytes(read_exactly(conn, 8), "big")
    key = read_exactly(conn, 4) if second & 0x80 else b"\0\0\0\0"
    payload = bytes(b ^ key[i % 4] for i, b in enumerate(read_exactly(conn, length)))
    return first, second, payload


def upgrade_reply(head, step):
    key = ""
    for line in head.split("\r\n")[1:]:
        name, _, value = line.partition(":")
        if name.strip().lower() == "sec-websocket-key":
            key = value.strip()
    accept = base64.b64encode(hashlib.sha1(key.encode() + GUID).digest()).decode()
    lines = [step.get("status", "HTTP/1.1 101 Switching Protocols"),
             "Upgrade: " + step.get("upgrade", "websocket"),
             "Connection: " + step.get("connection", "Upgrade"),
             "Sec-WebSocket-Accept: " + step.get("accept", accept)]
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1") + bytes.fromhex(step.get("tail", ""))


def play(conn, steps, port):
    head = ""
    for step in steps:
        if "read_head" in step:
            head = read_head(conn)
            emit(event="head", text=head)
        elif "upgrade" in step:
            conn.sendall(upgrade_reply(head, step["upgrade"]))
        elif "read_frame" in step:
            first, second, payload = read_frame(conn)
            emit(event="frame", fin=bool(first & 0x80), opcode=first & 0x0F, masked=bool(second & 0x80),
                 payload=payload.hex())
        elif "send" in step:
            conn.sendall(bytes.fromhex(step["send"]))
        elif "send_text" in step:
            conn.sendall(step["send_text"].replace("{port}", str(port)).encode())
        elif "close" in step:
            return
    while conn.recv(65536):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--client-cert", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    with open(args.script, encoding="utf-8") as f:
        connections = json.load(f)

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(args.client_cert)
    family = socket.AF_INET6 if ":" in args.host else socket.AF_INET
    with socket.socket(family, socket.SOCK_STREAM) as listener:
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind((args.host, args.port))
        listener.listen(4)
        port = listener.getsockname()[1]
        emit(event="listening", port=port)
        for steps in connections:
            raw, _ = listener.accept()
            try:
                with context.wrap_socket(raw, server_side=True) as conn:
                    play(conn, steps, port)
            except (OSError, EOFError, ssl.SSLError) as error:
                emit(event="error", text=str(error))
            emit(event="closed")
    emit(event="done")


if __name__ == "__main__":
    main()
