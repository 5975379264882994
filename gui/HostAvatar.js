.pragma library

// The host tile's disc colour, moon angle and initial letter, all derived
// from the host name so that a host keeps its look on every machine.

// h <- 31 * h + c, where only the shift wraps to 32 bits: h itself keeps its
// full value, and the angle depends on all of it.
function nameHash(name) {
    let h = 0
    for (let i = 0; i < name.length; ++i)
        h = name.charCodeAt(i) + (((h | 0) << 5) - h)
    return h
}

function hex2(value) {
    return ("0" + value.toString(16)).slice(-2)
}

// Least significant byte first: red, green, blue.
function colorOf(name) {
    const v = nameHash(name) | 0
    return "#" + hex2(v & 0xff) + hex2((v >> 8) & 0xff) + hex2((v >> 16) & 0xff)
}

// Truncated remainder: the sign of the hash, -179 to 179 degrees.
function angleOf(name) {
    return nameHash(name) % 180
}

function initialOf(name) {
    return name.length === 0 ? "?" : name.charAt(0).toUpperCase()
}
