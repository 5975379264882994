"""The host's USB forwarding service, for the tunnel's and the session's
tests: a TLS server that presents the given host certificate, requires the
client's own certificate, reads the request line, answers it and then carries
the USB/IP bytes. It can also play the client's local USB/IP endpoint (a
plain TCP server) in the same process, so that the two ends can be ordered
against each other.

    usb_forwarding_peer.py --cert C --key K --client-cert P [--script FILE]

The script is a JSON object; every member is optional:
  "reply"            hex chunks written after the request line, one TLS record
                     each (default: {"op":"ready"} and a line feed); an empty
                     list answers nothing
  "close_after_reply" close the connection right after the reply
  "wait_local_sent"  the reply waits until the local endpoint has written
  "relay"            after the reply, listen on a port of its own and relay
                     one connection there (a USB/IP client) to the tunnel
  "host", "local"    what each end does with its connection after the reply
                     (host) or on accepting (local):
                       "send": hex written first
                       "stream": bytes of a seeded stream written next
                       "close": close the connection after writing
                       "pause_ms": wait this long before reading
                       "expect": read this many bytes (default: to the end)
  "local" also takes "late_accept": the endpoint's accept queue stays full
  until the reply has been sent, so the tunnel's local connection completes
  only after the host has written.

Events, one JSON object per line on standard output:
  {"event": "listening", "port": N}
  {"event": "local", "port": L}           the local endpoint's port (0: none)
  {"event": "tls_failed", "error": text} the client left during the TLS handshake
  {"event": "host_closed_early"}        the client left before its request line
  {"event": "request", "line": hex}     the request line, line feed included
  {"event": "before_reply", "received": hex}  with "wait_local_sent": what
                                        arrived before the reply
  {"event": "reply_sent"}
  {"event": "local_accepted"}
  {"event": "relay_listening", "port": N}
  {"event": "done", "side": "host"|"local", "received": n, "head": hex,
   "received_sha256": hex, "sent": n, "sent_sha256": hex}
Closing standard input ends the peer.
"""
import argparse
import asyncio
import hashlib
import json
import random
import socket
import ssl
import sys

CHUNK = 65536


