// Pieces of the log line format, apart from the sink so they can be checked
// on their own.
#pragma once

#include <QString>
#include <QtGlobal>

// The time field of a line: HH:mm:ss of the elapsed time, empty past a day.
QString formatLogTime(qint64 elapsedMilliseconds);

const char* sdlPriorityName(int priority);
const char* qtMessageTypeName(QtMsgType type);
