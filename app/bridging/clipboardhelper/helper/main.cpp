// corvantis-clipboard-helper: the clipboard helper program the client starts
// for a stream and speaks to over its standard input and output. It ends
// when its input ends (after the client's "stop", or when the client is gone).
#include "bridging/clipboardhelper/helper/clipboardsync.h"

#include <QGuiApplication>
#include <QMetaObject>

#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("corvantis-clipboard-helper"));
    ClipboardSync sync(QGuiApplication::clipboard());

    // A blocking reader: a pipe gives no notifier on every platform. getc
    // hands over each byte as it comes, where fread would wait for a full
    // buffer.
    std::thread reader([&app, &sync] {
        QByteArray buffer;
        QByteArray line;
        for (int c = std::getc(stdin); c != EOF; c = std::getc(stdin)) {
            buffer.append(char(c));
            if (c != '\n' && buffer.size() <= ClipboardHelperProtocol::kMaxLineBytes) {
                continue;
            }
            if (ClipboardHelperProtocol::takeLine(buffer, line) ==
                ClipboardHelperProtocol::LineResult::Line) {
                QMetaObject::invokeMethod(&sync, [&sync, line] { sync.handleLine(line); });
            }
            else {
                // Too long: what came of it so far is dropped and reported.
                buffer.clear();
                QMetaObject::invokeMethod(&sync, [&sync] { sync.reportOversizedLine(); });
            }
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });

    const int result = app.exec();
    reader.join();
    return result;
}
