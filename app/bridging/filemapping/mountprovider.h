// What turns the host's remote file tree into something the desktop can
// show: the mount records, the provider interface every mount facility
// implements, and the placeholder provider that only says it is not there.
#pragma once

#include "bridging/filemapping/filemappingtypes.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace FileMapping {

// The numbers are fixed: diagnostics lines carry them.
enum class MountPhase : int {
    NotMounted = 0,
    Mounting = 1,
    Ready = 2,
    Unavailable = 3,
    Failed = 4,
};

enum MountProviderKind {
    BuiltInBrowser = 0,
    WindowsExplorerMirror = 3,
};

struct MountStatus
{
    MountPhase state = MountPhase::NotMounted;
    QString displayPath;  // the local folder the user is shown
    QString message;
};

struct MountRequest
{
    QString hostId;  // the host record's uuid
    QString hostName;
    QString sessionId;  // the streaming session's host-files session id
    std::shared_ptr<RemoteVfs> remoteVfs;
};

struct MountResult
{
    Error error;
    QString mountId;
    MountPhase state = MountPhase::NotMounted;
    QString displayPath;
    QString message;
    QString provider;  // filled by the coordinator
    QStringList diagnostics;
};

// Error and state Unavailable, the message the text.
MountResult mountFailure(const QString& text);

class MountProvider
{
public:
    virtual ~MountProvider() = default;
    virtual int kind() const = 0;
    virtual QString name() const = 0;
    virtual MountStatus status(const QString& mountId) = 0;
    virtual MountResult mount(const MountRequest& request) = 0;
    virtual Error reveal(const QString& mountId) = 0;
    virtual void unmount(const QString& mountId) = 0;
};

// Answers every call with its reason: Unsupported, state Unavailable.
class UnavailableMountProvider : public MountProvider
{
public:
    UnavailableMountProvider(int kind, const QString& name, const QString& reason);

    int kind() const override { return m_Kind; }
    QString name() const override { return m_Name; }
    MountStatus status(const QString& mountId) override;
    MountResult mount(const MountRequest& request) override;
    Error reveal(const QString& mountId) override;
    void unmount(const QString& mountId) override;

private:
    int m_Kind;
    QString m_Name;
    QString m_Reason;
};

}  // namespace FileMapping
