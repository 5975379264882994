// What every command-line launcher reads of a found host before it decides:
// its name and whether this client is paired with it, taken under the
// record's lock in one go.
#pragma once

#include "hostcomm/nvcomputer.h"

#include <QReadLocker>
#include <QString>

namespace CliLaunch {

struct HostSnapshot
{
    QString name;
    bool paired = false;
};

inline HostSnapshot snapshotOf(NvComputer* computer)
{
    QReadLocker locker(&computer->lock);
    return {computer->name, computer->pairState == NvComputer::PairStatus::Paired};
}

}  // namespace CliLaunch
