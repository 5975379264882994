"""Streaming side of the local test host.

It plays the host end of a stream: RTSP negotiation, the control channel,
RTP video with FEC parity, Opus audio with 4+2 parity, and it decodes the
client's input and microphone packets. Everything here is written from the
wire formats alone and shares nothing with the client.
"""


def register(hooks):
    """Called once by the test host with its hook registry."""
    from .plugin import StreamPlugin
    return hooks.register(StreamPlugin())
