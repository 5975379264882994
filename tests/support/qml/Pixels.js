.pragma library

// Pixel checks on images grabbed with TestCase.grabImage. Colours are Qt
// colours (components from 0 to 1); a tolerance is the largest difference
// allowed in any of red, green and blue.

// The opaque colour that `colour` (with its alpha) gives painted over the
// opaque `ground`, as the scene graph blends it.
function over(colour, ground) {
    const a = colour.a
    return { r: colour.r * a + ground.r * (1 - a), g: colour.g * a + ground.g * (1 - a),
             b: colour.b * a + ground.b * (1 - a) }
}

function distance(a, b) {
    return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
}

function text(colour) {
    const hex = v => ("0" + Math.round(v * 255).toString(16)).slice(-2)
    return "#" + hex(colour.r) + hex(colour.g) + hex(colour.b)
}

// Fails the test unless the pixel at (x, y) is `expected` within
// `tolerance` (2/255 by default: the rounding of a blend).
function expectAt(testCase, image, x, y, expected, what, tolerance) {
    const got = image.pixel(Math.floor(x), Math.floor(y))
    const allowed = tolerance === undefined ? 2 / 255 : tolerance
    testCase.verify(distance(got, expected) <= allowed,
                    what + " at (" + Math.floor(x) + ", " + Math.floor(y) + "): " + text(got) + ", expected "
                    + text(expected))
}

// The smallest rectangle holding every pixel of the row band [top, bottom)
// that differs from `ground` by more than `tolerance`; null when none does.
function inkBounds(image, ground, top, bottom, tolerance) {
    let left = -1, right = -1, first = -1, last = -1
    for (let y = top; y < bottom; y++) {
        for (let x = 0; x < image.width; x++) {
            if (distance(image.pixel(x, y), ground) > tolerance) {
                left = left < 0 ? x : Math.min(left, x)
                right = Math.max(right, x)
                first = first < 0 ? y : first
                last = y
            }
        }
    }
    return left < 0 ? null : { x: left, y: first, width: right - left + 1, height: last - first + 1 }
}
