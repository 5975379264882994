/*
 * Reads the command line in two stages. GlobalCommandLineParser only looks for an action word; the
 * line is then parsed again by the parser for that action, which declares the action and the host
 * as the first two positionals. The quit, pair and list parsers keep the host and their few
 * options, while the stream parser writes each option given into a StreamingPreferences. Choice
 * options are declared with the keys of maps filled in the constructor, and the parsed choice is
 * turned back into the matching enum value through the same map.
 */
#include "cli/commandlineparser.h"

#include "cli/extendedcommandlineparser.h"
#include "settings/bitratescale.h"
#include "settings/streamingpreferences.h"

#include <QRegularExpression>

#include <cstdio>

namespace {

// Shared by every action's parser, so the host is described the same way in each usage text.
const QString kHostDescription = QStringLiteral("Host computer name, UUID, or IP address");

// The action word stays on the command line and takes the first position; it
// is declared so, with nothing shown for it in the usage line.
void addActionAndHost(ExtendedCommandLineParser& parser, const QString& action,
                      const QString& description)
{
    // The action must still be declared, or the parser would see it as an extra argument;
    // declaring it first puts the host at index 1.
    parser.addPositionalArgument(action, description, QStringLiteral(""));
    parser.addPositionalArgument(QStringLiteral("host"), kHostDescription,
                                 QStringLiteral("<host>"));
}

// A failed parse is reported first, and unknown options after that.
void parseOrFail(ExtendedCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments)) {
        parser.showError(parser.errorText());
    }
    parser.handleUnknownOptions();
}

QString requireHost(const ExtendedCommandLineParser& parser)
{
    const QStringList positional = parser.positionalArguments();
    // Index 0 holds the action word, so at least two positionals are needed for a host.
    if (positional.size() < 2) {
        parser.showError(QStringLiteral("Host not provided"));
    }
    return positional.at(1);
}

// The map value of a choice, the key matched ignoring case.
int choiceValue(const QMap<QString, int>& map, const QString& choice)
{
    // The choice has already passed validation against these keys; this finds its value again
    // ignoring case, so "hevc" finds the key "HEVC" and returns VCC_FORCE_HEVC.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().compare(choice, Qt::CaseInsensitive) == 0) {
            return it.value();
        }
    }
    return 0;  // not reached: the choice was validated against the same keys
}

}  // namespace

GlobalCommandLineParser::Action GlobalCommandLineParser::parse(const QStringList& arguments)
{
    ExtendedCommandLineParser parser(
        QStringLiteral("\n"
                       "Starts Corvantis normally if no arguments are given.\n"
                       "\n"
                       "Available actions:\n"
                       "  list            List the available apps on a host\n"
                       "  quit            Quit the currently running app\n"
                       "  stream          Start streaming an app\n"
                       "  pair            Pair a new host\n"
                       "\n"
                       "See 'corvantis <action> --help' for help of specific action."));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("Action to execute"),
                                 QStringLiteral("<action>"));

    // Errors are left to the action's own parser, which reads the line again.
    parser.parse(arguments);

    const QStringList positional = parser.positionalArguments();
    // With no positional there is no action, and the application starts as usual.
    if (!positional.isEmpty()) {
        // The first recognised word decides: for "myhost stream" the positionals are "myhost" and
        // "stream", and the result is Stream.
        for (const QString& word : positional) {
            const QString action = word.toLower();
            if (action == QLatin1String("quit")) {
                return Quit;
            }
            if (action == QLatin1String("stream")) {
                return Stream;
            }
            if (action == QLatin1String("pair")) {
                return Pair;
            }
            if (action == QLatin1String("list")) {
                return List;
            }
        }
        // Only reached when no positional word names an action.
        parser.showError(QStringLiteral("Invalid action"));
    }

    // Only the normal start handles help and version here; an action's own parser handles them for
    // its usage.
    parser.handleHelpAndVersionOptions();
    parser.handleUnknownOptions();
    return Normal;
}

void QuitCommandLineParser::parse(const QStringList& arguments)
{
    ExtendedCommandLineParser parser(
        QStringLiteral("\nQuit the currently running app on the given host."));
    addActionAndHost(parser, QStringLiteral("quit"), QStringLiteral("quit running app"));
    parseOrFail(parser, arguments);
    parser.handleHelpAndVersionOptions();
    // The host is read after the help options, so a help request needs no host.
    m_Host = requireHost(parser);
}

