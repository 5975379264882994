/*
 * Adds the program's option kinds on top of QCommandLineParser, plus typed getters that check the
 * parsed values. Every failed check, and every help or version request, ends in endParse, which
 * prints the text and exits unless a replacement end function was set. Choice options keep their
 * allowed values in m_Choices for getChoiceOptionValue. The getters and the two handle functions
 * read the result of Qt's parse, so they only give meaningful answers after it has run.
 */
#include "cli/extendedcommandlineparser.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

// Shared by every parser in the process and set through setEndFunction.
ExtendedCommandLineParser::EndFunction g_endFunction = nullptr;

// The end function runs first; if it returns, the default printing and exit still follow, so the
// no-return promise holds.
[[noreturn]] void endParse(int exitCode, QString text)
{
    if (g_endFunction != nullptr) {
        g_endFunction(exitCode, text);
    }
    if (!text.endsWith(QLatin1Char('\n'))) {
        text.append(QLatin1Char('\n'));
    }
    FILE* stream = exitCode == 0 ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    std::exit(exitCode);
}

}  // namespace

ExtendedCommandLineParser::ExtendedCommandLineParser(const QString& description)
{
    // With this mode "-fps" reads the same as "--fps" rather than as the letters f, p and s.
    setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addHelpOption();
    addVersionOption();
    setApplicationDescription(description);
}

void ExtendedCommandLineParser::addFlagOption(const QString& name, const QString& phrase)
{
    addOption(QCommandLineOption(name, QStringLiteral("Use %1.").arg(phrase)));
}

void ExtendedCommandLineParser::addToggleOption(const QString& name, const QString& phrase)
{
    addOption(QCommandLineOption(name, QStringLiteral("Use %1.").arg(phrase)));
    // Both names are plain flags; getToggleOptionValue picks between them by their order on the
    // command line.
    addOption(QCommandLineOption(QStringLiteral("no-") + name,
                                 QStringLiteral("Do not use %1.").arg(phrase)));
}

void ExtendedCommandLineParser::addValueOption(const QString& name, const QString& phrase)
{
    addOption(QCommandLineOption(name, QStringLiteral("Specify %1 to use.").arg(phrase), name));
}

void ExtendedCommandLineParser::addChoiceOption(const QString& name, const QString& phrase,
                                                const QStringList& choices)
{
    addOption(QCommandLineOption(
        name, QStringLiteral("Select %1: %2.").arg(phrase, choices.join(QLatin1Char('/'))), name));
    m_Choices.insert(name, choices);
}

int ExtendedCommandLineParser::getIntOption(const QString& name) const
{
    // An option that was not given and has no default yields empty text, which fails the
    // conversion and ends in the error.
    const QString text = value(name);
    bool ok = false;
    int result = text.toInt(&ok, 10);
    if (!ok) {
        showError(QStringLiteral("Invalid %1 value: %2").arg(name, text));
    }
    return result;
}

bool ExtendedCommandLineParser::getToggleOptionValue(const QString& name, bool defaultValue) const
{
    const QRegularExpression pattern(
        QStringLiteral("^(%1|no-%1)$").arg(QRegularExpression::escape(name)));
    // optionNames() lists names in the order given, so "--no-vsync --vsync" leaves a list ending
    // in "vsync" and the result is true; the anchored pattern keeps out names that merely contain
    // `name`.
    const QStringList given = optionNames().filter(pattern);
    if (given.isEmpty()) {
        return defaultValue;
    }
    return given.last() == name;
}

QString ExtendedCommandLineParser::getChoiceOptionValue(const QString& name) const
{
    const QString text = value(name);
    // Example: with choices fullscreen/windowed, "Windowed" passes and is returned as "Windowed",
    // so a caller that compares it must also ignore case.
    if (!m_Choices.value(name).contains(text, Qt::CaseInsensitive)) {
        showError(QStringLiteral("Invalid %1 choice: %2").arg(name, text));
    }
    return text;
}

std::pair<int, int> ExtendedCommandLineParser::getResolutionOptionValue(const QString& name) const
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString text = value(name);
    const QRegularExpressionMatch match = pattern.match(text);
    bool widthOk = false;
    bool heightOk = false;
    int width = 0;
    int height = 0;
    // "1920x1080" and "1920X1080" both give {1920, 1080}; text that does not match leaves both
    // flags false and falls through to the error.
    if (match.hasMatch()) {
        width = match.captured(1).toInt(&widthOk, 10);
        height = match.captured(2).toInt(&heightOk, 10);
    }
    // Digits that overflow an int are as wrong as no digits.
    if (!widthOk || !heightOk) {
        showError(QStringLiteral("Invalid %1 format: %2").arg(name, text));
    }
    return {width, height};
}

void ExtendedCommandLineParser::handleHelpAndVersionOptions()
{
    // Qt adds "help-all" beside "help"; both print the help text.
    if (isSet(QStringLiteral("help")) || isSet(QStringLiteral("help-all"))) {
        // showMessage does not return, so when both help and version are given only the help text
        // is printed.
        showMessage(helpText());
    }
    if (isSet(QStringLiteral("version"))) {
        // Qt's own version output, ended the program's way.
        showMessage(QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion());
    }
}

void ExtendedCommandLineParser::handleUnknownOptions() const
{
    const QStringList unknown = unknownOptionNames();
    if (!unknown.isEmpty()) {
        // unknownOptionNames is filled by the parse, so nothing is reported before one has run.
        showError(QStringLiteral("Unknown options: %1").arg(unknown.join(QStringLiteral(", "))));
    }
}

void ExtendedCommandLineParser::showMessage(const QString& text) const
{
    endParse(0, text);
}

void ExtendedCommandLineParser::showError(const QString& text) const
{
    endParse(1, text + QStringLiteral("\n\n") + helpText());
}

void ExtendedCommandLineParser::setEndFunction(EndFunction function)
{
    g_endFunction = function;
}
