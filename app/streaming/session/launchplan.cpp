// The launch plan: stream parameters, the order of the video formats and
// the launch checks.
#include "streaming/session/launchplan.h"

#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "settings/streamingpreferences.h"
#include "streaming/encryption/cpufeatures.h"
#include "streaming/encryption/encryptionchoice.h"
#include "streaming/session/launchprobes.h"
#include "streaming/session/sessioncallbacks.h"
#include "streaming/session/videoformats.h"

#include <QReadLocker>
#include <QWriteLocker>

#include <SDL.h>
#include <openssl/rand.h>

#include <cstring>
#include <utility>

using namespace VideoFormats;

namespace {

// Host codec-mode groups the checks look at.
constexpr unsigned int kAv1CodecModes = 0x630000;
constexpr unsigned int kTenBitCodecModes = 0x520200;
// Tested directly against the host's codec modes, without mapping to formats; a zero result
// removes every 4:4:4 format.
constexpr unsigned int kYuv444CodecModes = 0x7C0000;

// The host record fields the launch checks need, copied so the checks and their probes run without
// holding the record's lock.
struct HostFacts
{
    bool serverSupported = false;
    QString name;
    QString gfeVersion;
    quint32 maxLumaPixelsHEVC = 0;
    quint32 codecModes = 0;
    bool vendorSoftware = false;
};

// The read lock is held only while the fields are copied and is released on return, so the values
// are one consistent reading.
HostFacts readHostFacts(NvComputer* computer)
{
    HostFacts facts;
    QReadLocker locker(&computer->lock);
    facts.vendorSoftware = computer->nvidiaSoftware;
    facts.serverSupported = computer->serverSupported;
    facts.name = computer->name;
    facts.gfeVersion = computer->gfeVersion;
    facts.maxLumaPixelsHEVC = computer->maxLumaPixelsHEVC;
    facts.codecModes = computer->serverCodecModeSupport;
    return facts;
}

// Any preference value not listed, stereo included, maps to the stereo configuration.
int audioConfigurationFor(int audioConfig)
{
    switch (audioConfig) {
    case StreamingPreferences::AC_51_SURROUND: return AUDIO_CONFIGURATION_51_SURROUND;
    case StreamingPreferences::AC_71_SURROUND: return AUDIO_CONFIGURATION_71_SURROUND;
    case StreamingPreferences::AC_714_SURROUND: return AUDIO_CONFIGURATION_714_SURROUND;
    default: return AUDIO_CONFIGURATION_STEREO;
    }
}

}  // namespace

StreamLaunchPlan::StreamLaunchPlan(Context context) : m_Context(std::move(context)) {}

bool StreamLaunchPlan::prepareStreamParameters()
{
    // Zeroing the whole configuration leaves fields not set here at zero, such as the HDR mode and
    // the offered formats, until orderVideoFormats and planLaunch fill them.
    std::memset(&m_Config, 0, sizeof(m_Config));
    m_Config.fecPercentage = FEC_PERCENTAGE_HOST_DEFAULT;
    m_Config.width = m_Context.preferences->width;
    m_Config.height = m_Context.preferences->height;
    if (m_Context.preferences->streamResolutionScale &&
        m_Context.preferences->streamResolutionScaleRatio != 100) {
        // Scaled, then rounded down to a multiple of 8 as encoders want it.
        const int ratio = m_Context.preferences->streamResolutionScaleRatio;
        // Dividing by 800 and then multiplying by 8 drops the remainder. For example 1366 at 50
        // gives 68300 / 800 = 85 and 85 * 8 = 680.
        m_Config.width = m_Config.width * ratio / 800 * 8;
        // Same formula for the height: 1080 at 75 gives 81000 / 800 = 101 and 101 * 8 = 808, not
        // 810.
        m_Config.height = m_Config.height * ratio / 800 * 8;
    }

    m_Config.fps = m_Context.preferences->fps;
    m_Config.bitrate = m_Context.preferences->bitrateKbps;
    m_Config.fecPercentage = m_Context.preferences->fecPercentage;
    // The flags come from streamEncryptionFlags, given whether the CPU has hardware AES and how
    // many CPUs SDL reports.
    m_Config.encryptionFlags = streamEncryptionFlags(hasHardwareAes(), SDL_GetCPUCount());
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Video bitrate: %d kbps", m_Config.bitrate);

    bool ok = true;
    // RAND_bytes returns 1 on success. The key is filled to its full size, but only the first 4 IV
    // bytes are drawn; the rest keep the zeros from the memset.
    if (RAND_bytes(m_Config.remoteInputAesKey, sizeof(m_Config.remoteInputAesKey)) != 1 ||
        RAND_bytes(m_Config.remoteInputAesIv, 4) != 1) {
        // Never stream under a key that is not random.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Failed to generate the stream keys");
        // No early return: the audio settings and callbacks below are still filled.
        // Session::initialize checks the result and skips the launch plan when it is false.
        ok = false;
    }

    // Set before planLaunch, because validateLaunch opens an audio output with this configuration
    // and may lower it to stereo.
    m_Config.audioConfiguration = audioConfigurationFor(m_Context.preferences->audioConfig);
    m_Config.enableMicrophone = m_Context.preferences->enableMicrophone;

    m_AudioCallbacks = SessionCallbacks::audio();
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio channel count: %d",
                CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(m_Config.audioConfiguration));
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Audio channel mask: %X",
                CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(m_Config.audioConfiguration));

    return ok;
}

