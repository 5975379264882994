// Zip archives as a release would carry them, written by Python's zipfile.
#pragma once

#include "testfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes dir/package.zip by running the Python statements (indented by four
// blanks) with "z" open for writing on it; gives its path.
inline QString writeZipArchive(const QTemporaryDir& dir, const QString& statements)
{
    const QString path = dir.filePath(QStringLiteral("package.zip"));
    const QString program = QStringLiteral("import sys, zipfile, stat\n"
                                           "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n") +
                            statements;
    const ToolResult result = runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), program, path});
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
    return path;
}
