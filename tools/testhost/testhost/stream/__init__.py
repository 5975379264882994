"""Streaming side of the local test host.

It plays the host end of a stream: RTSP negotiation, the control channel,
RTP video with FEC parity, Opus audio with 4+2 parity, and it decodes the
client's input and microphone packets. Everything here is written from the
wire formats alone and shares nothing with the client.

Modules: version (generation rules), rtsp (messages, "rtspenc" framing,
session descriptions), control (message tables, framings, host messages),
video (packets with FEC), encoder (live FFmpeg encoding, as many
slices as the client asks for), elementary (files sent as they are and
the record of what was sent), audio and opus
(Opus in hard CBR with 4+2 parity), fec (GF(2^8) parity), inputs (input and
microphone decoding), faults (seeded fault schedule), session (one stream
session: the servers and senders), plugin (the launch hooks and the
"/_testhost/stream/" control requests).

Settings: the scenario's "stream" object, all optional:
  video_source, audio_source  file to encode instead of the test pattern/tone
  video_replay_frames (0)     encode an n-picture loop once and replay it
                              (each pass starts with a key frame)
  video_file                  an H.264/HEVC Annex B or AV1 (OBU, IVF) file sent
                              access unit by access unit as it is, looped; a
                              key-frame request restarts at its first key frame
  video_record                file receiving the bitstream of every picture sent
  fec_percentage (20)         used when the client leaves it to the host
  hevc, av1 (true)            announce these codecs in the description
  reference_invalidation      announce RFI (answered with a key frame)
  feature_flags, encryption_supported (15), encryption_requested (0),
  fec_control_version (1)     what a Duduveri-class description announces
  connect_data (42)           the control connect value handed out in SETUP
  ping_tokens (true)          hand out 16-character ping tokens
  send_video, send_audio      switch a stream off
  audio_bitrate (96000)       bit/s per stereo pair
  seed (1)                    seed of the fault schedule
  faults                      {"video"|"audio"|"control": {loss, burst_chance,
                              burst_length, reorder, duplicate, corrupt,
                              delay_ms, jitter_ms, silence: [[start_s, end_s|null]]}}
                              (control takes only silence: ENet is reliable)

Events (in the host's event log): stream_host_started, rtsp_request,
sdp_offer (with the negotiated values), rtsp_play, ping, control_connect,
control_message (name and decoded fields), input (kind and fields),
microphone, key_frame_requested, video_start, video_key_frame, audio_start,
control_sent, faults_set, *_error, stream_host_stopped.
"""


def register(hooks):
    """Called once by the test host with its hook registry."""
    from .plugin import StreamPlugin
    return hooks.register(StreamPlugin())