// The order matters: validateLaunch only narrows the list that orderVideoFormats builds, and it
// changes neither the order nor the preferences.
bool StreamLaunchPlan::planLaunch(LaunchProbes& probes)
{
    orderVideoFormats(probes);
    if (!validateLaunch(probes)) {
        return false;
    }
    // validateLaunch returns true only after refilling an empty list with H.264, so first() has an
    // element. The stream is offered only this single most preferred format.
    m_Config.supportedVideoFormats = m_SupportedVideoFormats.first();
    return true;
}

// Each field in the snapshot changes only when the server information carries a usable value. The
// host record then takes the snapshot's values, so the snapshot and the record agree after the
// call.
void StreamLaunchPlan::checkHostCodecModeSupport(const QString& serverInfo, NvComputer* computer,
                                                 HostLaunchSnapshot& snapshot, bool resume)
{
    const char* verb = resume ? "resume" : "launch";
    const QString codecModes =
        NvHTTP::xmlValue(serverInfo, QStringLiteral("ServerCodecModeSupport"));
    if (!codecModes.isEmpty()) {
        bool ok = false;
        // Parsed as base 10. A value that fails to parse, or that equals the snapshot, leaves the
        // snapshot unchanged and logs nothing.
        const int value = codecModes.toInt(&ok, 10);
        if (ok && value != snapshot.serverCodecModeSupport) {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                        "Host codec mode support changed after %s: %d -> %d", verb,
                        snapshot.serverCodecModeSupport, value);
            snapshot.serverCodecModeSupport = value;
        }
    }
    const QString appVersion = NvHTTP::xmlValue(serverInfo, QStringLiteral("appversion"));
    if (!appVersion.isEmpty()) {
        snapshot.appVersion = appVersion;
    }
    const QString gfeVersion = NvHTTP::xmlValue(serverInfo, QStringLiteral("GfeVersion"));
    if (!gfeVersion.isEmpty()) {
        snapshot.gfeVersion = gfeVersion;
    }
    // Unlike the other fields, this is taken on every call, whether or not the server information
    // names a running game.
    snapshot.currentGameId = NvHTTP::runningGameId(serverInfo);

    // The write lock is taken only after all parsing is done, so the parsing does not block
    // readers of the record.
    QWriteLocker locker(&computer->lock);
    // Written on every call, even when the value did not change.
    computer->serverCodecModeSupport = static_cast<quint32>(snapshot.serverCodecModeSupport);
    computer->currentGameId = snapshot.currentGameId;
    // An empty version in the snapshot never clears a version the record already holds.
    if (!snapshot.appVersion.isEmpty()) {
        computer->appVersion = snapshot.appVersion;
    }
    if (!snapshot.gfeVersion.isEmpty()) {
        computer->gfeVersion = snapshot.gfeVersion;
    }
}

