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
// Download page of the latest release of usbipd-win, the USB sharing tool
// that USB device forwarding needs on Windows.
var usbipdReleases = "https://github.com/dorssel/usbipd-win/releases/latest"
// The maker's web site: one address for mainland China, one for elsewhere.
var harrowfenSite = "https://harrowfen.com/"
var harrowfenSiteMainland = "https://harrowfen.cn/"
var harrowfenVideoChannel = "https://www.youtube.com/@harrowfen"
var issueTracker = "https://github.com/corvantis-stream/corvantis/issues/new"
// The host-side server's licence and the list of what it is built from.
var serverLicense = "https://github.com/harrowfen/tolvane-duduveri/blob/main/LICENSE"
var serverThirdPartyNotice = "https://github.com/harrowfen/tolvane-duduveri/blob/main/NOTICE"
var usbipkitProject = "https://github.com/usbipkit/usbipkit"
// The host-side server and the client applications of the ecosystem page;
// a project's latest release is its address followed by "/releases/latest".
var duduveriProject = "https://github.com/harrowfen/tolvane-duduveri"
var pcClientProject = "https://github.com/corvantis-stream/corvantis"
var androidClientProject = "https://github.com/harrowfen/corvantis-rq-android"
var harmonyClientProject = "https://github.com/harrowfen/corvantis-rq-harmony"
var harmonyClientStore = "https://appgallery.huawei.com/app/C110384217"
// The iOS client: the mainland-China storefront, and the international
// edition in the United States storefront.
var quillmereStoreMainland = "https://apps.apple.com/cn/app/quillmere/id6474382190"
var quillmereStoreInternational = "https://apps.apple.com/us/app/quillmere-global/id6479215503"
var macosClientProject = "https://github.com/harrowfen/corvantis-macos-enhanced"
// Friendly community projects.
var tamselProject = "https://github.com/tamsel-dev/corvantis-android-tamsel"
var ohosProject = "https://github.com/corvantis-ohos/corvantis-ohos"
var pellmountGuide = "https://docs.qq.com/doc/DUGVsbG1vdW50"
