// Arbitrary text as the Location of a redirect from the picture service,
// resolved against an image address as the downloader does: the address
// rules and the substitute address must never crash, and an accepted
// address always stays on the trusted host, on https and port 443, with a
// picture name of the fetch's kind.
#include "backgrounds/pipwaddress.h"
#include "paths/localtraffic.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void checkAccepted(const QUrl& url, bool phone, const PipwDeployment& deployment)
{
    if (!validatePipwImageUrl(url, phone, deployment)) {
        return;
    }
    check(url.scheme() == QLatin1String("https") && url.port(443) == 443);
    check(url.host(QUrl::FullyDecoded).compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0);
    check(!url.fileName(QUrl::FullyDecoded)
               .startsWith(phone ? QLatin1String("image-pc-") : QLatin1String("image-phone-")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const PipwDeployment deployment{QStringLiteral("127.0.0.1"), {QStringLiteral("localhost")}, nullptr};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl base(QStringLiteral("https://localhost/images/image-pc-001.webp"));
    const QUrl target = base.resolved(QUrl(text));
    for (const bool phone : {false, true}) {
        checkAccepted(target, phone, deployment);
        // The substitute's name comes from the index; here from the text.
        checkAccepted(pipwSiblingUrl(target, text), phone, deployment);
    }
    (void)hasEncodedSeparator(text);
    (void)isAddressOnThisMachine(target);
    return 0;
}
