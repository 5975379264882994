/*
 * Appends text and numbers to a fixed 2048-byte line, dropping characters once only room for the
 * line end is left; finish() then closes the line. The format functions build each crash line this
 * way, and formatDumpPath builds the dump file name with the same builder before copying it out.
 */
#include "crash/crashlines.h"

namespace Crash {

void LineBuilder::put(char c)
{
    // Room stays free for the line end of finish().
    if (m_length + sizeof(kCrashLineEnd) < kCrashLineSize) {
        m_text[m_length++] = c;
    }
}

LineBuilder& LineBuilder::text(const char* value)
{
    // A null value appends nothing, so a missing fault name or operation leaves an empty field.
    for (; value != nullptr && *value != '\0'; ++value) {
        put(*value);
    }
    return *this;
}

LineBuilder& LineBuilder::number(std::uint64_t value, unsigned base, const char* digits,
                                 int minimumDigits)
{
    // 64 places hold the longest case, a 64-bit value in base 2.
    char reversed[64];
    int count = 0;
    do {
        reversed[count++] = digits[value % base];
        value /= base;
    } while (value != 0);
    // Example: hex(0x1F, 8) collects two digits, pads six zeros and gives "0000001F"; the i < 16
    // bound stops padding past 16 digits whatever minimumDigits asks.
    for (int i = count; i < minimumDigits && i < 16; ++i) {
        put('0');
    }
    while (count > 0) {
        put(reversed[--count]);
    }
    return *this;
}

LineBuilder& LineBuilder::hex(std::uint64_t value, int minimumDigits)
{
    return number(value, 16, "0123456789ABCDEF", minimumDigits);
}

LineBuilder& LineBuilder::pointer(std::uintptr_t value)
{
    put('0');
    put('x');
    return number(value, 16, "0123456789abcdef", 1);
}

LineBuilder& LineBuilder::decimal(std::uint64_t value)
{
    return number(value, 10, "0123456789", 1);
}

const char* LineBuilder::finish()
{
    for (const char* end = kCrashLineEnd; *end != '\0'; ++end) {
        // No bounds check is needed here, because put() always left room for these bytes and the
        // zero.
        m_text[m_length++] = *end;
    }
    m_text[m_length] = '\0';
    return m_text;
}

void formatFaultLine(LineBuilder& line, const FaultDescription& fault)
{
    line.text("[crash] Unhandled exception: code=0x")
        .hex(fault.code, 8)
        .text(" (")
        .text(fault.name)
        .text("), address=")
        .pointer(fault.address)
        .text(", thread=")
        .decimal(fault.threadId)
        .text(", operation=")
        .text(fault.operation)
        .text(", memory_address=")
        .pointer(fault.memoryAddress)
        .text(", build=")
        .text(fault.buildMark)
        .finish();
}

void formatDumpWrittenLine(LineBuilder& line, const char* dumpPath)
{
    line.text("[crash] Minidump written to: ").text(dumpPath).finish();
}

void formatDumpFailedLine(LineBuilder& line, int error)
{
    line.text("[crash] Failed to write minidump: error=")
        .decimal(static_cast<std::uint64_t>(error))
        .finish();
}

void formatDumpOpenFailedLine(LineBuilder& line, const char* dumpPath, int error)
{
    line.text("[crash] Failed to open minidump file: path=")
        .text(dumpPath)
        .text(", error=")
        .decimal(static_cast<std::uint64_t>(error))
        .finish();
}

void formatFaultModuleLine(LineBuilder& line, const char* module, std::uint64_t offset)
{
    const bool known = module != nullptr && module[0] != '\0';
    // When the module is unknown the offset is printed as 0, whatever was passed.
    line.text("[crash] Fault module: module=")
        .text(known ? module : "unknown")
        .text(", module_offset=0x")
        .hex(known ? offset : 0)
        .finish();
}

void formatDumpPath(char* out, std::size_t outSize, const char* folder, std::uint64_t unixSeconds)
{
    // Keeps outSize - 1 from wrapping below zero and leaves `out` untouched.
    if (outSize == 0) {
        return;
    }
    LineBuilder name;
    const char separator[] = {kPathSeparator, '\0'};
    name.text(separator).text("Corvantis-").decimal(unixSeconds).text(".dmp");
    std::size_t folderLength = 0;
    while (folder != nullptr && folder[folderLength] != '\0') {
        ++folderLength;
    }
    // The name always fits; the folder gives way.
    std::size_t room = outSize - 1 > name.length() ? outSize - 1 - name.length() : 0;
    // Example: the name "/Corvantis-1234.dmp" is 19 characters; with outSize 24 the room is 23 -
    // 19 = 4, so the folder "/tmp/x" is cut to "/tmp" and the result is "/tmp/Corvantis-1234.dmp".
    if (folderLength > room) {
        folderLength = room;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < folderLength; ++i) {
        out[length++] = folder[i];
    }
    // The length + 1 bound keeps the last byte for the terminating zero.
    for (std::size_t i = 0; i < name.length() && length + 1 < outSize; ++i) {
        out[length++] = name.data()[i];
    }
    out[length] = '\0';
}

}  // namespace Crash
