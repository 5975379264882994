// Which addresses of the picture service the client accepts. The API answers
// with a redirect to a picture on an image host; both come from outside, so
// every address is checked before a request goes to it.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

class PipwReviewIndex;

// Where the service lives and which pictures it may serve. The product's
// values are fixed; tests hand loopback values to the code that fetches.
struct PipwDeployment
{
    QString apiHost;
    QStringList trustedImageHosts;
    const PipwReviewIndex* index = nullptr;  // not owned; outlives every user
    // Root address of the photography service that the host page asks for a
    // random picture; it lives with the other service values so that one
    // seam points all of them at a test's own servers.
    QString photographyServiceUrl;

    // The program's own service addresses and its shipped review index.
    static PipwDeployment product();
};

// The host of the address, fully decoded, is the API host (any letter case).
bool isAllowedPipwApiHost(const QUrl& url, const PipwDeployment& deployment);

// The image address rules: https on port 443 to a trusted host, no user
// information or fragment, no encoded separators, a picture extension, and
// not a picture of the other kind.
bool validatePipwImageUrl(const QUrl& url, bool phone, const PipwDeployment& deployment);

// Whether the text holds an escaped slash, backslash, percent sign or dot
// (%2f, %5c, %25, %2e in either case). QUrl decodes an escaped dot itself,
// so the raw text of a redirect is tested too.
bool hasEncodedSeparator(const QString& text);

// `base` with its last path segment replaced by `fileName`, without query
// and fragment.
QUrl pipwSiblingUrl(const QUrl& base, const QString& fileName);

