.pragma library

// Outside pages the interface opens in the browser.
var chatGroup = "https://corvantis-stream.com/community/join"
var setupGuide = "https://corvantis-stream.com/docs/setup-guide"
