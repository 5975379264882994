// The exit codes of the command-line actions (list, pair, quit, stream): one
// table for every action, so that a script can tell the outcomes apart.
// docs/command-line.md lists them for users; keep the two in step.
#pragma once

namespace CliExitCode {

enum Code : int {
    Success = 0,
    // The host refused or failed a request (the app list, quitting the app).
    // The command-line parser also ends with 1 on a wrong command line.
    RequestFailed = 1,
    // The host has no app of the name given to the stream action.
    AppNotFound = 2,
    // The host did not pair: a wrong PIN, a refusal or a pairing in progress.
    PairingFailed = 3,
    // The pair action found the host paired already and sent nothing.
    AlreadyPaired = 4,
    // The stream did not start or ended with an error.
    StreamFailed = 5,
    // The client identity or the host list could not be saved, so the
    // client would lose a pairing: nothing was paired, or the pairing made
    // is not kept.
    NotSaved = 6,
    // The host was not found in time, or it is not paired.
    HostNotFound = 255,
};

// An action ended by a signal (Ctrl-C, SIGTERM): it did not finish.
constexpr int signalled(int signalNumber)
{
    return 128 + signalNumber;
}

}  // namespace CliExitCode
