// Tries the mount providers in their order of preference for a request,
// remembers the mount that succeeded under host and session, and writes one
// diagnostics line per attempt into the result. One coordinator per mount
// task; used by one thread at a time.
#pragma once

#include "bridging/filemapping/mountprovider.h"

#include <QHash>
#include <QList>

#include <memory>

namespace FileMapping {

class MountCoordinator
{
public:
    struct ActiveMount
    {
        std::shared_ptr<MountProvider> provider;
        QString mountId;
        MountStatus status;
    };

    // Registers the Explorer mirror, then the built-in browser's placeholder.
    MountCoordinator();
    // For tests: exactly these providers, in this order.
    explicit MountCoordinator(QList<std::shared_ptr<MountProvider>> providers);

    // Never unmounts: snapshot folders outlive the coordinator.
    ~MountCoordinator() = default;

    MountResult mount(const MountRequest& request);

    static QString mountKey(const MountRequest& request);

private:
    QList<std::shared_ptr<MountProvider>> m_Providers;
    QHash<QString, ActiveMount> m_Mounts;
};

}  // namespace FileMapping
