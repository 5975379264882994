// The three diagnostic lines written when the process crashes. Built in a
// fixed buffer without the heap, so they can be formatted inside the fault
// handler.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Crash {

constexpr std::size_t kCrashLineSize = 2048;

#ifdef _WIN32
constexpr char kCrashLineEnd[] = "\r\n";
constexpr char kPathSeparator = '\\';
#else
constexpr char kCrashLineEnd[] = "\n";
constexpr char kPathSeparator = '/';
#endif

class LineBuilder
{
public:
    LineBuilder& text(const char* value);
    LineBuilder& hex(std::uint64_t value, int minimumDigits = 1);
    LineBuilder& pointer(std::uintptr_t value);  // "0x" and lower-case hex
    LineBuilder& decimal(std::uint64_t value);
    // Ends the line (kCrashLineEnd), cutting the text if it is too long.
    const char* finish();

    const char* data() const { return m_text; }
    std::size_t length() const { return m_length; }

private:
    void put(char c);
    // Digits of value, most significant first, padded with zeros to at
    // least minimumDigits (at most 16).
    LineBuilder& number(std::uint64_t value, unsigned base, const char* digits, int minimumDigits);

    char m_text[kCrashLineSize] = {};
    std::size_t m_length = 0;
};

struct FaultDescription
{
    unsigned long code;
    const char* name;
    std::uintptr_t address;
    unsigned long threadId;
    const char* operation;
    std::uintptr_t memoryAddress;
    const char* buildMark;
};

void formatFaultLine(LineBuilder& line, const FaultDescription& fault);
void formatDumpWrittenLine(LineBuilder& line, const char* dumpPath);
void formatDumpFailedLine(LineBuilder& line, int error);
void formatDumpOpenFailedLine(LineBuilder& line, const char* dumpPath, int error);
// `module` null or empty gives "unknown".
void formatFaultModuleLine(LineBuilder& line, const char* module, std::uint64_t offset);

// "<folder><separator>Corvantis-<seconds>.dmp" into `out`; the folder is cut
// to fit.
void formatDumpPath(char* out, std::size_t outSize, const char* folder, std::uint64_t unixSeconds);

}  // namespace Crash
