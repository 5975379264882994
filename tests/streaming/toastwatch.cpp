#include "toastwatch.h"

#include "streamloopdriver.h"

#include <QHash>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The band of the stream where the toast stands: its tallest panel ends
// OverlayToast::kBottomMargin above the stream's bottom, its shadow below.
constexpr int kBandHeight = 60 + 140 + 6;
constexpr std::chrono::milliseconds kLookInterval{5};

} // namespace

ToastWatch::ToastWatch(const QRect& area) : m_Area(area)
{
    m_Thread = std::thread([this] { run(); });
    // The first look tells whether the screen can be read at all.
    const auto deadline = Clock::now() + streamloop::kDriverWait;
    while (!m_Stop && !m_Watching && Clock::now() < deadline) {
        std::this_thread::sleep_for(kLookInterval);
    }
}

ToastWatch::~ToastWatch()
{
    m_Stop = true;
    m_Thread.join();
}

std::vector<ToastWatch::Look> ToastWatch::looks() const
{
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Looks;
}

void ToastWatch::run()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        m_Stop = true;
        return;
    }
    const int bandTop = streamloop::kStreamHeight - kBandHeight;
    // The row pictureShowsToast reads, in the band.
    const int row = streamloop::kStreamHeight - 60 - 10 - bandTop;
    size_t lastPrint = 0;
    while (!m_Stop) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), m_Area.x(), m_Area.y() + bandTop,
                                  streamloop::kStreamWidth, kBandHeight, AllPlanes, ZPixmap);
        if (image == nullptr) {
            break;
        }
        Look look;
        look.at = Clock::now();
        const QImage band = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height,
                                   image->bytes_per_line, QImage::Format_RGB32)
                                .copy();
        XDestroyImage(image);
        look.left = streamloop::toastLeftEdge(band, row);
        if (look.left >= 0) {
            // The panel is centred: its right edge mirrors the left one.
            const QImage panel = band.copy(look.left, 0, streamloop::kStreamWidth - 2 * look.left, kBandHeight);
            look.print = qHashBits(panel.constBits(), size_t(panel.sizeInBytes()));
            if (look.print != lastPrint) {
                look.panel = panel;
            }
        }
        lastPrint = look.print;
        {
            std::lock_guard<std::mutex> guard(m_Lock);
            m_Looks.push_back(look);
        }
        m_Watching = true;
        std::this_thread::sleep_for(kLookInterval);
    }
    XCloseDisplay(display);
}
