/*
 * Builds the latest-release address from a location, keeping apiRoot's scheme, host and port and
 * replacing any path.
 */
#include "updates/releaselocation.h"

ReleaseLocation ReleaseLocation::product()
{
    return {QStringLiteral("https://api.github.com"), QStringLiteral("corvantis-stream"),
            QStringLiteral("corvantis")};
}

QUrl ReleaseLocation::latestReleaseUrl() const
{
    QUrl url(apiRoot, QUrl::StrictMode);
    url.setPath(QStringLiteral("/repos/%1/%2/releases/latest").arg(owner, repository));
    return url;
}
