// Arbitrary bytes as the release service's answer: the update checker's
// reading of the document (tag, flags, assets, digests, addresses) must end
// in a verdict without crashing, and only ever offer https addresses.
#include "updates/releasedocument.h"
#include "updates/updaterules.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const auto previous = qInstallMessageHandler(quiet);
    (void)previous;
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const InstallationKind kind : {InstallationKind::Portable, InstallationKind::Installed}) {
        const ReleaseVerdict verdict =
            judgeRelease(body, QVersionNumber(1, 4, 2), QStringLiteral("1.4.2"), kind, QStringLiteral("x64"));
        if (verdict.outcome == ReleaseVerdict::UpdateAvailable && !verdict.package.url.isEmpty() &&
            !isHttpsAddress(verdict.package.url)) {
            __builtin_trap();
        }
    }
    return 0;
}
