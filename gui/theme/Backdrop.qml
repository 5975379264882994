import QtQuick
import QtQuick.Window

// A picture that covers its item, decoded at the size it is shown at rather
// than its own: a 4K wallpaper or box art decoded whole holds about 33 MB
// as an image and as much again as its texture, for as long as its page
// lives (the stream page's stays beneath the stream).
Image {
    readonly property real requestedDpr: Window.window !== null ? Screen.devicePixelRatio : 1

    fillMode: Image.PreserveAspectCrop
    asynchronous: true
    cache: true
    sourceSize.width: Math.max(1, Math.ceil(width * requestedDpr))
    sourceSize.height: Math.max(1, Math.ceil(height * requestedDpr))
}
