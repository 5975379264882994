.pragma library

// Screenshots that are only for a person to look at run outside the tests:
// a TestCase of them is optional and runs only in the `shots` build target,
// which sets CORVANTIS_QML_SHOTS=1 (the pictures land in build/screenshots/).
// `support` is QmlTestSupport.
function wanted(support) {
    return support.environmentValue("CORVANTIS_QML_SHOTS") === "1"
}
