// Command lines in a table: the action chosen or the values written into the
// preferences, the exact text on standard output and error, and the exit code.
// Every parse runs in a child process, because a parse that fails ends it.
#include "cli/commandlineparser.h"
#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One child run: its exit status and everything it wrote to standard output and to standard error.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads until read returns zero at end of file or a negative value on error; either way the text
// gathered so far is returned.
std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof(buffer))) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

// Runs `body` in a child; what it returns is printed as the last stdout line
// "RESULT <text>" and the child exits with 0.
Outcome runInChild(const std::function<std::string()>& body)
{
    // Two pipes, one per stream, so that output and errors stay apart for the exact comparisons.
    int outPipe[2];
    int errPipe[2];
    // On failure a default Outcome comes back, with exitCode -1 and no text, which no case
    // expects.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) {
        return {};
    }
    // Flushed before fork so that text still buffered in the parent is not copied into the child
    // and written a second time, into its pipes.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = fork();
    // In the child the pipe ends replace standard output and error, so anything the body prints
    // lands in them.
    if (child == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        // A parse that ends the process stops here, so no RESULT line is printed and the exit code
        // is the one the parse chose.
        std::string result = body();
        std::printf("RESULT %s\n", result.c_str());
        // _exit does not flush stdio buffers, so without this the RESULT line would be lost when
        // stdout is a pipe.
        std::fflush(stdout);
        // _exit also skips atexit handlers and static destructors, so the child does not tear down
        // its copy of the application and test state.
        _exit(0);
    }
    // The parent must drop its copies of the write ends, or readAll would never see end of file
    // and would block.
    close(outPipe[1]);
    close(errPipe[1]);
    Outcome outcome;
    // Help texts fit in the pipe buffer, so reading one after the other is safe.
    outcome.out = readAll(outPipe[0]);
    outcome.err = readAll(errPipe[0]);
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    // Reaped only after both pipes are drained to end of file.
    waitpid(child, &status, 0);
    // A child killed by a signal reports 128 plus the signal number, as shells do: SIGSEGV (11)
    // gives 139, which no case expects.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

// Puts a program name first, where argv[0] would be, then the given words: commandLine({"stream",
// "pc"}) yields the program name, stream, pc.
QStringList commandLine(std::initializer_list<const char*> words)
{
    QStringList list{QStringLiteral("corvantis")};
    for (const char* word : words) {
        list << QString::fromUtf8(word);
    }
    return list;
}

// Reports the parser's host and app and sixteen preference fields as key=value pairs separated by
// single spaces, built from two templates of nine keys each; enum fields print as numbers and
// flags as 1 or 0.
std::string streamResult(const QStringList& arguments)
{
    StreamCommandLineParser parser;
    // Each call of this runs in a fresh child, so whatever the parse writes into the preferences
    // stays in that child and no case sees another's values.
    StreamingPreferences* prefs = StreamingPreferences::get();
    parser.parse(arguments, prefs);
    return QStringLiteral("host=%1 app=%2 width=%3 height=%4 fps=%5 bitrate=%6 packet=%7 window=%8 audio=%9")
               .arg(parser.getHost(), parser.getAppName())
               .arg(prefs->width)
               .arg(prefs->height)
               .arg(prefs->fps)
               .arg(prefs->bitrateKbps)
               .arg(prefs->packetSize)
               .arg(prefs->windowMode)
               .arg(prefs->audioConfig)
               .toStdString() +
           QStringLiteral(" codec=%1 decoder=%2 keys=%3 vsync=%4 touch=%5 cursor=%6 hdr=%7 yuv444=%8 aspect=%9")
               .arg(prefs->videoCodecConfig)
               .arg(prefs->videoDecoderSelection)
               .arg(prefs->captureSysKeysMode)
               .arg(prefs->enableVsync)
               .arg(prefs->absoluteTouchMode)
               .arg(prefs->showLocalCursor)
               .arg(prefs->enableHdr)
               .arg(prefs->enableYUV444)
               .arg(prefs->ignoreAspectRatio)
               .toStdString();
}

