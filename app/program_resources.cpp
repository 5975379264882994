// Holds the program's Qt resources (QML, fonts, images, data); the
// resources themselves are added by the build.
