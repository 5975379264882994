// A host's uuid comes from the network; where it becomes a folder name it
// must not be able to name any other folder.
#pragma once

#include <QString>

// True for a non-empty text of hex digits and dashes only.
bool isWellFormedHostUuid(const QString& uuid);

// The host's folder below the box-art cache folder, or an empty text (with a
// log line) when the uuid is not well formed.
QString boxArtFolderForHost(const QString& uuid);
