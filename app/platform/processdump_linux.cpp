// Linux side of the process dump: an ELF core file built from /proc/self/maps,
// the same format the kernel writes, so gdb opens it with the program binary.
//
// It runs inside the fault handler: only system calls and static buffers. The
// dump keeps what a debugger cannot find in the binaries themselves: thread
// registers, stacks, heap and every written page, plus the first page of each
// mapped file so the debugger can match build ids. Read-only file contents
// (code, constants) stay out; the debugger takes them from the files.
#include "platform/processdump.h"

#include "cpuarch.h"

#include <cerrno>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/procfs.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>
#if CORVANTIS_ARCH_X86_64
#include <asm/prctl.h>
#endif

namespace Platform {

namespace {

// Page size the dump assumes: copied memory is placed at file offsets aligned to it, an unreadable
// page is skipped up to the next multiple of it, an unwritten read-only file mapping keeps one of
// it, and NT_FILE offsets are counted in it.
constexpr std::uint64_t kPageSize = 4096;
// A single mapping above this size is described but not copied: large
// reservations (graphics buffers, arenas) would make the dump unusable.
constexpr std::uint64_t kMaxCopiedMapping = 512ull << 20;

// Reads /proc/self/maps one line at a time into a static buffer.
struct MapsEntry
{
    // Start and end as printed; end is exclusive, so end - start is the mapping's size.
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    // File offset of the mapping's first byte; 0 marks the start of a mapped file, which
    // findModule uses as a module's load base.
    std::uint64_t offset = 0;
    bool readable = false;
    bool writable = false;
    bool executable = false;
    // True for 's' in the permissions and false for 'p'; shared mappings are described in the dump
    // but not copied.
    bool shared = false;
    // Points into the reader's line buffer, so it is valid only until the next line is read; empty
    // for anonymous memory. pathLength excludes the terminator.
    const char* path = "";
    std::size_t pathLength = 0;
};

// Reads /proc/self/maps, or /proc/self/smaps whose mapping lines carry extra
// "Name: value" lines after them.
class MapsReader
{
public:
    // Resets the buffer so the reader can be reused after close(). Returns false, with errno from
    // open(), when the file cannot be opened.
    bool open(const char* path = "/proc/self/maps")
    {
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC);
        m_length = 0;
        m_position = 0;
        return m_fd >= 0;
    }

    // A second call does nothing, since the descriptor is set to -1 after closing.
    void close()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }

    // Returns the next line that parses as a mapping, skipping smaps detail lines and malformed
    // lines; false at end of file or on a read error.
    bool next(MapsEntry& entry)
    {
        for (;;) {
            char* line = nextLine();
            if (line == nullptr) {
                return false;
            }
            if (isMappingLine(line) && parse(line, entry)) {
                return true;
            }
        }
    }

    // Mapping lines start with a lower-case hex address, smaps' detail lines
    // with a capitalised name.
    static bool isMappingLine(const char* line)
    {
        return (line[0] >= '0' && line[0] <= '9') || (line[0] >= 'a' && line[0] <= 'f');
    }

    static bool parse(const char* text, MapsEntry& entry);

    // Returns a NUL-terminated line inside m_buffer, with its newline replaced, valid until the
    // next call; nullptr once the file is exhausted. At most sizeof(m_buffer) - 1 bytes are read,
    // so a final line without a newline can still be terminated.
    char* nextLine()
    {
        for (;;) {
            char* begin = m_buffer + m_position;
            char* newline = static_cast<char*>(memchr(begin, '\n', m_length - m_position));
            if (newline != nullptr) {
                *newline = '\0';
                // Move past the terminator so the next call starts at the following line.
                m_position = static_cast<std::size_t>(newline - m_buffer) + 1;
                return begin;
            }
            // Keep the partial line and read more behind it.
            std::size_t remaining = m_length - m_position;
            memmove(m_buffer, begin, remaining);
            m_length = remaining;
            m_position = 0;
            if (m_length >= sizeof(m_buffer) - 1) {
                m_length = 0;  // a line longer than the buffer: drop it
            }
            ssize_t got = ::read(m_fd, m_buffer + m_length, sizeof(m_buffer) - 1 - m_length);
            // End of file or a read error: a leftover partial line is returned once, and setting
            // m_position to m_length makes the next call find nothing and return nullptr.
            if (got <= 0) {
                if (m_length == 0) {
                    return nullptr;
                }
                m_buffer[m_length] = '\0';
                m_position = m_length;
                return m_buffer;
            }
            m_length += static_cast<std::size_t>(got);
        }
    }

