// Where the program's releases are published: the code-hosting service's
// REST API and the repository. The product's values live in
// releaselocation.cpp only; tests hand loopback values to the checker.
#pragma once

#include <QString>
#include <QUrl>

struct ReleaseLocation
{
    QString apiRoot;  // scheme, host and port of the REST API
    QString owner;
    QString repository;

    static ReleaseLocation product();

    // The latest-release resource: "/repos/<owner>/<repository>/releases/latest".
    QUrl latestReleaseUrl() const;
};
