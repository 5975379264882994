// The decisions the portable update installer takes before it touches the
// installation: which package addresses and digests it accepts, how much
// free space a download needs, and which top-level names of the installation
// folder an update must never replace.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

enum class UpdateUrlVerdict {
    Accepted,
    Invalid,     // not an https URL with a host, or carrying user information
    NotAPackage  // the path does not name a .zip archive
};

// Read strictly (never as a user-typed address): an https URL with a host
// and without user information.
bool isHttpsAddress(const QString& text);

// Reads the text strictly (never as a user-typed address): only an https URL
// with a host and without user information is a valid update source.
UpdateUrlVerdict judgeUpdateUrl(const QString& text, QUrl* url = nullptr);

// The expected SHA-256 as 64 lower-case hexadecimal characters, from a digest
// written with or without a "sha256:" prefix; empty when the digest is
// missing or malformed. An update without a digest is refused.
QByteArray normalisedSha256(const QString& digest);

// Bytes that must be free before a download of contentLength bytes goes on:
// room for the archive, its unpacked copy and the backup, plus a margin.
qint64 requiredFreeBytes(qint64 contentLength);

// Bytes that must be free before the program hands a downloaded archive to
// the update script and quits: what its entries declare unpacked, plus the
// margin the script asks for itself.
qint64 requiredUnpackFreeBytes(quint64 uncompressedBytes);

// The largest package the installer downloads: a zip archive without zip64
// records, the only kind the archive check accepts, ends within 4 GiB.
constexpr qint64 kMaxUpdatePackageBytes = 0xffffffffLL;

// True for a top-level entry of the installation folder that an update keeps
// in place and must not bring in: the portable settings folder, the logs and
// the update workspaces.
bool isProtectedInstallationEntry(const QString& name);