    // Parses lower-case hex digits, as the kernel prints them, and leaves `text` on the first
    // other character; no digits give 0.
    static std::uint64_t parseHex(const char*& text)
    {
        std::uint64_t value = 0;
        for (;; ++text) {
            char c = *text;
            if (c >= '0' && c <= '9') {
                value = value * 16 + static_cast<std::uint64_t>(c - '0');
            }
            else if (c >= 'a' && c <= 'f') {
                value = value * 16 + static_cast<std::uint64_t>(c - 'a' + 10);
            }
            else {
                return value;
            }
        }
    }

    // Skips spaces, then one space-delimited field, stopping at the terminator.
    static void skipField(const char*& text)
    {
        while (*text == ' ') {
            ++text;
        }
        while (*text != ' ' && *text != '\0') {
            ++text;
        }
    }

    // m_buffer[m_position, m_length) holds bytes read but not yet returned as lines.
    int m_fd = -1;
    std::size_t m_length = 0;
    std::size_t m_position = 0;
    char m_buffer[16384];
};

// Parses "start-end perms offset dev inode path"; "7f12a000-7f12c000 r-xp 00001000 08:01 1234
// /usr/lib/libc.so.6" gives start 0x7f12a000, end 0x7f12c000, readable, executable, private,
// offset 0x1000 and that path. The entry is reset first, so a failed parse leaves no stale fields.
bool MapsReader::parse(const char* text, MapsEntry& entry)
{
    entry = MapsEntry();
    entry.start = parseHex(text);
    if (*text++ != '-') {
        return false;
    }
    entry.end = parseHex(text);
    // The permissions need four characters plus the space after them.
    if (*text++ != ' ' || strlen(text) < 5) {
        return false;
    }
    entry.readable = text[0] == 'r';
    entry.writable = text[1] == 'w';
    entry.executable = text[2] == 'x';
    entry.shared = text[3] == 's';
    text += 4;
    while (*text == ' ') {
        ++text;
    }
    entry.offset = parseHex(text);
    skipField(text);  // device
    skipField(text);  // inode
    while (*text == ' ') {
        ++text;
    }
    // Whatever follows the inode is the path: a file name, a pseudo name such as [stack], or empty
    // for anonymous memory.
    entry.path = text;
    entry.pathLength = strlen(text);
    // Empty or inverted ranges are rejected.
    return entry.end > entry.start;
}

// One PT_LOAD program header: [start, end) is described in full, and only its first copiedSize
// bytes are written into the file.
struct Segment
{
    std::uintptr_t start;
    std::uintptr_t end;
    std::uint64_t copiedSize;
    std::uint32_t flags;
};

// One NT_FILE entry, written to the file as is: three 64-bit values in the note's order, with
// pageOffset in kPageSize units.
struct FileMapping
{
    std::uintptr_t start;
    std::uintptr_t end;
    std::uint64_t pageOffset;
};

// Bounds both the PT_LOAD segments and the NT_FILE entries; mappings past it are left out of the
// dump.
constexpr std::size_t kMaxSegments = 8192;
// Holds the NUL-separated names of the file entries in g_files order; a mapping whose name no
// longer fits keeps its segment but gets no file entry.
constexpr std::size_t kFileNamesSize = 512 * 1024;

// Static buffers, because the dump runs in the fault handler. g_maps is shared by writeProcessDump
// and findModule, so calls to the two must not overlap.
MapsReader g_maps;
Segment g_segments[kMaxSegments];
FileMapping g_files[kMaxSegments];
char g_fileNames[kFileNamesSize];
// The auxiliary vector is kept up to this many bytes; a longer one is cut off.
unsigned char g_auxv[8192];
// One more than the segments, because entry 0 is the PT_NOTE header.
Elf64_Phdr g_programHeaders[kMaxSegments + 1];

