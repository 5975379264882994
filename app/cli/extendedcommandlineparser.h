// Qt's command-line parser with the program's option kinds (flag, on/off
// toggle, value, choice), typed getters that validate, and the program's way
// of printing a message or an error and ending the process.
#pragma once

#include <QCommandLineParser>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

class ExtendedCommandLineParser : public QCommandLineParser
{
public:
    // Single-dash words read as long options, help and version options, and
    // the application description.
    explicit ExtendedCommandLineParser(const QString& description);

    void addFlagOption(const QString& name, const QString& phrase);
    // Adds `name` and "no-" + `name`.
    void addToggleOption(const QString& name, const QString& phrase);
    void addValueOption(const QString& name, const QString& phrase);
    void addChoiceOption(const QString& name, const QString& phrase, const QStringList& choices);

    // Each getter ends the process through showError() on an invalid value.
    int getIntOption(const QString& name) const;
    // The last of `name` / "no-" + `name` on the command line decides.
    bool getToggleOptionValue(const QString& name, bool defaultValue) const;
    // The value as typed, once it matches a choice ignoring case.
    QString getChoiceOptionValue(const QString& name) const;
    // "<width>x<height>", the x in either case.
    std::pair<int, int> getResolutionOptionValue(const QString& name) const;

    // Help (exit 0) or version (exit 0) when asked for.
    void handleHelpAndVersionOptions();
    // "Unknown options: ..." when the parse met undeclared options.
    void handleUnknownOptions() const;

    // Prints to standard output and exits with 0.
    [[noreturn]] void showMessage(const QString& text) const;
    // Prints the text, a blank line and the help text to standard error and
    // exits with 1.
    [[noreturn]] void showError(const QString& text) const;

    // How a parse ends: by default the text is printed (standard output for
    // exit code 0, standard error otherwise) and the process exits. The fuzz
    // target replaces it with one that throws, to run many command lines in
    // one process.
    using EndFunction = void (*)(int exitCode, const QString& text);
    static void setEndFunction(EndFunction function);

private:
    QMap<QString, QStringList> m_Choices;
};
