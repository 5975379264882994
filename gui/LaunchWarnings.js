.pragma library

// Launch warnings as the stream page shows them. A library is loaded once
// per engine, so what it remembers lasts as long as this run of the program.

const shownTexts = {}

// The warnings of a launch that this run has not shown yet; from now on they
// count as shown. A warning that cannot change until the user changes
// something would otherwise come back on every launch.
function takeUnshown(warnings) {
    const unshown = []
    for (let i = 0; i < warnings.length; i++) {
        const text = String(warnings[i])
        if (shownTexts[text] === true)
            continue
        shownTexts[text] = true
        unshown.push(text)
    }
    return unshown
}

// How long a warning stays up to be read: a quarter of a second a word,
// never less than 1.5 s and never more than 3 s.
function readableMs(text) {
    const words = String(text).split(/\s+/).filter(word => word !== "").length
    return Math.max(1500, Math.min(3000, 250 * words))
}