void StreamLaunchPlan::orderVideoFormats(LaunchProbes& probes)
{
    QList<int>& formats = m_SupportedVideoFormats;
    // The list is rebuilt from every known format on each call, so a second call does not keep the
    // previous narrowing.
    formats = allFormats();

    const int vds = m_Context.preferences->videoDecoderSelection;
    const bool hdr = m_Context.preferences->enableHdr;
    const bool yuv444 = m_Context.preferences->enableYUV444;
    // The probe uses the configured size and rate, so prepareStreamParameters must run first; a
    // scaled stream is probed at its scaled size.
    auto probe = [&](int format) {
        return probes.decoderAvailability(vds, format, m_Config.width, m_Config.height,
                                          m_Config.fps);
    };

    switch (m_Context.preferences->videoCodecConfig) {
    case StreamingPreferences::VCC_AUTO: {
        // The HEVC variant that matches the 4:4:4 and HDR choices. For example, 4:4:4 off and HDR
        // on probes Main10.
        const int hevcFormat =
            yuv444 ? (hdr ? VIDEO_FORMAT_H265_REXT10_444 : VIDEO_FORMAT_H265_REXT8_444)
                   : (hdr ? VIDEO_FORMAT_H265_MAIN10 : VIDEO_FORMAT_H265);
        const DecoderAvailability hevc = probe(hevcFormat);
        // With HEVC decoded in hardware, only AV1 is moved behind; the 4:4:4 and 10-bit steps at
        // the end still apply.
        if (hevc == DA_HARDWARE) {
            moveFormatsToEnd(formats, VIDEO_FORMAT_MASK_AV1);
            break;
        }
        // Reached only with HDR on and no HEVC decoder at all. A software-only HEVC decoder skips
        // this block and goes straight to the moves below.
        if (hevc == DA_NONE && hdr) {
            // No HEVC at all: look for 10-bit AV1, else settle for 8-bit
            // HEVC when the GPU decodes it.
            removeFormats(formats, VIDEO_FORMAT_H265_MAIN10 | VIDEO_FORMAT_H265_REXT10_444);
            const int av1Format = yuv444 ? VIDEO_FORMAT_AV1_HIGH10_444 : VIDEO_FORMAT_AV1_MAIN10;
            // With 10-bit AV1 missing too, no 10-bit format is left. The stream then uses 8-bit
            // HEVC ahead of AV1 if the GPU decodes it; otherwise it falls through to the H.264
            // preference.
            if (probe(av1Format) == DA_NONE) {
                removeFormats(formats, VIDEO_FORMAT_AV1_MAIN10 | VIDEO_FORMAT_AV1_HIGH10_444);
                if (probe(yuv444 ? VIDEO_FORMAT_H265_REXT8_444 : VIDEO_FORMAT_H265) ==
                    DA_HARDWARE) {
                    moveFormatsToEnd(formats, VIDEO_FORMAT_MASK_AV1);
                    break;
                }
            }
        }
        // Without hardware HEVC, H.264 decodes faster in software; only a
        // forced software decoder with HDR keeps HEVC first for its 10 bits.
        if (!(vds == StreamingPreferences::VDS_FORCE_SOFTWARE && hdr)) {
            // Example: HDR off, HEVC decoded only in software, auto decoder. HEVC moves behind
            // H.264 here, and AV1 follows it below unless the GPU decodes 8-bit AV1.
            moveFormatsToEnd(formats, VIDEO_FORMAT_MASK_H265);
        }
        // With HDR on, AV1 keeps its place, because it may be the only 10-bit choice left.
        if (!hdr &&
            probe(yuv444 ? VIDEO_FORMAT_AV1_HIGH8_444 : VIDEO_FORMAT_AV1_MAIN8) != DA_HARDWARE) {
            moveFormatsToEnd(formats, VIDEO_FORMAT_MASK_AV1);
        }
        break;
    }
    case StreamingPreferences::VCC_FORCE_H264:
        // The complement mask removes every format that is not H.264.
        removeFormats(formats, ~VIDEO_FORMAT_MASK_H264);
        break;
    case StreamingPreferences::VCC_FORCE_HEVC:
    case StreamingPreferences::VCC_FORCE_HEVC_HDR_DEPRECATED:
        // The deprecated HDR setting narrows the list exactly like forced HEVC; HDR itself still
        // depends on enableHdr below.
        removeFormats(formats, ~VIDEO_FORMAT_MASK_H265);
        break;
    case StreamingPreferences::VCC_FORCE_AV1:
        // HEVC stays as the fallback for a host that cannot encode AV1.
        removeFormats(formats, VIDEO_FORMAT_MASK_H264);
        break;
    }

    // When 4:4:4 is on, the non-4:4:4 formats go behind it instead of away, so the list still
    // holds a fallback for a host or decoder without 4:4:4.
    if (!yuv444) {
        removeFormats(formats, VIDEO_FORMAT_MASK_YUV444);
    }
    else {
        moveFormatsToEnd(formats, ~VIDEO_FORMAT_MASK_YUV444);
    }

    if (!hdr) {
        removeFormats(formats, VIDEO_FORMAT_MASK_10BIT);
    }
    else {
        moveFormatsToEnd(formats, ~VIDEO_FORMAT_MASK_10BIT);
        // The HDR mode is set only when HDR is on; otherwise it keeps the zero from
        // prepareStreamParameters.
        m_Config.hdrMode = m_Context.preferences->hdrMode;
    }
}

