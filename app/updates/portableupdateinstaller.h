// Updates a portable installation in place: downloads a release archive over
// HTTPS into a workspace inside the installation folder, verifies its digest
// and its entry names, and hands it to the update script, which swaps the
// installation's entries (with a journal and a roll-back) once the program
// has quit. Every refusal happens before the installation is touched.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

class PortableUpdateInstaller : public QObject
{
    Q_OBJECT

public:
    // A download that receives nothing for this long is given up.
    static constexpr int kDefaultInactivityTimeoutMs = 30000;
    // What the download may hold in memory before it reaches the file: the
    // network stops reading ahead of a busy program.
    static constexpr qint64 kReadBufferBytes = 1048576;

    struct Options
    {
        int inactivityTimeoutMs = kDefaultInactivityTimeoutMs;
        // The program the script waits for and starts again; empty means the
        // running program.
        QString executablePath;
    };

    explicit PortableUpdateInstaller(QObject* parent = nullptr);
    PortableUpdateInstaller(const Options& options, QObject* parent = nullptr);

    // A portable installation ("portable.dat" in the base folder) on a
    // machine with an interpreter for the update script.
    static bool isSupported();

    // An empty digest is refused: nothing is installed unverified.
    void installUpdate(const QString& url, const QString& digest);

signals:
    void onPortableUpdateStatusChanged(QString message);
    void onPortableUpdateFailed(QString message);

private slots:
    void handlePortableUpdateMetaDataChanged();
    void handlePortableUpdateDownloadReadyRead();
    void handlePortableUpdateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void handlePortableUpdateDownloadFinished();

private:
    void fail(const QString& message);
    void cleanUp();
    // Emits the progress text unless it repeats the last one.
    void reportProgress(qint64 bytesReceived, qint64 bytesTotal);
    // Empty when the archive is whole and fit to unpack, else the failure text.
    QString verifyPackage();
    // Empty when the installation's volume has `required` bytes free, else
    // the failure text.
    QString freeSpaceProblem(qint64 required) const;
    static QString notEnoughSpace(qint64 required);
    bool writeUpdateScript(const QString& scriptPath);
    bool launchUpdateScript(const QString& scriptPath);

    Options m_Options;
    QNetworkAccessManager* m_NetworkManager = nullptr;
    QNetworkReply* m_Reply = nullptr;
    QFile* m_PackageFile = nullptr;
    QString m_WorkspaceDir;
    QString m_ErrorMessage;
    QByteArray m_ExpectedSha256;
    bool m_SpaceCheckDone = false;
    // Free bytes when a download of unknown length began; -1 when its length
    // is known (checked once) or the volume could not tell.
    qint64 m_FreeBytesAtStart = -1;
    QString m_LastProgress;  // the last progress text of the current download
};
