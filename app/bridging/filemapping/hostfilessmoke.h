// An opt-in self-test of the host's file-mapping service, started after a
// stream connects when CORVANTIS_FILE_MAPPING_SMOKE asks for it: a task on
// the global thread pool opens the session, lists one shared folder, reads a
// few bytes of one file and logs whether every answer looked right. It
// changes nothing in the session and writes nothing to the diagnostics log.
#pragma once

#include <QString>

struct HostEndpoint;

namespace FileMappingUx {

struct SmokeSettings
{
    bool enabled = false;  // CORVANTIS_FILE_MAPPING_SMOKE is a non-zero integer
    QString mappingId;
    QString path;
    int timeoutMs = 5000;   // 1000 to 60000
    quint64 offset = 0;     // 0 to 1 GiB
    quint32 length = 4096;  // 1 to 1 MiB
};

SmokeSettings smokeSettingsFromEnvironment();

// Starts the test when the environment asks for it; an empty endpoint (no
// host record) skips it with a warning.
void startFileMappingSmokeTest(const HostEndpoint& host);

// The test itself, on the calling thread: empty when it passed, else why not.
QString runFileMappingSmokeTest(const HostEndpoint& host, const SmokeSettings& settings);

}  // namespace FileMappingUx