// The checks run top to bottom, and each may narrow the format list, append a warning or stop with
// a blocking error. Later checks see what earlier ones removed, and the host facts are read once
// at the start.
bool StreamLaunchPlan::validateLaunch(LaunchProbes& probes)
{
    const HostFacts host = readHostFacts(m_Context.computer);
    QList<int>& formats = m_SupportedVideoFormats;
    const int vcc = m_Context.preferences->videoCodecConfig;
    const int vds = m_Context.preferences->videoDecoderSelection;
    const bool codecForced = vcc != StreamingPreferences::VCC_AUTO;
    const bool hdr = m_Context.preferences->enableHdr;
    auto probe = [&](int decoderSelection, int format) {
        return probes.decoderAvailability(decoderSelection, format, m_Config.width, m_Config.height,
                                          m_Config.fps);
    };
    // The result only ever holds formats still in the list, so it shrinks as earlier checks remove
    // formats.
    auto hostSupportedFormats = [&](unsigned int codecModes) {
        return fromCodecModes(codecModes) & formatMask(formats);
    };

    // The first check: when the host is unsupported, nothing else is checked and no warnings are
    // produced.
    if (!host.serverSupported) {
        m_Context.blockingError(tr("The version of GeForce Experience on %1 is not supported by "
                                   "this build of Corvantis. You must update Corvantis to stream "
                                   "from %1.")
                                    .arg(host.name));
        return false;
    }

    // A warning only: the stream still starts when the app lacks appCollectorGame.
    if (m_Context.preferences->absoluteMouseMode && !m_Context.app->appCollectorGame) {
        m_Context.warning(
            tr("Your selection to enable remote desktop mouse mode may cause problems in games."));
    }

    if (vds == StreamingPreferences::VDS_FORCE_SOFTWARE) {
        m_Context.warning(tr("Your settings selection to force software decoding may cause "
                             "poor streaming performance."));
    }

    // A codec family the host encodes stays (alone when forced); one it does
    // not encode goes, with a warning when the user forced it.
    auto checkHostEncodes = [&](int familyMask, bool hostEncodes, int forcedConfig, int probeFormat,
                                const QString& softwareWarning, const QString& missingWarning) {
        // A family already removed, for example AV1 after forcing H.264, is skipped entirely, so
        // no warning about it appears.
        if ((formatMask(formats) & familyMask) == 0) {
            return;
        }
        if (hostEncodes) {
            // The software warning needs HDR off, the auto decoder choice and a forced codec; with
            // HDR on, the HDR checks below report software decoding instead.
            if (!hdr && vds == StreamingPreferences::VDS_AUTO && codecForced &&
                probe(vds, probeFormat) != DA_HARDWARE) {
                m_Context.warning(softwareWarning);
            }
            if (vcc == forcedConfig) {
                // A forced family that the host encodes becomes the only family in the list.
                removeFormats(formats, ~familyMask);
            }
        }
        else {
            if (vcc == forcedConfig) {
                m_Context.warning(missingWarning);
            }
            // A family the host cannot encode is removed even when it was not forced; only a
            // forced one is reported.
            removeFormats(formats, familyMask);
        }
    };
    // AV1 is checked before HEVC. It counts as encoded when the host's AV1 modes map to at least
    // one format still in the list.
    checkHostEncodes(VIDEO_FORMAT_MASK_AV1,
                     hostSupportedFormats(host.codecModes & kAv1CodecModes) != 0,
                     StreamingPreferences::VCC_FORCE_AV1, VIDEO_FORMAT_AV1_MAIN8,
                     tr("Using software decoding due to your selection to force AV1 without GPU "
                        "support. This may cause poor streaming performance."),
                     tr("Your host software or GPU doesn't support encoding AV1."));
    // HEVC counts as encoded whenever the host reports a nonzero HEVC luma pixel limit, whatever
    // its codec modes say.
    checkHostEncodes(VIDEO_FORMAT_MASK_H265, host.maxLumaPixelsHEVC != 0,
                     StreamingPreferences::VCC_FORCE_HEVC, VIDEO_FORMAT_H265,
                     tr("Using software decoding due to your selection to force HEVC without GPU "
                        "support. This may cause poor streaming performance."),
                     tr("Your host PC doesn't support encoding HEVC."));

    // H.264 is probed only with the auto decoder choice, so a forced decoder choice never produces
    // any of these three warnings.
    if (formatMask(formats) < 0x10 && vds == StreamingPreferences::VDS_AUTO &&
        probe(StreamingPreferences::VDS_AUTO, VIDEO_FORMAT_H264) != DA_HARDWARE) {
        if (vcc == StreamingPreferences::VCC_FORCE_H264) {
            m_Context.warning(tr("Using software decoding due to your selection to force H.264 "
                                 "without GPU support. This may cause poor streaming "
                                 "performance."));
        }
        else if (host.maxLumaPixelsHEVC == 0 &&
                 probe(StreamingPreferences::VDS_AUTO, VIDEO_FORMAT_H265) == DA_HARDWARE) {
            m_Context.warning(tr("Your host PC and client PC don't support the same video "
                                 "codecs. This may cause poor streaming performance."));
        }
        else {
            m_Context.warning(tr("Your client GPU doesn't support H.264 decoding. This may "
                                 "cause poor streaming performance."));
        }
    }

    if (hdr) {
        // With H.264 forced, HDR cannot be offered: the 10-bit formats go and the stream runs
        // without HDR.
        if (vcc == StreamingPreferences::VCC_FORCE_H264) {
            m_Context.warning(tr("HDR is not supported using the H.264 codec."));
            removeFormats(formats, VIDEO_FORMAT_MASK_10BIT);
        }
        else if (formatMask(formats) & VIDEO_FORMAT_MASK_10BIT) {
            // The host's ten-bit group must map to a format still in the list, or every 10-bit
            // format goes.
            if (hostSupportedFormats(host.codecModes & kTenBitCodecModes) == 0) {
                m_Context.warning(tr("Your host PC doesn't support HDR streaming."));
                removeFormats(formats, VIDEO_FORMAT_MASK_10BIT);
            }
            else if (codecForced) {
                // The decoders are checked format by format only when the codec was forced; under
                // auto, orderVideoFormats already probed the 10-bit formats.
                const QString softwareHdr =
                    tr("Using software decoding due to your selection to force HDR without GPU "
                       "support. This may cause poor streaming performance.");
                // Keeps the software HDR text to one copy. For example, when both AV1 Main10 and
                // HEVC Main10 decode only in software, the text appears once.
                bool softwareHdrWarned = false;
                // Each 10-bit format is probed only if the host advertises its mode, and a format
                // with no decoder is removed on its own.
                if (host.codecModes & CODEC_MODE_AV1_MAIN10) {
                    const DecoderAvailability av1 = probe(vds, VIDEO_FORMAT_AV1_MAIN10);
                    if (av1 == DA_NONE) {
                        m_Context.warning(tr("This PC's GPU doesn't support AV1 Main10 decoding "
                                             "for HDR streaming."));
                        removeFormats(formats, VIDEO_FORMAT_AV1_MAIN10);
                    }
                    else if (av1 == DA_SOFTWARE &&
                             vds != StreamingPreferences::VDS_FORCE_SOFTWARE) {
                        m_Context.warning(softwareHdr);
                        softwareHdrWarned = true;
                    }
                }
                if (host.codecModes & CODEC_MODE_HEVC_MAIN10) {
                    const DecoderAvailability hevc = probe(vds, VIDEO_FORMAT_H265_MAIN10);
                    if (hevc == DA_NONE) {
                        m_Context.warning(tr("This PC's GPU doesn't support HEVC Main10 "
                                             "decoding for HDR streaming."));
                        removeFormats(formats, VIDEO_FORMAT_H265_MAIN10);
                    }
                    else if (hevc == DA_SOFTWARE &&
                             vds != StreamingPreferences::VDS_FORCE_SOFTWARE &&
                             !softwareHdrWarned) {
                        m_Context.warning(softwareHdr);
                    }
                }
            }
        }
        else {
            // Reached when HDR is on but no 10-bit format survived the ordering and the checks
            // above.
            m_Context.warning(tr("This PC's GPU doesn't support 10-bit HEVC or AV1 decoding "
                                 "for HDR streaming."));
        }

        // A last cross-check against all of the host's codec modes, made after the per-format
        // removals, so HDR is dropped when no 10-bit format both sides support remains.
        if ((formatMask(formats) & VIDEO_FORMAT_MASK_10BIT) &&
            (hostSupportedFormats(host.codecModes) & VIDEO_FORMAT_MASK_10BIT) == 0) {
            m_Context.warning(tr("Your host PC and client PC don't support the same HDR video "
                                 "codecs."));
            removeFormats(formats, VIDEO_FORMAT_MASK_10BIT);
        }
    }

    if (m_Context.preferences->enableYUV444) {
        // The host reports none of the 4:4:4 group, so every 4:4:4 format goes and the stream
        // continues with 4:2:0.
        if ((host.codecModes & kYuv444CodecModes) == 0) {
            m_Context.warning(tr("Your host PC doesn't support YUV 4:4:4 streaming."));
            removeFormats(formats, VIDEO_FORMAT_MASK_YUV444);
        }
        else {
            // Removes every format the host cannot encode, not only the 4:4:4 ones. For example,
            // [HEVC 4:4:4, HEVC] with a host that encodes only 8-bit HEVC leaves [HEVC] and
            // triggers the next warning.
            removeFormats(formats, ~hostSupportedFormats(host.codecModes));
            if (!formats.isEmpty() && (formats.first() & VIDEO_FORMAT_MASK_YUV444) == 0) {
                m_Context.warning(tr("Your host PC doesn't support YUV 4:4:4 streaming for "
                                     "selected video codec."));
            }
            else if (vds != StreamingPreferences::VDS_FORCE_SOFTWARE) {
                // Walks the leading 4:4:4 formats. One decoded in hardware stops the walk. Without
                // forced hardware decoding, the first one not in hardware gets the software
                // warning and stays. With forced hardware decoding, it is dropped and the next one
                // is tried.
                while (!formats.isEmpty() && (formats.first() & VIDEO_FORMAT_MASK_YUV444) != 0) {
                    if (probe(vds, formats.first()) == DA_HARDWARE) {
                        break;
                    }
                    if (vds != StreamingPreferences::VDS_FORCE_HARDWARE) {
                        m_Context.warning(
                            tr("Using software decoding due to your selection to force YUV "
                               "4:4:4 without GPU support. This may cause poor streaming "
                               "performance."));
                        break;
                    }
                    formats.removeFirst();
                }
                // Only forced hardware decoding can remove formats above, so this fires when every
                // leading 4:4:4 format lacked a hardware decoder.
                if (!formats.isEmpty() && (formats.first() & VIDEO_FORMAT_MASK_YUV444) == 0) {
                    m_Context.warning(tr("This PC's GPU doesn't support YUV 4:4:4 decoding for "
                                         "selected video codec."));
                }
            }
        }
    }

    // An empty version also counts as too old here. The size drops to 1920x1080 after the format
    // probes above used the larger size; the hardware check below probes the smaller one.
    if (m_Config.width >= 3840 &&
        (host.gfeVersion.isEmpty() || host.gfeVersion.startsWith(QLatin1String("2.")))) {
        m_Context.warning(tr("GeForce Experience 3.0 or higher is required for 4K streaming."));
        m_Config.width = 1920;
        m_Config.height = 1080;
    }

    // Example: 7.1 fails to open and stereo opens, so the stream switches to stereo with a
    // warning. If stereo fails too, or the choice was stereo already, the configuration stays and
    // the stream runs without audio.
    if (!probes.audioOutputOpens(m_Config.audioConfiguration)) {
        if (CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(m_Config.audioConfiguration) > 2 &&
            probes.audioOutputOpens(AUDIO_CONFIGURATION_STEREO)) {
            m_Config.audioConfiguration = AUDIO_CONFIGURATION_STEREO;
            m_Context.warning(tr("Your selected surround sound setting is not supported by the "
                                 "current audio device."));
        }
        else {
            m_Context.warning(tr("Failed to open audio device. Audio will be unavailable during "
                                 "this session."));
        }
    }

    if (probes.unmappedGamepadsAttached()) {
        m_Context.warning(tr("An attached gamepad has no mapping and won't be usable. Visit the "
                             "Corvantis help to resolve this."));
    }

    // Every check above may empty the list; H.264 is put back so there is always a format to
    // offer, even one the host or this PC was not confirmed to support.
    if (formats.isEmpty()) {
        formats.append(VIDEO_FORMAT_H264);
    }

    if ((m_Config.width > 4096 || m_Config.height > 4096) && host.vendorSoftware) {
        // Beyond 4096 in either dimension, and only on hosts running the vendor software, the
        // stream needs both HEVC support and the HEVC Main10 mode.
        if (host.maxLumaPixelsHEVC == 0 || (host.codecModes & CODEC_MODE_HEVC_MAIN10) == 0) {
            m_Context.blockingError(
                tr("Your host PC's GPU doesn't support streaming video resolutions over 4K."));
            return false;
        }
        if (formatMask(formats) < 0x10) {
            m_Context.blockingError(
                tr("Video resolutions over 4K are not supported by the H.264 codec."));
            return false;
        }
    }

    // With a 10-bit format left the HDR checks above already probed it.
    if (vds == StreamingPreferences::VDS_FORCE_HARDWARE &&
        (formatMask(formats) & VIDEO_FORMAT_MASK_10BIT) == 0 &&
        probe(vds, formats.first()) != DA_HARDWARE) {
        // Reached when the first format has no hardware decoder; the text depends on whether the
        // user forced the codec.
        m_Context.blockingError(
            codecForced ? tr("Your codec selection and force hardware decoding setting are not "
                             "compatible. This PC's GPU lacks support for decoding your chosen "
                             "codec.")
                        : tr("Your selection to force hardware decoding cannot be satisfied due "
                             "to missing hardware decoding support on this PC's GPU."));
        return false;
    }

    // Without a DualSense attached there is no endpoint to miss.
    if (m_Context.preferences->dualSenseHapticsMode == StreamingPreferences::DSHM_PHYSICAL &&
        probes.dualSenseConnected() && !probes.dualSenseEndpointPresent()) {
        // A warning only: the stream starts and the plan still returns true.
        m_Context.warning(tr("Physical DualSense haptics was selected, but no active USB "
                             "DualSense four-channel audio endpoint was found yet. Corvantis "
                             "will keep checking during this stream."));
    }
    // Reaching here means no blocking error was reported. The format list has at least one entry,
    // and the size and audio settings may have been lowered.
    return true;
}
