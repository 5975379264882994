"""A host's file-mapping session endpoint made with python3-websockets, over
TLS that presents the given host certificate and requires the client's own
certificate. It answers every text message with a JSON object: the greeting
("type": "hello") with one shared folder, any other request with its "id",
"type": "result" and the byte size of the message it read (a message that is
not JSON gets the size alone). Events go to standard output as JSON lines:
first {"event": "listening", "port": N}, then one {"event": "message"} per
message read (with its size and "id") and {"event": "handshake"} with the request path per opening.

With --tree the peer shares the folders a JSON file describes and answers
the "list", "stat" and "read" requests from them, each also reported as
{"event": "request"} with its type, mapping, path, offset and length:

    {"mappings": [{"id": "docs", "name": "Documents", "entries": [
        {"name": "sub", "entries": [...]},
        {"name": "a.txt", "file": "/path/of/its/bytes", "size": N, "fail_at": OFFSET}]}],
     "extra_bytes": N, "read_without_type": false}

A file's bytes come from its "file"; "size" (optional) is the size listed in
place of the real one; a read at or past "fail_at" gets the error reply
"Read timed out on the host" (code "io_error");
"extra_bytes" appends that many bytes to every read reply, more than asked;
"read_without_type" leaves "type" out of the read replies.
Names are the host's own and may hold anything, '/' and ".." included: a
request's path is matched after the client's normalisation ('\\' as '/',
empty and "." segments dropped), the first node of a path answering.

    filemapping_ws_peer.py --cert C --key K --client-cert P [--host H] [--port N] [--tree T]
"""
import argparse
import asyncio
import base64
import json
import os
import queue
import ssl
import sys
import threading

import websockets


# Events are written by a thread of their own: a test that reads them only
# after a long run of requests must not stall the server on a full pipe.
_events = queue.Queue()


def _write_events():
    while True:
        sys.stdout.write(_events.get())
        sys.stdout.flush()


threading.Thread(target=_write_events, daemon=True).start()


def emit(**event):
    _events.put(json.dumps(event) + "\n")


def normalized(path):
    return "/".join(part for part in path.replace("\\", "/").split("/") if part not in ("", "."))


class SharedTree:
    """The shared folders of a --tree file, each node indexed by its normalised path."""

    def __init__(self, description):
        self.extra_bytes = int(description.get("extra_bytes", 0))
        self.read_without_type = bool(description.get("read_without_type", False))
        self.mappings = description.get("mappings", [])
        self.nodes = {}
        for mapping in self.mappings:
            self._index(mapping["id"], "", {"entries": mapping.get("entries", [])})

    def _index(self, mapping_id, path, node):
        # The first node of a path wins: a child named "." does not hide its folder.
        self.nodes.setdefault((mapping_id, normalized(path)), node)
        for child in node.get("entries", []):
            self._index(mapping_id, path + "/" + child["name"], child)

    def greeting(self):
        return [{key: value for key, value in mapping.items() if key != "entries"} for mapping in self.mappings]

    @staticmethod
    def describe(node):
        if "entries" in node:
            return {"kind": "directory", "size": 0}
        size = node["size"] if "size" in node else os.path.getsize(node["file"])
        return {"kind": "file", "size": size}

    def answer(self, request):
        node = self.nodes.get((request.get("mapping"), normalized(request.get("path", ""))))
        if node is None:
            return {"type": "error", "message": "No such item", "code": "not_found"}
        kind = request.get("type")
        if kind == "list":
            if "entries" not in node:
                return {"type": "error", "message": "Not a folder", "code": "not_a_directory"}
            return {"type": "result",
                    "entries": [dict(name=child["name"], **self.describe(child)) for child in node["entries"]]}
        if kind == "stat":
            return dict(type="result", **self.describe(node))
        offset, length = int(request.get("offset", 0)), int(request.get("length", 0))
        if "entries" in node:
            return {"type": "error", "message": "Is a folder", "code": "is_a_directory"}
        if offset >= node.get("fail_at", float("inf")):
            return {"type": "error", "message": "Read timed out on the host", "code": "io_error"}
        with open(node["file"], "rb") as blob:
            blob.seek(offset)
            data = blob.read(length) if length > 0 else b""
        if data:
            data += b"X" * self.extra_bytes
        reply = {"type": "result", "data": base64.b64encode(data).decode()}
        if self.read_without_type:
            del reply["type"]
        return reply


async def serve(args):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(args.client_cert)
    tree = None
    if args.tree:
        with open(args.tree, encoding="utf-8") as description:
            tree = SharedTree(json.load(description))

    async def process_request(path, headers):
        emit(event="handshake", path=path, host=headers.get("Host"))
        return None

    async def session(websocket, path=None):
        async for message in websocket:
            data = message.encode() if isinstance(message, str) else message
            try:
                request = json.loads(data)
            except ValueError:
                request = None
            emit(event="message", size=len(data), binary=not isinstance(message, str),
                 id=request.get("id") if isinstance(request, dict) else None)
            if not isinstance(request, dict):
                await websocket.send(json.dumps({"size": len(data)}))
                continue
            if request.get("type") == "hello":
                await websocket.send(json.dumps({
                    "type": "hello", "version": 1, "endpoint": "host",
                    "client_uuid": request.get("client_uuid"),
                    "mappings": tree.greeting() if tree else [{"id": "docs", "name": "Documents"}]}))
            elif tree and request.get("type") in ("list", "stat", "read"):
                emit(event="request", type=request.get("type"), mapping=request.get("mapping"),
                     path=request.get("path"), offset=request.get("offset"), length=request.get("length"))
                await websocket.send(json.dumps(dict(id=request.get("id"), **tree.answer(request))))
            else:
                await websocket.send(json.dumps({"id": request.get("id"), "type": "result", "size": len(data),
                                                 "request_type": request.get("type")}))

    async with websockets.serve(session, args.host, args.port, ssl=context, max_size=None,
                                process_request=process_request, compression=None) as server:
        port = next(iter(server.sockets)).getsockname()[1]
        emit(event="listening", port=port)
        # Ends when the test closes standard input.
        await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--client-cert", required=True)
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--tree")
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
