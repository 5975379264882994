// Arbitrary bytes as the floating menu button's placement file: reading it
// when the button is made must never crash, a position read from it lies
// within the unit square, and the button it places stays inside the area it
// is shown in.
#include "overlay/overlaymenubutton.h"

#include "../support/storedsettingsfuzz.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

using storedsettingsfuzz::check;
using storedsettingsfuzz::writeStoredFile;

QTemporaryDir* g_Folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    g_Folder = new QTemporaryDir;
    qputenv("CORVANTIS_OVERLAY_BUTTON_PLACEMENT_DIR", g_Folder->path().toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeStoredFile(g_Folder->filePath(QStringLiteral("overlay-button-placement.ini")),
                    QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    try {
        OverlayMenuButton button;
        if (button.hasSavedPosition()) {
            const QPointF saved = button.savedPosition();
            check(saved.x() >= 0.0 && saved.x() <= 1.0 && saved.y() >= 0.0 && saved.y() <= 1.0);
        }
        const QSize size(OverlayMenuButton::kSize, OverlayMenuButton::kSize);
        for (const QRect area : {QRect(0, 0, 1920, 1080), QRect(-500, 200, 300, 90), QRect(10, 10, 20, 20)}) {
            const QPoint at = OverlayMenuButton::normalizedToPoint(
                button.hasSavedPosition() ? button.savedPosition() : QPointF(1.0, 0.0), area, size);
            const QRect placed(OverlayMenuButton::clampToArea(at, area, size), size);
            // Inside the area whenever the button fits in it.
            if (area.width() >= size.width() && area.height() >= size.height()) {
                check(area.contains(placed));
            }
        }
    }
    catch (const std::bad_alloc&) {
        return 0; // Qt reports a refused allocation this way
    }
    return 0;
}
