import QtQuick
import QtTest
import "../../../gui/HostAvatar.js" as HostAvatar

// A host's disc colour, moon angle and initial from its name.
TestCase {
    name: "HostAvatar"

    function test_avatar_data() {
        return [
                    { "tag": "empty name", "name": "", "color": "#000000", "angle": 0, "initial": "?" },
                    { "tag": "abc", "name": "abc", "color": "#627801", "angle": 54, "initial": "A" },
                    // The hash passes below -2^31: wrapping it would give 17.
                    { "tag": "long name, unwrapped hash", "name": "Living-Room-PC", "color": "#019168", "angle": -59, "initial": "L" },
                    { "tag": "markup", "name": "<b>Den</b>", "initial": "<" }
                ]
    }

    function test_avatar(data) {
        if (data.color !== undefined) {
            compare(HostAvatar.colorOf(data.name), data.color)
            compare(HostAvatar.angleOf(data.name), data.angle)
        }
        compare(HostAvatar.initialOf(data.name), data.initial)
    }
}
