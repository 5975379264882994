/*
 * Finds the helper program: the environment variable first, then fixed folders relative to
 * programDir, returning the first regular file found.
 */
#include "streaming/features/clipboard/clipboardhelperpath.h"

#include <QDir>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
const QString kHelperFileName = QStringLiteral("corvantis-clipboard-helper.exe");
#else
const QString kHelperFileName = QStringLiteral("corvantis-clipboard-helper");
#endif

}  // namespace

QString findClipboardHelper(const QString& programDir)
{
    // A named path that is missing or is a folder is ignored, and the search goes on.
    const QString named = QString::fromLocal8Bit(qgetenv("CORVANTIS_CLIPBOARD_HELPER"));
    if (!named.isEmpty() && QFileInfo(named).isFile()) {
        return named;
    }

    // Beside the program when installed; the build folders of a developer tree.
    static const char* const kFolders[] = {
        "",
        "../clipboard-helper/release/",
        "../clipboard-helper/debug/",
        "../clipboard-helper/",
        "../../clipboard-helper/release/",
        "../../clipboard-helper/debug/",
        "../../clipboard-helper/",
    };
    for (const char* folder : kFolders) {
        // cleanPath folds the ../ parts: for example, /opt/app/bin with ../clipboard-helper/ gives
        // /opt/app/clipboard-helper/ followed by the helper's name.
        const QString candidate = QDir::cleanPath(programDir + QLatin1Char('/') +
                                                  QLatin1String(folder) + kHelperFileName);
        if (QFileInfo(candidate).isFile()) {
            return candidate;
        }
    }
    return QString();
}