// Takes the text after the last "RESULT " (seven characters) in standard output, dropping one
// trailing newline; empty when the child exited before printing it.
std::string resultLine(const Outcome& outcome)
{
    auto at = outcome.out.rfind("RESULT ");
    if (at == std::string::npos) {
        return {};
    }
    std::string line = outcome.out.substr(at + 7);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    return line;
}

// Qt wraps the help column, even inside words: compare without white space.
std::string withoutWhiteSpace(const std::string& text)
{
    // Only spaces and newlines are removed, and both sides of a comparison go through here.
    std::string result;
    for (char c : text) {
        if (c != ' ' && c != '\n') {
            result += c;
        }
    }
    return result;
}

std::string defaultBitrate(int width, int height, int fps)
{
    // Computed with the fourth argument false, the value the --4K --yuv444 case expects even
    // though that command line turns 4:4:4 on.
    return std::to_string(StreamingPreferences::getDefaultBitrate(width, height, fps, false));
}

} // namespace

struct StreamCase {
    QStringList arguments;
    // Fragments that must appear in the result line ("key=value").
    std::vector<std::string> expected;
    std::string warning; // exact standard error, empty for none
};

TEST(StreamCommandLine, ValuesWrittenToThePreferences)
{
    // Only the listed fragments are checked. Where two options set the same value the later wins:
    // --1080 then --720 gives 1280x720, --no-vsync then --vsync gives vsync=1. An fps of 500 is
    // still stored, with only a warning on standard error and exit code 0. Bitrates 500 and 800000
    // are accepted here, the bounds that the error cases bracket.
    const std::vector<StreamCase> cases = {
        {commandLine({"stream", "pc", "Desktop"}),
         {"host=pc ", "app=Desktop ", "width=1920 ", "height=1080 ", "fps=60 ", "packet=0 ", "vsync=1 ", "touch=1 ",
          "cursor=0 "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "--1080", "--720"}),
         {"width=1280 ", "height=720 ", "bitrate=" + defaultBitrate(1280, 720, 60) + " "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "--resolution", "2560x1600", "--4K"}),
         {"width=3840 ", "height=2160 "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "-resolution", "1600X900"}), {"width=1600 ", "height=900 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "-1440"}), {"width=2560 ", "height=1440 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--fps", "500"}),
         {"fps=500 "},
         "Warning: FPS is out of the supported range (10 - 480 FPS). Performance may suffer!\n"},
        {commandLine({"stream", "pc", "Desktop", "--fps", "120"}),
         {"fps=120 ", "bitrate=" + defaultBitrate(1920, 1080, 120) + " "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "--bitrate", "800000", "--fps", "30"}),
         {"bitrate=800000 ", "fps=30 "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "--bitrate", "500"}), {"bitrate=500 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--packet-size", "1024"}), {"packet=1024 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--video-codec", "h.264"}), {"codec=1 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--video-codec", "AV1", "--video-decoder", "Software"}),
         {"codec=4 ", "decoder=2 "},
         ""},
        {commandLine({"stream", "pc", "Desktop", "--display-mode", "Borderless"}), {"window=1 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--audio-config", "7.1.4-surround"}), {"audio=3 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--capture-system-keys", "always"}), {"keys=2 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--vsync", "--no-vsync"}), {"vsync=0 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--no-vsync", "--vsync"}), {"vsync=1 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--touchscreen-trackpad"}), {"touch=0 "}, ""},
        {commandLine({"stream", "pc", "Desktop", "--no-touchscreen-trackpad"}), {"touch=1 "}, ""},
        {commandLine(
             {"stream", "pc", "Desktop", "--show-local-cursor", "--hdr", "--yuv444", "--no-ignore-aspect-ratio"}),
         {"cursor=1 ", "hdr=1 ", "yuv444=1 ", "aspect=0"},
         ""},
        // The default bitrate uses the saved 4:4:4 flag, not the command line's.
        {commandLine({"stream", "pc", "Desktop", "--4K", "--yuv444"}),
         {"bitrate=" + defaultBitrate(3840, 2160, 60) + " "},
         ""},
        {commandLine({"STREAM", "pc", "My Game"}), {"host=pc ", "app=My Game "}, ""},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The lambda captures c by reference and runs only inside the child, before this iteration
        // ends.
        Outcome outcome = runInChild([&] { return streamResult(c.arguments); });
        // A parse that exits early prints its reason on standard error, streamed here to show why.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(outcome.err, c.warning);
        // The last pair, aspect, has no space after it, so one is appended; every fragment ends in
        // a space so that a value matches only whole: width=1920 finds no match in width=19200.
        const std::string line = resultLine(outcome) + " ";
        for (const std::string& fragment : c.expected) {
            EXPECT_NE(line.find(fragment), std::string::npos) << fragment << " not in " << line;
        }
    }
}