bool startsWith(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
std::uint64_t align4(std::uint64_t value)
{
    return (value + 3) & ~std::uint64_t(3);
}

// Example: a 337-byte description takes 12 + 8 + 340 = 360 bytes.
std::uint64_t noteSize(std::uint64_t descriptionSize)
{
    // header, "CORE\0" padded to 8, description padded to 4
    return sizeof(Elf64_Nhdr) + 8 + align4(descriptionSize);
}

// Writes every byte, retrying after EINTR and after short writes; returns 0 or the errno of the
// failing write.
int writeAll(int fd, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Writes one note in the layout noteSize counts. n_namesz is 5 so that it includes the terminator,
// while the name takes 8 bytes in the file. Returns the first error.
int writeNote(int fd, std::uint32_t type, const void* description, std::uint64_t size)
{
    Elf64_Nhdr header = {};
    header.n_namesz = 5;
    header.n_descsz = static_cast<Elf64_Word>(size);
    header.n_type = type;
    static const char name[8] = {'C', 'O', 'R', 'E', 0, 0, 0, 0};
    static const char padding[4] = {0, 0, 0, 0};
    int error = writeAll(fd, &header, sizeof(header));
    if (error == 0) {
        error = writeAll(fd, name, sizeof(name));
    }
    if (error == 0) {
        error = writeAll(fd, description, size);
    }
    if (error == 0 && align4(size) != size) {
        error = writeAll(fd, padding, align4(size) - size);
    }
    return error;
}

// Copies one memory range into the file at `fileOffset`. Pages that cannot be
// read are left as a hole, which reads back as zeros.
int copyMemory(int fd, std::uintptr_t start, std::uint64_t size, std::uint64_t fileOffset)
{
    // write() reads the source memory itself, so an unreadable page makes it fail with EFAULT
    // instead of raising a signal inside the handler. A write stops short before such a page, and
    // the next write fails on it.
    std::uint64_t done = 0;
    while (done < size) {
        // Seeking to the absolute offset every round leaves skipped pages as holes and makes the
        // result independent of the current file position.
        if (lseek(fd, static_cast<off_t>(fileOffset + done), SEEK_SET) < 0) {
            return errno;
        }
        std::uint64_t chunk = size - done;
        if (chunk > (1u << 20)) {
            chunk = 1u << 20;
        }
        ssize_t written = ::write(fd, reinterpret_cast<const void*>(start + done), chunk);
        if (written > 0) {
            done += static_cast<std::uint64_t>(written);
        }
        else if (written < 0 && errno == EINTR) {
            continue;
        }
        else if (written < 0 && errno == EFAULT) {
            // Skip to the next page boundary: done 0x1800 becomes 0x2000, and an aligned 0x1000
            // also becomes 0x2000. Mappings start on page boundaries, so this is also the next
            // page of memory. Rounding may carry done past size, which ends the loop.
            done = (done + kPageSize) & ~(kPageSize - 1);
        }
        else {
            // A write that returns 0 counts as EIO.
            return written < 0 ? errno : EIO;
        }
    }
    return 0;
}

// Reads up to `size` bytes and returns how many, or -1 when the file cannot be opened; a read
// error ends reading with what was read so far. The result is not terminated, so text callers pass
// one byte less than a zeroed buffer.
ssize_t readWholeFile(const char* path, void* buffer, std::size_t size)
{
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    std::size_t total = 0;
    while (total < size) {
        ssize_t got = ::read(fd, static_cast<char*>(buffer) + total, size - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return static_cast<ssize_t>(total);
}

// Copies the faulting thread's registers from the signal's ucontext into pr_reg in the kernel's
// register order. With no context, they stay zero from the memset in writeProcessDump.
void fillRegisters(elf_prstatus& status, const FaultInfo& fault)
{
    const auto* context = static_cast<const ucontext_t*>(fault.context);
    if (context == nullptr) {
        return;
    }
#if CORVANTIS_ARCH_X86_64
    const greg_t* g = context->uc_mcontext.gregs;
    elf_greg_t* r = status.pr_reg;
    // Order of the kernel's user_regs_struct.
    r[0] = g[REG_R15];
    r[1] = g[REG_R14];
    r[2] = g[REG_R13];
    r[3] = g[REG_R12];
    r[4] = g[REG_RBP];
    r[5] = g[REG_RBX];
    r[6] = g[REG_R11];
    r[7] = g[REG_R10];
    r[8] = g[REG_R9];
    r[9] = g[REG_R8];
    r[10] = g[REG_RAX];
    r[11] = g[REG_RCX];
    r[12] = g[REG_RDX];
    r[13] = g[REG_RSI];
    r[14] = g[REG_RDI];
    r[15] = static_cast<elf_greg_t>(-1);  // orig_rax: not in a system call
    r[16] = g[REG_RIP];
    // cs is the low 16 bits of the packed CSGSFS register.
    r[17] = g[REG_CSGSFS] & 0xffff;  // cs
    r[18] = g[REG_EFL];
    r[19] = g[REG_RSP];
    r[20] = 0x2b;  // ss: the user data selector
    // fs_base is read from the thread running this code, which matches the faulting thread when
    // the handler runs on it; the entries from gs_base on stay zero.
    unsigned long fsBase = 0;
    syscall(SYS_arch_prctl, ARCH_GET_FS, &fsBase);
    r[21] = fsBase;
#elif CORVANTIS_ARCH_ARM64
    elf_greg_t* r = status.pr_reg;
    // arm64's order: x0 to x30, then sp, pc and pstate.
    for (int i = 0; i < 31; ++i) {
        r[i] = context->uc_mcontext.regs[i];
    }
    r[31] = context->uc_mcontext.sp;
    r[32] = context->uc_mcontext.pc;
    r[33] = context->uc_mcontext.pstate;
#endif
}

}  // namespace

void prepareProcessDump()
{
    // Everything the core file needs is system calls.
}

int writeProcessDump(CrashFile file, const FaultInfo& fault)
{
    // The CrashFile value is used directly as the descriptor. Headers and notes go out
    // sequentially from the current position, while memory goes to absolute offsets, so the
    // descriptor must start at position 0; ftruncate at the end sets the final length.
    const int fd = static_cast<int>(file);
#if !CORVANTIS_ARCH_X86_64 && !CORVANTIS_ARCH_ARM64
    (void)fd;
    (void)fault;
    // Architectures without a register conversion write nothing.
    return ENOTSUP;
#else
    // 1. The memory map: what to describe and what to copy. smaps tells for
    // each mapping whether pages of it were written ("Anonymous" above 0):
    // relocated read-only data such as the dynamic section must be copied, or
    // the debugger cannot find the loaded libraries.
    if (!g_maps.open("/proc/self/smaps")) {
        return errno;
    }
    // smaps is read as a stream: a mapping line becomes `pending`, the detail lines after it may
    // set pendingWritten, and the entry is recorded when the next mapping line or the end of the
    // file arrives.
    std::size_t segmentCount = 0;
    std::size_t fileCount = 0;
    std::size_t namesLength = 0;
    bool pendingValid = false;
    bool pendingWritten = false;
    MapsEntry pending;
    // Decides how much of the pending mapping to copy. Shared mappings copy nothing. Anonymous or
    // pseudo-named memory, writable mappings and written file pages are copied whole when at most
    // kMaxCopiedMapping, otherwise not at all. An unwritten read-only file mapping at offset 0
    // keeps its first page, and other file mappings copy nothing. Example: a 2 GiB anonymous arena
    // gets a segment with copiedSize 0.
    auto finishPending = [&]() {
        if (!pendingValid || segmentCount >= kMaxSegments) {
            return;
        }
        pendingValid = false;
        const MapsEntry& entry = pending;
        // Unreadable mappings and the vvar and vsyscall areas get no segment.
        if (!entry.readable || startsWith(entry.path, "[vvar") ||
            startsWith(entry.path, "[vsyscall")) {
            return;
        }
        // Only absolute paths count as files; [heap], [stack] and similar names are treated like
        // anonymous memory.
        const bool fileBacked = entry.pathLength > 0 && entry.path[0] == '/';
        const std::uint64_t size = entry.end - entry.start;
        std::uint64_t copied = 0;
        if (entry.shared) {
            copied = 0;
        }
        else if (!fileBacked || entry.writable || pendingWritten) {
            copied = size <= kMaxCopiedMapping ? size : 0;
        }
        else if (entry.offset == 0) {
            copied = kPageSize < size ? kPageSize : size;  // ELF header with the build id
        }
        // A segment is recorded even when nothing is copied, so the debugger still knows the range
        // and its permissions.
        Segment& segment = g_segments[segmentCount++];
        segment.start = entry.start;
        segment.end = entry.end;
        segment.copiedSize = copied;
        // PF_R is set on every segment because unreadable mappings were skipped above.
        segment.flags = PF_R | (entry.writable ? PF_W : 0) | (entry.executable ? PF_X : 0);

        // A file-backed segment also gets an NT_FILE entry while its name fits. fileCount never
        // exceeds segmentCount, so g_files stays within bounds.
        if (fileBacked && namesLength + entry.pathLength + 1 <= kFileNamesSize) {
            g_files[fileCount++] = FileMapping{entry.start, entry.end, entry.offset / kPageSize};
            memcpy(g_fileNames + namesLength, entry.path, entry.pathLength + 1);
            namesLength += entry.pathLength + 1;
        }
    };
    // Static, so the copy outlives the line buffer; paths longer than 4095 bytes are cut.
    static char pendingPath[4096];
    // Raw lines are read instead of next() because the smaps detail lines are needed.
    for (char* line = g_maps.nextLine(); line != nullptr; line = g_maps.nextLine()) {
        if (MapsReader::isMappingLine(line)) {
            finishPending();
            if (MapsReader::parse(line, pending)) {
                // The line buffer is reused: keep the path.
                std::size_t length = pending.pathLength < sizeof(pendingPath) - 1
                                         ? pending.pathLength
                                         : sizeof(pendingPath) - 1;
                memcpy(pendingPath, pending.path, length);
                pendingPath[length] = '\0';
                pending.path = pendingPath;
                pending.pathLength = length;
                pendingValid = true;
                pendingWritten = false;
            }
        }
        else if (startsWith(line, "Anonymous:")) {
            // Skips the 10 characters of "Anonymous:". "Anonymous:   8 kB" marks the mapping as
            // written, and "Anonymous:   0 kB" does not.
            const char* value = line + 10;
            while (*value == ' ') {
                ++value;
            }
            pendingWritten = *value != '0';
        }
    }
    // The last mapping has no following line to finish it.
    finishPending();
    g_maps.close();

    // 2. The notes: registers, process, auxiliary vector, mapped files.
    static elf_prstatus status;
    // status is static, so it is cleared on every dump; fields left unset, registers included,
    // stay zero.
    memset(&status, 0, sizeof(status));
    // The fault's code is taken as the signal number. pr_pid gets the calling thread's id, and
    // only this one thread's registers are written.
    status.pr_info.si_signo = static_cast<int>(fault.code);
    status.pr_cursig = static_cast<short>(fault.code);
    status.pr_pid = static_cast<pid_t>(syscall(SYS_gettid));
    status.pr_ppid = getppid();
    status.pr_pgrp = getpgrp();
    status.pr_sid = getsid(0);
    fillRegisters(status, fault);

    static elf_prpsinfo processInfo;
    memset(&processInfo, 0, sizeof(processInfo));
    processInfo.pr_sname = 'R';
    processInfo.pr_pid = getpid();
    processInfo.pr_ppid = getppid();
    processInfo.pr_uid = getuid();
    processInfo.pr_gid = getgid();
    // comm is read into a zeroed field with one byte to spare, so it stays terminated. Its
    // trailing newline is removed when it fits, which a 15-character name leaves no room for.
    ssize_t nameLength =
        readWholeFile("/proc/self/comm", processInfo.pr_fname, sizeof(processInfo.pr_fname) - 1);
    if (nameLength > 0 && processInfo.pr_fname[nameLength - 1] == '\n') {
        processInfo.pr_fname[nameLength - 1] = '\0';
    }
    ssize_t argsLength = readWholeFile("/proc/self/cmdline", processInfo.pr_psargs,
                                       sizeof(processInfo.pr_psargs) - 1);
    // cmdline's NUL-separated arguments are joined with spaces, and the last byte is left alone:
    // "prog\0-v\0" becomes "prog -v\0".
    for (ssize_t i = 0; i + 1 < argsLength; ++i) {
        if (processInfo.pr_psargs[i] == '\0') {
            processInfo.pr_psargs[i] = ' ';
        }
    }

    // When auxv cannot be opened, an empty NT_AUXV note is still written.
    ssize_t auxvLength = readWholeFile("/proc/self/auxv", g_auxv, sizeof(g_auxv));
    if (auxvLength < 0) {
        auxvLength = 0;
    }

    // NT_FILE: count, page size, (start, end, page offset) per file, then the names.
    const std::uint64_t fileNoteHeader = 2 * sizeof(std::uint64_t);
    // 24 bytes per file entry on these 64-bit targets.
    const std::uint64_t fileNoteTable = fileCount * sizeof(FileMapping);
    const std::uint64_t fileNoteSize = fileNoteHeader + fileNoteTable + namesLength;

#if CORVANTIS_ARCH_X86_64
    const auto* context = static_cast<const ucontext_t*>(fault.context);
    // On x86-64, the FPU state the ucontext points to becomes an NT_PRFPREG note, but only when
    // the pointer is set; arm64 writes no FPU note.
    const bool haveFpu = context != nullptr && context->uc_mcontext.fpregs != nullptr;
    const std::uint64_t fpuSize = haveFpu ? sizeof(*context->uc_mcontext.fpregs) : 0;
#else
    const bool haveFpu = false;
    const std::uint64_t fpuSize = 0;
#endif

    // Must equal the bytes that the notes written below take, because dataOffset is derived from
    // it; a note added there must also be counted here.
    std::uint64_t notesSize = noteSize(sizeof(status)) + noteSize(sizeof(processInfo)) +
                              noteSize(static_cast<std::uint64_t>(auxvLength)) +
                              noteSize(fileNoteSize);
    if (haveFpu) {
        notesSize += noteSize(fpuSize);
    }

    // 3. Layout: ELF header, program headers, notes, then the copied memory
    // page-aligned, in map order.
    const std::size_t headerCount = segmentCount + 1;
    // Example: 100 segments give 101 headers and put the notes at 64 + 101 * 56 = 5720; with 3000
    // bytes of notes, copied memory starts at 8720 rounded up to 12288.
    const std::uint64_t notesOffset = sizeof(Elf64_Ehdr) + headerCount * sizeof(Elf64_Phdr);
    std::uint64_t dataOffset = (notesOffset + notesSize + kPageSize - 1) & ~(kPageSize - 1);

    Elf64_Phdr& noteHeader = g_programHeaders[0];
    memset(&noteHeader, 0, sizeof(noteHeader));
    noteHeader.p_type = PT_NOTE;
    noteHeader.p_offset = notesOffset;
    noteHeader.p_filesz = notesSize;
    noteHeader.p_align = 4;
    // Each segment's copy starts at the running offset, which then advances by its copied size
    // rounded up to a page. A segment that copies nothing takes no space and shares its offset
    // with the next one.
    for (std::size_t i = 0; i < segmentCount; ++i) {
        Elf64_Phdr& header = g_programHeaders[i + 1];
        memset(&header, 0, sizeof(header));
        header.p_type = PT_LOAD;
        header.p_flags = g_segments[i].flags;
        header.p_offset = dataOffset;
        header.p_vaddr = g_segments[i].start;
        header.p_filesz = g_segments[i].copiedSize;
        // p_memsz covers the whole mapping, while p_filesz is only the copied part.
        header.p_memsz = g_segments[i].end - g_segments[i].start;
        header.p_align = kPageSize;
        dataOffset += (g_segments[i].copiedSize + kPageSize - 1) & ~(kPageSize - 1);
    }

    // Little-endian 64-bit core file; the program headers follow it directly, as notesOffset
    // assumes.
    Elf64_Ehdr elfHeader = {};
    memcpy(elfHeader.e_ident, ELFMAG, SELFMAG);
    elfHeader.e_ident[EI_CLASS] = ELFCLASS64;
    elfHeader.e_ident[EI_DATA] = ELFDATA2LSB;
    elfHeader.e_ident[EI_VERSION] = EV_CURRENT;
    elfHeader.e_ident[EI_OSABI] = ELFOSABI_NONE;
    elfHeader.e_type = ET_CORE;
#if CORVANTIS_ARCH_X86_64
    elfHeader.e_machine = EM_X86_64;
#else
    elfHeader.e_machine = EM_AARCH64;
#endif
    elfHeader.e_version = EV_CURRENT;
    elfHeader.e_phoff = sizeof(Elf64_Ehdr);
    elfHeader.e_ehsize = sizeof(Elf64_Ehdr);
    elfHeader.e_phentsize = sizeof(Elf64_Phdr);
    elfHeader.e_phnum = static_cast<Elf64_Half>(headerCount);

    // 4. Write everything.
    int error = writeAll(fd, &elfHeader, sizeof(elfHeader));
    if (error == 0) {
        error = writeAll(fd, g_programHeaders, headerCount * sizeof(Elf64_Phdr));
    }
    if (error == 0) {
        error = writeNote(fd, NT_PRSTATUS, &status, sizeof(status));
    }
#if CORVANTIS_ARCH_X86_64
    // The context pointer is only declared on x86-64.
    if (error == 0 && haveFpu) {
        error = writeNote(fd, NT_PRFPREG, context->uc_mcontext.fpregs, fpuSize);
    }
#endif
    if (error == 0) {
        error = writeNote(fd, NT_PRPSINFO, &processInfo, sizeof(processInfo));
    }
    if (error == 0) {
        error = writeNote(fd, NT_AUXV, g_auxv, static_cast<std::uint64_t>(auxvLength));
    }
    if (error == 0) {
        // The file note is written in pieces to avoid another buffer.
        Elf64_Nhdr header = {};
        header.n_namesz = 5;
        header.n_descsz = static_cast<Elf64_Word>(fileNoteSize);
        header.n_type = NT_FILE;
        static const char name[8] = {'C', 'O', 'R', 'E', 0, 0, 0, 0};
        // NT_FILE starts with the entry count and the page size that the entries' offsets are
        // counted in.
        const std::uint64_t counts[2] = {fileCount, kPageSize};
        static const char padding[4] = {0, 0, 0, 0};
        error = writeAll(fd, &header, sizeof(header));
        if (error == 0)
            error = writeAll(fd, name, sizeof(name));
        if (error == 0)
            error = writeAll(fd, counts, sizeof(counts));
        if (error == 0)
            error = writeAll(fd, g_files, fileNoteTable);
        if (error == 0)
            error = writeAll(fd, g_fileNames, namesLength);
        if (error == 0 && align4(fileNoteSize) != fileNoteSize) {
            error = writeAll(fd, padding, align4(fileNoteSize) - fileNoteSize);
        }
    }
    // Memory is copied last, each segment at its own p_offset; the first error ends the copying.
    for (std::size_t i = 0; error == 0 && i < segmentCount; ++i) {
        if (g_segments[i].copiedSize > 0) {
            error = copyMemory(fd, g_segments[i].start, g_segments[i].copiedSize,
                               g_programHeaders[i + 1].p_offset);
        }
    }
    // Sets the file's length to the end of the last rounded segment, so trailing holes lie inside
    // the file and any older content beyond it is cut off.
    if (error == 0 && ftruncate(fd, static_cast<off_t>(dataOffset)) != 0) {
        error = errno;
    }
    // 0, or an errno value.
    return error;
#endif
}

bool findModule(std::uintptr_t address, char* name, std::size_t nameSize, std::uint64_t* offset)
{
    // A zero address or a zero nameSize fails at once, as does a maps file that cannot be opened.
    // This reads plain maps through the shared g_maps.
    if (address == 0 || nameSize == 0 || !g_maps.open()) {
        return false;
    }
    // Maps are sorted by address and a module's first mapping (file offset 0)
    // is its load base; remember it for the mappings that follow.
    std::uintptr_t moduleBase = 0;
    // basePath and moduleBase track the last mapping at file offset 0; its path is copied because
    // the line buffer is reused for each line.
    const char* basePath = nullptr;
    static char basePathCopy[4096];
    bool found = false;
    MapsEntry entry;
    while (g_maps.next(entry)) {
        // A path too long for basePathCopy is not tracked, and the previously tracked base stays.
        if (entry.offset == 0 && entry.pathLength > 0 && entry.pathLength < sizeof(basePathCopy)) {
            memcpy(basePathCopy, entry.path, entry.pathLength + 1);
            basePath = basePathCopy;
            moduleBase = entry.start;
        }
        if (address < entry.start || address >= entry.end) {
            continue;
        }
        if (entry.pathLength == 0) {
            break;  // anonymous memory (generated code, a wild jump): no module
        }
        const bool sameModule = basePath != nullptr && strcmp(basePath, entry.path) == 0;
        // Within the same file, the offset is measured from the tracked base; otherwise the base
        // is start minus file offset. Example: a library at 0x7f0000000000 with offset 0, and its
        // code at 0x7f0000001000 with offset 0x1000, put address 0x7f0000001234 at offset 0x1234.
        const std::uintptr_t base = sameModule ? moduleBase : entry.start - entry.offset;
        const char* slash = strrchr(entry.path, '/');
        // Pseudo names such as [vdso] have no slash and are used whole.
        const char* fileName = slash != nullptr ? slash + 1 : entry.path;
        std::size_t length = strlen(fileName);
        // Longer names are cut so that they fit nameSize together with the terminator.
        if (length >= nameSize) {
            length = nameSize - 1;
        }
        memcpy(name, fileName, length);
        name[length] = '\0';
        *offset = address - base;
        found = true;
        break;
    }
    g_maps.close();
    return found;
}

}  // namespace Platform