def emit(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


async def play_side(name, role, reader, writer):
    """Writes and reads as the script says; reports both halves."""
    sent = hashlib.sha256()
    received = hashlib.sha256()
    counts = {"sent": 0, "received": 0, "head": b""}

    async def write_all():
        data = bytes.fromhex(role.get("send", ""))
        if data:
            writer.write(data)
            sent.update(data)
            counts["sent"] += len(data)
        remaining = role.get("stream", 0)
        generator = random.Random(name)
        while remaining > 0:
            chunk = generator.randbytes(min(CHUNK, remaining))
            writer.write(chunk)
            sent.update(chunk)
            counts["sent"] += len(chunk)
            remaining -= len(chunk)
            await writer.drain()
        await writer.drain()

    async def read_all():
        await asyncio.sleep(role.get("pause_ms", 0) / 1000.0)
        expect = role.get("expect")
        while expect is None or counts["received"] < expect:
            want = CHUNK if expect is None else min(CHUNK, expect - counts["received"])
            chunk = await reader.read(want)
            if not chunk:
                break
            received.update(chunk)
            counts["received"] += len(chunk)
            if len(counts["head"]) < 64:
                counts["head"] += chunk[:64 - len(counts["head"])]

    reading = asyncio.ensure_future(read_all())
    await write_all()
    if role.get("close"):
        reading.cancel()
        writer.close()
    else:
        try:
            await reading
        except (ConnectionError, ssl.SSLError):
            pass
    emit(event="done", side=name, received=counts["received"], head=counts["head"].hex(),
         received_sha256=received.hexdigest(), sent=counts["sent"], sent_sha256=sent.hexdigest())


async def relay(tunnel_reader, tunnel_writer):
    """Carries one connection on a port of this peer through the tunnel."""
    accepted = asyncio.get_running_loop().create_future()

    async def on_client(reader, writer):
        if not accepted.done():
            accepted.set_result((reader, writer))

    server = await asyncio.start_server(on_client, "127.0.0.1", 0)
    emit(event="relay_listening", port=server.sockets[0].getsockname()[1])
    reader, writer = await accepted
    server.close()

    async def pump(source, destination):
        try:
            while True:
                chunk = await source.read(CHUNK)
                if not chunk:
                    break
                destination.write(chunk)
                await destination.drain()
        except (ConnectionError, ssl.SSLError):
            pass
        destination.close()

    await asyncio.gather(pump(reader, tunnel_writer), pump(tunnel_reader, writer))


class Peer:
    def __init__(self, script, context):
        self.script = script
        self.context = context
        self.local_sent = asyncio.Event()
        self.reply_sent = asyncio.Event()
        self.local_server_socket = None

    async def start_local(self):
        role = self.script.get("local")
        if role is None:
            return 0
        sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        sock.bind(("127.0.0.1", role.get("port", 0)))
        port = sock.getsockname()[1]
        if role.get("late_accept"):
            # A queue of two, filled: the tunnel's connection attempt is
            # dropped until the queue empties, and completes on its retry.
            sock.listen(1)
            fillers = [socket.create_connection(("127.0.0.1", port)) for _ in range(2)]
            asyncio.ensure_future(self.accept_late(sock, fillers))
        else:
            sock.listen(8)
            await self.serve_local(sock)
        return port

    async def accept_late(self, sock, fillers):
        await self.reply_sent.wait()
        for _ in fillers:
            conn, _ = sock.accept()
            conn.close()
        for filler in fillers:
            filler.close()
        await self.serve_local(sock)

    async def serve_local(self, sock):
        async def on_local(reader, writer):
            emit(event="local_accepted")
            role = dict(self.script["local"])
            if role.get("send"):
                writer.write(bytes.fromhex(role.pop("send")))
                await writer.drain()
            self.local_sent.set()
            await play_side("local", role, reader, writer)

        self.local_server = await asyncio.start_server(on_local, sock=sock)

    async def on_connection(self, reader, writer):
        # TLS is started here rather than by the server, so that a client
        # that leaves during the handshake is reported too.
        try:
            await writer.start_tls(self.context)
        except (ConnectionError, ssl.SSLError, OSError) as exc:
            emit(event="tls_failed", error=str(exc))
            writer.close()
            return
        await self.on_host(reader, writer)

    async def on_host(self, reader, writer):
        try:
            line = await reader.readuntil(b"\n")
        except (asyncio.IncompleteReadError, asyncio.LimitOverrunError, ConnectionError, ssl.SSLError):
            emit(event="host_closed_early")
            return
        emit(event="request", line=line.hex())
        if self.script.get("wait_local_sent"):
            await self.local_sent.wait()
            # Whatever the tunnel forwards before the reply shows up here.
            try:
                early = await asyncio.wait_for(reader.read(CHUNK), 0.3)
            except asyncio.TimeoutError:
                early = b""
            emit(event="before_reply", received=early.hex())
        for chunk in self.script.get("reply", [(b'{"op":"ready"}\n').hex()]):
            writer.write(bytes.fromhex(chunk))
            await writer.drain()
        emit(event="reply_sent")
        self.reply_sent.set()
        if self.script.get("close_after_reply"):
            writer.close()
            return
        if self.script.get("relay"):
            await relay(reader, writer)
            return
        await play_side("host", self.script.get("host", {}), reader, writer)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--client-cert", required=True)
    parser.add_argument("--script")
    args = parser.parse_args()
    script = {}
    if args.script:
        with open(args.script, encoding="utf-8") as f:
            script = json.load(f)

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(args.client_cert)

    peer = Peer(script, context)
    server = await asyncio.start_server(peer.on_connection, "127.0.0.1", 0)
    local_port = await peer.start_local()
    emit(event="listening", port=server.sockets[0].getsockname()[1])
    emit(event="local", port=local_port)

    # Standard input closing is the end.
    loop = asyncio.get_running_loop()
    await loop.run_in_executor(None, sys.stdin.read)


if __name__ == "__main__":
    asyncio.run(main())
