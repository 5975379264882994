// Command lines from the fuzzer: NUL-separated words run through the global
// parser and then the chosen action's parser, as start-up does.
#include "cli/commandlineparser.h"
#include "cli/extendedcommandlineparser.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct ParseEnded {
    int exitCode;
};

// Installed below as the parsers' end function: instead of ending the process it throws, unwinding
// out of the parse to the catch in LLVMFuzzerTestOneInput. An empty text traps.
void throwInsteadOfExit(int exitCode, const QString& text)
{
    if (text.isEmpty()) {
        __builtin_trap(); // every end of a parse says why
    }
    throw ParseEnded{exitCode};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, so the folder lives for the whole run; XDG_CONFIG_HOME is set before the application
    // object and the preferences are created, so stored settings are read from and written there.
    static QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    static QCoreApplication app(*argc, *argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.0.0-fuzz"));
    ExtendedCommandLineParser::setEndFunction(throwInsteadOfExit);
    StreamingPreferences::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first word stands for the program's name, as argv[0] does; input "--help\0x" gives
    // corvantis, --help, x.
    QStringList arguments{QStringLiteral("corvantis")};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QByteArray& word : bytes.split('\0')) {
        arguments << QString::fromUtf8(word);
    }
    // Inputs that split into more than 63 words are skipped.
    if (arguments.size() > 64) {
        return 0;
    }
    StreamingPreferences* preferences = StreamingPreferences::get();
    // The same preferences object serves every input, so the window mode a stream parse sets is
    // put back at the end.
    const StreamingPreferences::WindowMode savedMode = preferences->windowMode;
    try {
        switch (GlobalCommandLineParser().parse(arguments)) {
        case GlobalCommandLineParser::Stream: StreamCommandLineParser().parse(arguments, preferences); break;
        case GlobalCommandLineParser::Quit: QuitCommandLineParser().parse(arguments); break;
        case GlobalCommandLineParser::Pair: PairCommandLineParser().parse(arguments); break;
        case GlobalCommandLineParser::List: ListCommandLineParser().parse(arguments); break;
        case GlobalCommandLineParser::Normal: break;
        }
    }
    catch (const ParseEnded& ended) {
        // Only exit codes 0 and 1 count as a proper end.
        if (ended.exitCode != 0 && ended.exitCode != 1) {
            __builtin_trap();
        }
    }
    // Every parsed window mode is one of the enum's values.
    if (preferences->windowMode < StreamingPreferences::WM_FULLSCREEN ||
        preferences->windowMode > StreamingPreferences::WM_WINDOWED) {
        __builtin_trap();
    }
    preferences->windowMode = savedMode;
    return 0;
}