void PairCommandLineParser::parse(const QStringList& arguments)
{
    ExtendedCommandLineParser parser(QStringLiteral("\nPair with the specified host."));
    addActionAndHost(parser, QStringLiteral("pair"), QStringLiteral("pair host"));
    // Optional: an empty value below means no PIN was given.
    parser.addValueOption(QStringLiteral("pin"), QStringLiteral("4 digit pairing PIN"));
    parseOrFail(parser, arguments);
    parser.handleHelpAndVersionOptions();
    m_Host = requireHost(parser);

    // ASCII digits only: the PIN goes to the host as text.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    m_Pin = parser.value(QStringLiteral("pin"));
    // Only a PIN that was given is checked: "1234" passes, while "123" and "12a4" are rejected.
    if (!m_Pin.isEmpty() && !fourDigits.match(m_Pin).hasMatch()) {
        parser.showError(QStringLiteral("PIN must be 4 digits"));
    }
}

void ListCommandLineParser::parse(const QStringList& arguments)
{
    ExtendedCommandLineParser parser(
        QStringLiteral("\nList the available apps on the given host."));
    addActionAndHost(parser, QStringLiteral("list"), QStringLiteral("list available apps"));
    parser.addFlagOption(QStringLiteral("csv"),
                         QStringLiteral("Print as CSV with additional information"));
    parser.addFlagOption(QStringLiteral("verbose"),
                         QStringLiteral("Displays additional information"));
    parseOrFail(parser, arguments);
    // The flags are read before help is handled and the host is required.
    m_Csv = parser.isSet(QStringLiteral("csv"));
    m_Verbose = parser.isSet(QStringLiteral("verbose"));
    parser.handleHelpAndVersionOptions();
    m_Host = requireHost(parser);
}

StreamCommandLineParser::StreamCommandLineParser()
{
    // The keys are the words accepted on the command line.
    m_WindowModeMap = {
        {QStringLiteral("fullscreen"), StreamingPreferences::WM_FULLSCREEN},
        {QStringLiteral("borderless"), StreamingPreferences::WM_FULLSCREEN_DESKTOP},
        {QStringLiteral("windowed"), StreamingPreferences::WM_WINDOWED},
    };
    m_AudioConfigMap = {
        {QStringLiteral("stereo"), StreamingPreferences::AC_STEREO},
        {QStringLiteral("5.1-surround"), StreamingPreferences::AC_51_SURROUND},
        {QStringLiteral("7.1-surround"), StreamingPreferences::AC_71_SURROUND},
        {QStringLiteral("7.1.4-surround"), StreamingPreferences::AC_714_SURROUND},
    };
    // A QMap sorts its keys case-sensitively, so the codec choices are listed as AV1, H.264, HEVC,
    // auto.
    m_VideoCodecMap = {
        {QStringLiteral("auto"), StreamingPreferences::VCC_AUTO},
        {QStringLiteral("H.264"), StreamingPreferences::VCC_FORCE_H264},
        {QStringLiteral("HEVC"), StreamingPreferences::VCC_FORCE_HEVC},
        {QStringLiteral("AV1"), StreamingPreferences::VCC_FORCE_AV1},
    };
    m_VideoDecoderMap = {
        {QStringLiteral("auto"), StreamingPreferences::VDS_AUTO},
        {QStringLiteral("hardware"), StreamingPreferences::VDS_FORCE_HARDWARE},
        {QStringLiteral("software"), StreamingPreferences::VDS_FORCE_SOFTWARE},
    };
    m_CaptureSysKeysMap = {
        {QStringLiteral("never"), StreamingPreferences::CSK_OFF},
        {QStringLiteral("fullscreen"), StreamingPreferences::CSK_FULLSCREEN},
        {QStringLiteral("always"), StreamingPreferences::CSK_ALWAYS},
    };
}

