// The release document of the code-hosting service, judged against the
// build's own version: whether a newer release exists and which package of
// it fits this installation. The document is outside input; nothing here
// touches the network.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

class QJsonObject;

// Trimmed, one leading "v" or "V" dropped, cut at the first "+" or "-",
// then parsed strictly: empty unless the rest is only a dotted number.
QVersionNumber normaliseVersionText(const QString& text);

enum class InstallationKind { Portable, Installed };

// The package architecture of this build: "x64", "x86" or Qt's name.
QString packageArchitecture();

struct PackageChoice
{
    QString url;     // an https address, or empty
    QString digest;  // as the release lists it; empty for the release page
};

// The first asset whose name fits the installation kind and architecture
// and whose download address is https; else the release page when that is
// an https address; else nothing.
PackageChoice choosePackage(const QJsonObject& release, InstallationKind kind,
                            const QString& architecture);

struct ReleaseVerdict
{
    enum Outcome { Failed, NoUpdate, UpdateAvailable };
    Outcome outcome = Failed;
    QString tag;  // "tag_name" exactly as listed, for an available update
    PackageChoice package;
};

// Parses the body and compares its tag with the build's normalised version
// (buildVersion is its text, for the log), logging each step as the update
// check does.
ReleaseVerdict judgeRelease(const QByteArray& body, const QVersionNumber& current,
                            const QString& buildVersion, InstallationKind kind,
                            const QString& architecture);