struct ErrorCase {
    // Each case carries its own parse call, since only the stream parser takes the preferences.
    std::function<void(const QStringList&)> parse;
    QStringList arguments;
    std::string message;
};

TEST(CommandLine, ErrorsGoToStandardErrorWithHelpAndExitOne)
{
    auto stream = [](const QStringList& arguments) {
        StreamCommandLineParser parser;
        parser.parse(arguments, StreamingPreferences::get());
    };
    auto pair = [](const QStringList& arguments) { PairCommandLineParser().parse(arguments); };
    auto quit = [](const QStringList& arguments) { QuitCommandLineParser().parse(arguments); };
    auto list = [](const QStringList& arguments) { ListCommandLineParser().parse(arguments); };
    auto global = [](const QStringList& arguments) { GlobalCommandLineParser().parse(arguments); };

    // The bounds are bracketed: bitrates 499 and 800001 fail here while 500 and 800000 pass in the
    // stream table; a packet size of 1023 fails while 1024 passes.
    const std::vector<ErrorCase> cases = {
        {stream, commandLine({"stream", "pc", "Desktop", "--fps", "sixty"}), "Invalid fps value: sixty"},
        {stream, commandLine({"stream", "pc", "Desktop", "--bitrate", "800001"}),
         "Bitrate must be in range: 500 - 800000"},
        {stream, commandLine({"stream", "pc", "Desktop", "--bitrate", "499"}),
         "Bitrate must be in range: 500 - 800000"},
        {stream, commandLine({"stream", "pc", "Desktop", "--packet-size", "1023"}),
         "Packet size must be at least 1024 bytes"},
        {stream, commandLine({"stream", "pc", "Desktop", "--video-codec", "vp9"}), "Invalid video-codec choice: vp9"},
        {stream, commandLine({"stream", "pc", "Desktop", "--display-mode", ""}), "Invalid display-mode choice: "},
        {stream, commandLine({"stream", "pc", "Desktop", "--resolution", "1920x"}), "Invalid resolution format: 1920x"},
        {stream, commandLine({"stream", "pc", "Desktop", "--resolution", "99999999999x1080"}),
         "Invalid resolution format: 99999999999x1080"},
        {stream, commandLine({"stream", "pc", "Desktop", "--bogus"}), "Unknown option 'bogus'."},
        {stream, commandLine({"stream", "pc", "Desktop", "--fps"}), "Missing value after '--fps'."},
        {stream, commandLine({"stream", "pc"}), "App not provided"},
        {stream, commandLine({"stream"}), "Host not provided"},
        // Values are read before help, so a bad value wins over --help.
        {stream, commandLine({"stream", "--help", "--fps", "x"}), "Invalid fps value: x"},
        {pair, commandLine({"pair", "pc", "--pin", "12345"}), "PIN must be 4 digits"},
        {pair, commandLine({"pair", "pc", "--pin", "12a4"}), "PIN must be 4 digits"},
        {pair, commandLine({"pair", "pc", "--pin", "\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4"}), "PIN must be 4 digits"},
        {pair, commandLine({"pair"}), "Host not provided"},
        {quit, commandLine({"quit"}), "Host not provided"},
        {quit, commandLine({"quit", "pc", "--csv"}), "Unknown option 'csv'."},
        {list, commandLine({"list"}), "Host not provided"},
        {global, commandLine({"foo"}), "Invalid action"},
        {global, commandLine({"--bogus"}), "Unknown options: bogus"},
        {global, commandLine({"--bogus", "-other"}), "Unknown options: bogus, other"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // Each parse is expected to end the process itself; a parse that returns makes the child
        // print RESULT returned and exit 0, failing the checks below.
        Outcome outcome = runInChild([&] {
            c.parse(c.arguments);
            return std::string("returned");
        });
        EXPECT_EQ(outcome.exitCode, 1);
        // Nothing on standard output, not even a RESULT line, shows that the parse ended the
        // process before the body returned.
        EXPECT_EQ(outcome.out, "");
        // Only the start of standard error is compared: the message, a blank line and "Usage: ",
        // with the rest of the help left out. For --bitrate 499 that is the range message followed
        // by two newlines and Usage.
        const std::string head = c.message + "\n\nUsage: ";
        EXPECT_EQ(outcome.err.substr(0, head.size()), head) << outcome.err;
    }
}

TEST(CommandLine, GlobalParserChoosesTheAction)
{
    // The table expects foo followed by list to select List, while foo alone fails with Invalid
    // action in the error table.
    const std::vector<std::pair<QStringList, int>> cases = {
        {commandLine({}), GlobalCommandLineParser::Normal},
        {commandLine({"stream", "pc", "app"}), GlobalCommandLineParser::Stream},
        {commandLine({"STREAM"}), GlobalCommandLineParser::Stream},
        {commandLine({"foo", "list"}), GlobalCommandLineParser::List},
        {commandLine({"pair", "pc"}), GlobalCommandLineParser::Pair},
        {commandLine({"Quit", "pc"}), GlobalCommandLineParser::Quit},
        // With an action word, unknown options and help are the action's business.
        {commandLine({"stream", "--bogus", "--help"}), GlobalCommandLineParser::Stream},
        {commandLine({"--fps", "60", "stream"}), GlobalCommandLineParser::Stream},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.join(QLatin1Char(' ')).toStdString());
        // The chosen enum value is printed as a number and compared with the expected value as a
        // number.
        Outcome outcome = runInChild([&] { return std::to_string(GlobalCommandLineParser().parse(c.first)); });
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(resultLine(outcome), std::to_string(c.second));
        // Choosing an action writes nothing to standard error, even when the words after the
        // action are bad, as in stream --bogus --help.
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(CommandLine, PairAndListResults)
{
    Outcome pin = runInChild([] {
        PairCommandLineParser parser;
        // -pin with one dash is accepted, and the PIN is kept as text with its leading zeros: 0042
        // stays 0042.
        parser.parse(commandLine({"pair", "10.0.0.2", "-pin", "0042"}));
        return (parser.getHost() + QLatin1Char('/') + parser.getPin()).toStdString();
    });
    EXPECT_EQ(resultLine(pin), "10.0.0.2/0042");
    Outcome noPin = runInChild([] {
        PairCommandLineParser parser;
        parser.parse(commandLine({"pair", "pc"}));
        return (parser.getHost() + QLatin1Char('/') + parser.getPin()).toStdString();
    });
    // Without --pin the PIN is empty, so the line ends right after the slash.
    EXPECT_EQ(resultLine(noPin), "pc/");
    Outcome list = runInChild([] {
        ListCommandLineParser parser;
        parser.parse(commandLine({"list", "pc", "--csv"}));
        // Read from a copy, so the result also checks that host and flags survive copying.
        ListCommandLineParser copy = parser;
        // The flags print as 1 or 0: --csv turns the csv flag on and verbose stays off, giving "pc
        // 1 0".
        return (copy.getHost() + QStringLiteral(" %1 %2").arg(copy.isPrintCsv()).arg(copy.isVerbose())).toStdString();
    });
    EXPECT_EQ(resultLine(list), "pc 1 0");
    Outcome quit = runInChild([] {
        QuitCommandLineParser parser;
        parser.parse(commandLine({"quit", "pc"}));
        return parser.getHost().toStdString();
    });
    EXPECT_EQ(resultLine(quit), "pc");
}

TEST(CommandLine, HelpAndVersionPrintToStandardOutputAndExitZero)
{
    // Help ends the process with exit code 0 after printing it, so no RESULT line appears; only
    // fragments of the help are looked for.
    Outcome global = runInChild([] {
        GlobalCommandLineParser().parse(commandLine({"--help"}));
        return std::string("returned");
    });
    EXPECT_EQ(global.exitCode, 0);
    EXPECT_EQ(global.err, "");
    EXPECT_NE(global.out.find("Starts Corvantis normally if no arguments are given.\n\nAvailable actions:\n"
                              "  list            List the available apps on a host\n"),
              std::string::npos)
        << global.out;
    EXPECT_NE(global.out.find("See 'corvantis <action> --help' for help of specific action."), std::string::npos);

    Outcome stream = runInChild([] {
        StreamCommandLineParser().parse(commandLine({"stream", "--help"}), StreamingPreferences::get());
        return std::string("returned");
    });
    EXPECT_EQ(stream.exitCode, 0);
    // Searched with white space removed on both sides, so "Specify FPS to use." becomes
    // "SpecifyFPStouse." and still matches wherever a wrap fell inside it.
    const std::string streamHelp = withoutWhiteSpace(stream.out);
    for (const char* text :
         {"Starts directly streaming a given app.", "Select video codec: AV1/H.264/HEVC/auto.",
          "Select display mode: borderless/fullscreen/windowed.",
          "Select audio config: 5.1-surround/7.1-surround/7.1.4-surround/stereo.",
          "Select capture system key combos: always/fullscreen/never.", "Use local mouse cursor display.",
          "Do not use V-Sync.", "Specify FPS to use.", "Host computer name, UUID, or IP address", "\"<app>\""}) {
        EXPECT_NE(streamHelp.find(withoutWhiteSpace(text)), std::string::npos) << text;
    }

    Outcome pair = runInChild([] {
        // -h is taken as help just as --help is.
        PairCommandLineParser().parse(commandLine({"pair", "-h"}));
        return std::string("returned");
    });
    EXPECT_EQ(pair.exitCode, 0);
    EXPECT_NE(pair.out.find("Specify 4 digit pairing PIN to use."), std::string::npos);

    Outcome version = runInChild([] {
        GlobalCommandLineParser().parse(commandLine({"--version"}));
        return std::string("returned");
    });
    EXPECT_EQ(version.exitCode, 0);
    // The version line comes from the application version set in main, which the child inherits
    // through fork.
    EXPECT_EQ(version.out, "Corvantis 9.8.7-test\n");
}

TEST(CommandLine, NoCommandLineChangesTheSavedSettings)
{
    // QSettings() with no arguments names the store of the organisation and application set in
    // main, inside the temporary XDG_CONFIG_HOME; only its file name is asked for.
    const QString settingsFile = QSettings().fileName();
    for (const QStringList& arguments : {commandLine({"stream", "pc", "Desktop", "--4K", "--fps", "144", "--no-vsync"}),
                                         commandLine({"stream", "pc", "Desktop", "--bitrate", "1"})}) {
        // Outcomes are ignored: the second command line fails on its bitrate of 1, and the check
        // is only that neither parse wrote the settings file.
        runInChild([&] { return streamResult(arguments); });
    }
    // The file must not exist at all after both children ran, so neither a parse that succeeded
    // nor one that failed saved the preferences.
    EXPECT_FALSE(QFile::exists(settingsFile)) << settingsFile.toStdString();
}

int main(int argc, char** argv)
{
    // Settings of this test live in a folder of its own.
    QTemporaryDir configHome;
    // Set before anything reads settings, so the settings paths of this process and of every
    // forked child fall inside the temporary folder.
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));
    // Names and version are set before the preferences are made and before any fork; the help and
    // version tests expect these exact strings.
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7-test"));
    QCoreApplication app(argc, argv);
    // Called once in the parent before any fork, so whatever it sets up already exists in each
    // child forked from it.
    StreamingPreferences::get();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
