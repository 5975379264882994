import QtQuick
import QtTest
import QmlTestSupport 1.0

// The harness's refusing URL recorder, which the settings pages' "no
// browser" cases rely on: while refusing, opening an address fails and
// nothing is recorded; afterwards the recorder takes addresses again.
TestCase {
    name: "UrlRecorderRefusing"

    function cleanup() {
        QmlTestSupport.setUrlRecorderRefusing(false)
        QmlTestSupport.clearOpenedUrls()
    }

    function test_refusing_and_back() {
        QmlTestSupport.clearOpenedUrls()
        QmlTestSupport.setUrlRecorderRefusing(true)
        verify(!Qt.openUrlExternally("https://community.example/join"), "opening fails")
        compare(QmlTestSupport.openedUrls(), [])
        QmlTestSupport.setUrlRecorderRefusing(false)
        verify(Qt.openUrlExternally("https://community.example/join"))
        compare(QmlTestSupport.openedUrls(), ["https://community.example/join"])
    }
}
