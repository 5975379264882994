"""A host's file-mapping session endpoint made with python3-websockets, over
TLS that presents the given host certificate and requires the client's own
certificate. It answers every text message with a JSON object: the greeting
("type": "hello") with one shared folder, any other request with its "id",
"type": "result" and the byte size of the message it read (a message that is
not JSON gets the size alone). Events go to standard output as JSON lines:
first {"event": "listening", "port": N}, then one {"event": "message"} per
message read (with its size and "id") and {"event": "handshake"} with the request path per opening.

    filemapping_ws_peer.py --cert C --key K --client-cert P [--host H] [--port N]
"""
import argparse
import asyncio
import json
import ssl
import sys

import websockets


def emit(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


async def serve(args):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    context.verify_mode = ssl.CERT_REQUIRED
    context.load_verify_locations(args.client_cert)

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
                    "mappings": [{"id": "docs", "name": "Documents"}]}))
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
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
