// The two halves of executableDirectory(), apart so that the fallback rules
// can be exercised without a broken /proc.
#pragma once

#include <QString>

// Full path of the running executable as the system reports it; empty when
// the system cannot tell.
QString runningExecutablePath();

// The program folder from the system's answer, or from the first
// command-line argument when that answer is empty.
QString executableDirectoryFrom(const QString& systemPath, const char* argv0);
