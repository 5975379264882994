.pragma library

// The decoder probe held at its gate while a stream page starts its session
// (runs with CORVANTIS_TEST_HELD_DECODER_PROBE=1; the probe runs once per
// process). `support` is QmlTestSupport, `properties` SystemProperties.

// The hold ends by itself after this long, so that a page that never waits
// still ends; a page that does not wait reaches its session far sooner.
const holdLimitMs = 4000

// Starts the probe and holds it; fails the test unless it is held and running.
function hold(testCase, support, properties) {
    support.holdDecoderProbe(holdLimitMs)
    properties.startAsyncLoad()
    testCase.tryVerify(() => support.decoderProbeWaiting(), 10000, "probe held at its gate")
    testCase.verify(support.asyncLoadRunning(properties), "probe running before the stream page")
}

// Watches the session's initialize: the record's probeRunning tells whether
// the probe still ran then (null before the call). The gate opens at the call.
function watchInitialize(session, support, properties) {
    const record = { probeRunning: null }
    session.initializing.connect(() => {
        record.probeRunning = support.asyncLoadRunning(properties)
        support.releaseDecoderProbe()
    })
    return record
}
