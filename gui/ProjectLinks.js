.pragma library

// Outside pages the interface opens in the browser.
var chatGroup = "https://corvantis-stream.com/community/join"
var setupGuide = "https://corvantis-stream.com/docs/setup-guide"
// Behind the Help button of message boxes that name no page of their own.
var troubleshooting = "https://corvantis-stream.com/docs/troubleshooting"
