// X windows of the test's display as a person meets them, through the X
// tools (xwininfo, xdotool, ffmpeg's x11grab): for windows of a loop that
// holds the main thread, or of another process. Every call runs a tool to
// its end; none waits for a window to appear.
#pragma once

#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace XWindows {

// The first top-level X window whose whole title matches the pattern (a
// regular expression), when it is viewable; empty otherwise. By title:
// xdotool's name search misses SDL's titles.
inline QString viewableWindow(const QString& titlePattern)
{
    const QString tree = QString::fromUtf8(
        runTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).output);
    const QRegularExpression pattern(QStringLiteral("(0x[0-9a-f]+) \"") + titlePattern + '"');
    const QString id = pattern.match(tree).captured(1);
    if (id.isEmpty()) {
        return {};
    }
    const QString info = QString::fromUtf8(runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).output);
    return info.contains(QStringLiteral("IsViewable")) ? id : QString();
}

inline QString viewableWindowTitled(const QString& title)
{
    return viewableWindow(QRegularExpression::escape(title));
}

// Whether the window with this id (as xwininfo writes ids) is viewable. A
// window of this process is best found by its id: the overlay windows carry
// the program's name as their title too.
inline bool isViewable(const QString& windowId)
{
    const QString info =
        QString::fromUtf8(runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}).output);
    return info.contains(QStringLiteral("IsViewable"));
}

// The X window that has the keyboard focus, written as xwininfo writes ids.
inline QString focusedWindow()
{
    bool ok = false;
    const qulonglong id =
        runTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).output.trimmed().toULongLong(&ok);
    return ok ? QStringLiteral("0x") + QString::number(id, 16) : QString();
}

// One attempt to give the window the keyboard focus; true when it has it.
// A window that SDL is replacing at that moment does not get it.
inline bool focus(const QString& windowId)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), windowId});
    return focusedWindow() == windowId;
}

// Saves the window's area of the screen as a PNG file (xwininfo's absolute
// place: under a window manager xdotool's is off by the frame).
inline void grab(const QString& windowId, const QString& path)
{
    const QString info =
        QString::fromUtf8(runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId}).output);
    const auto field = [&info](const char* name) {
        const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1);
    };
    const QString x = field("Absolute upper-left X");
    const QString y = field("Absolute upper-left Y");
    const QString width = field("Width");
    const QString height = field("Height");
    if (x.isEmpty() || width.isEmpty()) {
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    runTool(QStringLiteral("ffmpeg"),
            {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
             QStringLiteral("-f"), QStringLiteral("x11grab"), QStringLiteral("-video_size"), width + 'x' + height,
             QStringLiteral("-i"), qEnvironmentVariable("DISPLAY") + '+' + x + ',' + y, QStringLiteral("-frames:v"),
             QStringLiteral("1"), path});
}

} // namespace XWindows
