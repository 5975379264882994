.pragma library

// Outside pages the interface opens in the browser.
var chatGroup = "https://corvantis-stream.com/community/join"
var setupGuide = "https://corvantis-stream.com/docs/setup-guide"
// Behind the Help button of message boxes that name no page of their own.
var troubleshooting = "https://corvantis-stream.com/docs/troubleshooting"
// Help behind the start-up warnings.
var hardwareDecodingHelp = "https://corvantis-stream.com/docs/fixing-hardware-decoding"
var gamepadMappingHelp = "https://corvantis-stream.com/docs/gamepad-mapping"
// Opened from the warning about an emulated build.
var releaseDownloads = "https://corvantis-stream.com/download"
// The cloud-host offer of the add-host dialog (simplified Chinese interface).
var cloudHostingName = "Nimbus Play"
var cloudHosting = "https://nimbusplay.example.cn/"
