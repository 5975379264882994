// Arbitrary bytes as what the clipboard helper writes on its standard output
// and its standard error, in interleaved pieces, through the client that
// supervises it: its line splitting, message handling and logging. Input:
// pieces of [tag: bit 0 set for standard error][length, 2 bytes big-endian]
// [bytes]. Whatever the helper writes, every line the client logs stays one
// line with no control or direction character in it, and every frame handed
// to the host has bytes.
#include "../support/fuzzcheck.h"
#include "bridging/clipboardhelper/clipboardhelperclient.h"
#include "hostcomm/nvcomputer.h"

#include <QCoreApplication>
#include <QString>

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using fuzzsupport::check;

bool breaksALine(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

void checkLogLine(void*, int, SDL_LogPriority, const char* message)
{
    for (const QChar c : QString::fromUtf8(message)) {
        check(!breaksALine(c.unicode()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_VERBOSE);
    SDL_LogSetOutputFunction(&checkLogLine, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NvComputer host;
    ClipboardHelperClient client(&host);
    uint32_t now = 1000;
    client.setClock([&now] { return now++; });
    client.setHostSender([](const char* bytes, int length) {
        check(bytes != nullptr && length > 0 && length <= ClipboardHelperProtocol::kMaxLineBytes);
        return 0;
    });
    while (size >= 3) {
        const bool toStderr = data[0] & 1;
        const size_t length = std::min(size_t((data[1] << 8) | data[2]), size - 3);
        const QByteArray piece(reinterpret_cast<const char*>(data + 3), qsizetype(length));
        data += 3 + length;
        size -= 3 + length;
        if (toStderr) {
            client.takeHelperLog(piece);
        }
        else {
            client.takeHelperOutput(piece);
        }
    }
    return 0;
}
