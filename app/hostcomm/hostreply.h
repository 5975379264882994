// One HTTP/1.1 exchange with a host on a connection of its own, read under
// fixed bounds: the status line and header block are taken whole and checked
// against the bounds before any of them is parsed, so that a host answering
// with an endless or huge header block costs a few kilobytes and no CPU
// time. It behaves as a reply of QNetworkAccessManager would for the
// requests the host client makes (status attribute, error codes and texts,
// TLS errors offered to the caller, abort), with no proxy, no redirects
// followed and no connection kept.
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>

class QSslSocket;

class HostReply : public QNetworkReply
{
    Q_OBJECT

public:
    // A header block with more lines, or more bytes, ends the exchange with
    // QNetworkReply::ProtocolFailure before anything of it is parsed.
    static constexpr int kMaxHeaderFields = 100;
    static constexpr qsizetype kMaxHeaderBytes = 64 * 1024;

    // Starts the exchange; body is sent for a POST only.
    HostReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
              const QByteArray& body, QObject* parent = nullptr);
    ~HostReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }
    void ignoreSslErrorsImplementation(const QList<QSslError>& errors) override;
    void sslConfigurationImplementation(QSslConfiguration& configuration) const override;

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    void sendRequest();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    // Each returns false when it needs more bytes or the exchange has ended.
    bool takeHead();
    bool takeBody();
    bool takeChunkSize();
    bool takeChunkData();
    bool takeLine(QByteArray& line, qsizetype maxLength);
    void announceContent();
    void fail(NetworkError error, const QString& text);
    void succeed();
    void closeConnection();
    void finish();

    QSslSocket* m_Socket;
    QSslConfiguration m_EndConfiguration;
    QByteArray m_RequestBytes;
    QByteArray m_Incoming;  // received; its first m_Taken bytes are taken
    qsizetype m_Taken = 0;
    bool m_ContentAdded = false;  // since readyRead was last emitted
    QByteArray m_Content;         // taken; the caller has read its first m_ContentRead bytes
    qsizetype m_ContentRead = 0;
    Stage m_Stage = Stage::Head;
    qsizetype m_HeadScanned = 0;
    int m_HeadLines = 0;
    int m_TrailerLines = 0;
    int m_Status = 0;
    QByteArray m_Reason;
    qint64 m_Remaining = -1;  // body or chunk bytes still due; -1: until the peer closes
};
