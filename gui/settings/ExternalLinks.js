.pragma library

// What the about and ecosystem pages share about outside addresses: which
// of two addresses fits the user, and opening one in the browser.

// Four no-break spaces before an introductory paragraph, kept out of its
// translated text.
var paragraphIndent = "\u00a0\u00a0\u00a0\u00a0"

// How long the "no browser" tip stays up: the pages' ToolTip.timeout.
var noBrowserTipTimeout = 3500

// "zh_CN", "zh-CN" and any "zh-Hans..." name, in any case.
function isSimplifiedChineseLocaleName(name) {
    const normalized = String(name).replace("-", "_").toLowerCase()
    return normalized === "zh_cn" || normalized.startsWith("zh_hans")
}

// The system locale, as the interface runs under it.
function isSimplifiedChineseLocale() {
    return isSimplifiedChineseLocaleName(Qt.locale().name)
}

// Mainland addresses for a simplified Chinese interface: chosen outright,
// or followed from the system locale. Reads the preference, so a binding
// on it follows a change of language at once.
function useMainlandLinks(preferences) {
    const language = preferences.language
    return language === preferences.LANG_ZH_CN
        || (language === preferences.LANG_AUTO && isSimplifiedChineseLocale())
}

function noBrowserMessage() {
    return qsTranslate("AboutSettingsPage", "No external browser is available.")
}

// Opens url in the default browser; where none opens it, showTip(text)
// puts the page's tool tip up.
function openExternal(url, showTip) {
    if (!Qt.openUrlExternally(url))
        showTip(noBrowserMessage())
}
