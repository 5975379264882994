// The command line: the global parser that picks the start-up action, and one
// parser per action that validates the action's arguments and options.
// Every parse either returns with its results or ends the process: errors go
// to standard error with exit code 1, help and version to standard output
// with exit code 0.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class StreamingPreferences;

class GlobalCommandLineParser
{
public:
    enum Action { Normal = 0, Stream = 1, Quit = 2, Pair = 3, List = 4 };

    virtual ~GlobalCommandLineParser() = default;

    Action parse(const QStringList& arguments);
};

class QuitCommandLineParser
{
public:
    virtual ~QuitCommandLineParser() = default;

    void parse(const QStringList& arguments);
    QString getHost() const { return m_Host; }

private:
    QString m_Host;
};

class PairCommandLineParser
{
public:
    virtual ~PairCommandLineParser() = default;

    void parse(const QStringList& arguments);
    QString getHost() const { return m_Host; }
    // Empty when no PIN was given: the pairing then picks one.
    QString getPin() const { return m_Pin; }

private:
    QString m_Host;
    QString m_Pin;
};

class ListCommandLineParser
{
public:
    virtual ~ListCommandLineParser() = default;

    void parse(const QStringList& arguments);
    QString getHost() const { return m_Host; }
    bool isPrintCsv() const { return m_Csv; }
    bool isVerbose() const { return m_Verbose; }

private:
    QString m_Host;
    bool m_Csv = false;
    bool m_Verbose = false;
};

class StreamCommandLineParser
{
public:
    StreamCommandLineParser();
    virtual ~StreamCommandLineParser() = default;

    // Writes every given stream option into `preferences`, in memory only:
    // a command line never changes the saved settings.
    void parse(const QStringList& arguments, StreamingPreferences* preferences);
    QString getHost() const { return m_Host; }
    QString getAppName() const { return m_AppName; }

private:
    QString m_Host;
    QString m_AppName;
    QMap<QString, int> m_WindowModeMap;
    QMap<QString, int> m_AudioConfigMap;
    QMap<QString, int> m_VideoCodecMap;
    QMap<QString, int> m_VideoDecoderMap;
    QMap<QString, int> m_CaptureSysKeysMap;
};
