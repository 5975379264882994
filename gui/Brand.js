.pragma library

// The product's short name becomes its display name in a translated text,
// except where it begins the name of the separate host-side tool. Callers
// apply this before arg() so host, version and device names stay untouched.
function text(translated) {
    return String(translated).replace(/Corvantis(?! Internet Hosting Tool)/g, "Corvantis Rq")
}
