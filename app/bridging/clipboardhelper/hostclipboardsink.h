// Where the host's clipboard frames go during a stream: the clipboard
// client's queue for its helper. Called on the core's control receive thread.
#pragma once

class HostClipboardSink
{
public:
    virtual ~HostClipboardSink() = default;
    virtual void queueHostFrame(const char* data, int length) = 0;
};