void StreamCommandLineParser::parse(const QStringList& arguments, StreamingPreferences* preferences)
{
    ExtendedCommandLineParser parser(QStringLiteral("\nStarts directly streaming a given app."));
    addActionAndHost(parser, QStringLiteral("stream"), QStringLiteral("Start stream"));
    // The app is the third positional, after the action and the host.
    parser.addPositionalArgument(QStringLiteral("app"), QStringLiteral("App to stream"),
                                 QStringLiteral("\"<app>\""));

    parser.addFlagOption(QStringLiteral("720"), QStringLiteral("1280x720 resolution"));
    parser.addFlagOption(QStringLiteral("1080"), QStringLiteral("1920x1080 resolution"));
    parser.addFlagOption(QStringLiteral("1440"), QStringLiteral("2560x1440 resolution"));
    parser.addFlagOption(QStringLiteral("4K"), QStringLiteral("3840x2160 resolution"));
    parser.addValueOption(QStringLiteral("resolution"),
                          QStringLiteral("custom <width>x<height> resolution"));
    parser.addToggleOption(QStringLiteral("ignore-aspect-ratio"),
                           QStringLiteral("ignore aspect ratio"));
    parser.addToggleOption(QStringLiteral("vsync"), QStringLiteral("V-Sync"));
    parser.addValueOption(QStringLiteral("fps"), QStringLiteral("FPS"));
    parser.addValueOption(QStringLiteral("bitrate"), QStringLiteral("bitrate in Kbps"));
    parser.addValueOption(QStringLiteral("packet-size"), QStringLiteral("video packet size"));
    parser.addChoiceOption(QStringLiteral("display-mode"), QStringLiteral("display mode"),
                           m_WindowModeMap.keys());
    parser.addChoiceOption(QStringLiteral("audio-config"), QStringLiteral("audio config"),
                           m_AudioConfigMap.keys());
    parser.addToggleOption(QStringLiteral("multi-controller"),
                           QStringLiteral("multiple controller support"));
    parser.addToggleOption(QStringLiteral("quit-after"), QStringLiteral("quit app after session"));
    parser.addToggleOption(QStringLiteral("absolute-mouse"),
                           QStringLiteral("remote desktop optimized mouse control"));
    parser.addToggleOption(QStringLiteral("show-local-cursor"),
                           QStringLiteral("local mouse cursor display"));
    parser.addToggleOption(QStringLiteral("mouse-buttons-swap"),
                           QStringLiteral("left and right mouse buttons swap"));
    parser.addToggleOption(QStringLiteral("win-alt-swap"), QStringLiteral("win and alt keys swap"));
    parser.addToggleOption(QStringLiteral("touchscreen-trackpad"),
                           QStringLiteral("touchscreen in trackpad mode"));
    parser.addToggleOption(QStringLiteral("game-optimization"),
                           QStringLiteral("game optimizations"));
    parser.addToggleOption(QStringLiteral("audio-on-host"), QStringLiteral("audio on host PC"));
    parser.addToggleOption(QStringLiteral("frame-pacing"), QStringLiteral("frame pacing"));
    parser.addToggleOption(QStringLiteral("video-enhancement"),
                           QStringLiteral("Enhance video with AI"));
    parser.addToggleOption(QStringLiteral("mute-on-focus-loss"),
                           QStringLiteral("mute audio when Corvantis window loses focus"));
    parser.addToggleOption(QStringLiteral("background-gamepad"),
                           QStringLiteral("background gamepad input"));
    parser.addToggleOption(QStringLiteral("reverse-scroll-direction"),
                           QStringLiteral("inverted scroll direction"));
    parser.addToggleOption(QStringLiteral("swap-gamepad-buttons"),
                           QStringLiteral("swap A/B and X/Y gamepad buttons (Nintendo-style)"));
    parser.addToggleOption(QStringLiteral("keep-awake"),
                           QStringLiteral("prevent display sleep while streaming"));
    parser.addToggleOption(QStringLiteral("performance-overlay"),
                           QStringLiteral("show performance overlay"));
    parser.addToggleOption(QStringLiteral("hdr"), QStringLiteral("HDR streaming"));
    parser.addToggleOption(QStringLiteral("yuv444"),
                           QStringLiteral("YUV 4:4:4 sampling, if supported"));
    parser.addChoiceOption(QStringLiteral("capture-system-keys"),
                           QStringLiteral("capture system key combos"), m_CaptureSysKeysMap.keys());
    parser.addChoiceOption(QStringLiteral("video-codec"), QStringLiteral("video codec"),
                           m_VideoCodecMap.keys());
    parser.addChoiceOption(QStringLiteral("video-decoder"), QStringLiteral("video decoder"),
                           m_VideoDecoderMap.keys());

    parseOrFail(parser, arguments);

    // preferences must not be null; only the options given change it.
    StreamingPreferences& prefs = *preferences;

    // Resolution: the last of the size options given wins.
    static const QRegularExpression resolutionOptions(
        QStringLiteral("^(720|1080|1440|4K|resolution)$"));
    // The filter keeps the names in the order they appeared, so for "--4K --720" the last entry is
    // "720" and the size becomes 1280x720.
    const QStringList sizeOptions = parser.optionNames().filter(resolutionOptions);
    if (!sizeOptions.isEmpty()) {
        const QString last = sizeOptions.last();
        if (last == QLatin1String("720")) {
            prefs.width = 1280;
            prefs.height = 720;
        }
        else if (last == QLatin1String("1080")) {
            prefs.width = 1920;
            prefs.height = 1080;
        }
        else if (last == QLatin1String("1440")) {
            prefs.width = 2560;
            prefs.height = 1440;
        }
        else if (last == QLatin1String("4K")) {
            prefs.width = 3840;
            prefs.height = 2160;
        }
        else {
            // Only "resolution" is left in the pattern, so its value gives the custom size.
            const auto size = parser.getResolutionOptionValue(QStringLiteral("resolution"));
            prefs.width = size.first;
            prefs.height = size.second;
        }
    }

    if (parser.isSet(QStringLiteral("fps"))) {
        prefs.fps = parser.getIntOption(QStringLiteral("fps"));
        // Out of range is only a warning: the value is still kept.
        if (prefs.fps < 10 || prefs.fps > 480) {
            std::fputs("Warning: FPS is out of the supported range (10 - 480 FPS). Performance may "
                       "suffer!\n",
                       stderr);
        }
    }

    if (parser.isSet(QStringLiteral("bitrate"))) {
        prefs.bitrateKbps = parser.getIntOption(QStringLiteral("bitrate"));
        // A value that clamp changes lies outside kMinKbps to kMaxKbps.
        if (prefs.bitrateKbps != BitrateScale::clamp(prefs.bitrateKbps)) {
            parser.showError(QStringLiteral("Bitrate must be in range: %1 - %2")
                                 .arg(BitrateScale::kMinKbps)
                                 .arg(BitrateScale::kMaxKbps));
        }
    }
    else if (!sizeOptions.isEmpty() || parser.isSet(QStringLiteral("fps"))) {
        // Without an explicit bitrate, a new size or frame rate gets the default bitrate for it;
        // enableYUV444 here is still the stored value, since the yuv444 toggle is applied further
        // down.
        prefs.bitrateKbps = StreamingPreferences::getDefaultBitrate(prefs.width, prefs.height,
                                                                    prefs.fps, prefs.enableYUV444);
    }

    if (parser.isSet(QStringLiteral("packet-size"))) {
        prefs.packetSize = parser.getIntOption(QStringLiteral("packet-size"));
        // Values from 1024 up are accepted; the option has no upper limit here.
        if (prefs.packetSize < 1024) {
            parser.showError(QStringLiteral("Packet size must be at least 1024 bytes"));
        }
    }

    if (parser.isSet(QStringLiteral("display-mode"))) {
        // choiceValue returns an int, and the cast turns it back into the enum that the map holds.
        prefs.windowMode = static_cast<StreamingPreferences::WindowMode>(choiceValue(
            m_WindowModeMap, parser.getChoiceOptionValue(QStringLiteral("display-mode"))));
    }

    // Each toggle passes the current preference as its default, so a toggle not given leaves the
    // setting as it was.
    prefs.ignoreAspectRatio =
        parser.getToggleOptionValue(QStringLiteral("ignore-aspect-ratio"), prefs.ignoreAspectRatio);
    prefs.enableVsync = parser.getToggleOptionValue(QStringLiteral("vsync"), prefs.enableVsync);

    if (parser.isSet(QStringLiteral("audio-config"))) {
        prefs.audioConfig = static_cast<StreamingPreferences::AudioConfig>(choiceValue(
            m_AudioConfigMap, parser.getChoiceOptionValue(QStringLiteral("audio-config"))));
    }

    prefs.multiController =
        parser.getToggleOptionValue(QStringLiteral("multi-controller"), prefs.multiController);
    prefs.quitAppAfter =
        parser.getToggleOptionValue(QStringLiteral("quit-after"), prefs.quitAppAfter);
    prefs.absoluteMouseMode =
        parser.getToggleOptionValue(QStringLiteral("absolute-mouse"), prefs.absoluteMouseMode);
    prefs.showLocalCursor =
        parser.getToggleOptionValue(QStringLiteral("show-local-cursor"), prefs.showLocalCursor);
    prefs.swapMouseButtons =
        parser.getToggleOptionValue(QStringLiteral("mouse-buttons-swap"), prefs.swapMouseButtons);
    prefs.swapWinAltKeys =
        parser.getToggleOptionValue(QStringLiteral("win-alt-swap"), prefs.swapWinAltKeys);
    // The option names the opposite of the stored flag, so both its default and its result are
    // inverted: if absoluteTouchMode is true, the default passed is false, and turning the option
    // on stores false.
    prefs.absoluteTouchMode = !parser.getToggleOptionValue(QStringLiteral("touchscreen-trackpad"),
                                                           !prefs.absoluteTouchMode);
    prefs.gameOptimizations =
        parser.getToggleOptionValue(QStringLiteral("game-optimization"), prefs.gameOptimizations);
    prefs.playAudioOnHost =
        parser.getToggleOptionValue(QStringLiteral("audio-on-host"), prefs.playAudioOnHost);
    prefs.framePacing =
        parser.getToggleOptionValue(QStringLiteral("frame-pacing"), prefs.framePacing);
    prefs.videoEnhancement =
        parser.getToggleOptionValue(QStringLiteral("video-enhancement"), prefs.videoEnhancement);
    prefs.muteOnFocusLoss =
        parser.getToggleOptionValue(QStringLiteral("mute-on-focus-loss"), prefs.muteOnFocusLoss);
    prefs.backgroundGamepad =
        parser.getToggleOptionValue(QStringLiteral("background-gamepad"), prefs.backgroundGamepad);
    prefs.reverseScrollDirection = parser.getToggleOptionValue(
        QStringLiteral("reverse-scroll-direction"), prefs.reverseScrollDirection);
    prefs.swapFaceButtons =
        parser.getToggleOptionValue(QStringLiteral("swap-gamepad-buttons"), prefs.swapFaceButtons);
    prefs.keepAwake = parser.getToggleOptionValue(QStringLiteral("keep-awake"), prefs.keepAwake);
    prefs.showPerformanceOverlay = parser.getToggleOptionValue(
        QStringLiteral("performance-overlay"), prefs.showPerformanceOverlay);
    prefs.enableHdr = parser.getToggleOptionValue(QStringLiteral("hdr"), prefs.enableHdr);
    prefs.enableYUV444 = parser.getToggleOptionValue(QStringLiteral("yuv444"), prefs.enableYUV444);

    if (parser.isSet(QStringLiteral("capture-system-keys"))) {
        prefs.captureSysKeysMode = static_cast<StreamingPreferences::CaptureSysKeysMode>(
            choiceValue(m_CaptureSysKeysMap,
                        parser.getChoiceOptionValue(QStringLiteral("capture-system-keys"))));
    }
    if (parser.isSet(QStringLiteral("video-codec"))) {
        prefs.videoCodecConfig = static_cast<StreamingPreferences::VideoCodecConfig>(choiceValue(
            m_VideoCodecMap, parser.getChoiceOptionValue(QStringLiteral("video-codec"))));
    }
    if (parser.isSet(QStringLiteral("video-decoder"))) {
        prefs.videoDecoderSelection =
            static_cast<StreamingPreferences::VideoDecoderSelection>(choiceValue(
                m_VideoDecoderMap, parser.getChoiceOptionValue(QStringLiteral("video-decoder"))));
    }

    // Help is handled only after every option has been read and applied.
    parser.handleHelpAndVersionOptions();

    const QStringList positional = parser.positionalArguments();
    m_Host = requireHost(parser);
    // The app is the third positional; its index follows from the action at 0 and the host at 1.
    if (positional.size() < 3) {
        parser.showError(QStringLiteral("App not provided"));
    }
    m_AppName = positional.at(2);
}
