import QtQuick

// Stands in for a streaming session in page tests: the session's seven
// signals, which the test emits, and initialize()/start(), which record
// their calls (and how long after initialize() start() came) and answer as
// the test set them up.
QtObject {
    signal stageStarting(string stage)
    signal stageFailed(string stage, int errorCode, string failingPorts)
    signal connectionStarted
    signal displayLaunchError(string text)
    signal quitStarting
    signal sessionFinished(int portTestResult)
    signal readyForDeletion

    property var launchWarnings: []
    // What initialize() answers, and the launch error it reports first.
    property bool initializeResult: true
    property string launchErrorOnInitialize: ""
    // Emitted inside initialize(), so a test can look at the page at that
    // moment.
    signal initializing

    // "initialize" and "start", in the order of the calls.
    property var calls: []
    property var initializedWith: null
    // Whether readyForDeletion has been sent.
    property bool released: false

    onReadyForDeletion: released = true

    function initialize(window) {
        initializedAt = Date.now()
        calls = calls.concat(["initialize"])
        initializedWith = window
        initializing()
        if (launchErrorOnInitialize !== "")
            displayLaunchError(launchErrorOnInitialize)
        return initializeResult
    }

    property real initializedAt: 0
    // Milliseconds from initialize() to start(); -1 before start().
    property real startedAfterMs: -1

    function start() {
        startedAfterMs = Date.now() - initializedAt
        calls = calls.concat(["start"])
    }
}
