.pragma library

// A brightness in nits as the HDR card shows it: at most `decimals`
// decimals, without trailing zeros.
function format(value, decimals) {
    return String(Number(Number(value).toFixed(decimals)))
}
