.pragma library

// Reads the text of a number spin box. `unit` is how many stored units one
// shown unit holds (1000 for a kbps value shown in Mbps). Text that is empty,
// not a number in `locale`, or outside `from`..`to` (stored units) gives
// `current` back: the spin box would otherwise clamp it into its range and
// commit it, so an emptied field would store its minimum.
function valueOrCurrent(text, locale, unit, from, to, current) {
    if (text.trim() === "")
        return current
    let shown = NaN
    try {
        shown = Number.fromLocaleString(locale, text)
    } catch (error) {
        return current
    }
    if (!isFinite(shown) || shown < from / unit || shown > to / unit)
        return current
    return Math.round(shown * unit)
}

// The name of a control's own locale, for a validator that reads as it does.
function localeName(control) {
    return control.locale.name
}
