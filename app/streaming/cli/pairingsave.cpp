/*
 * Two checks around a command-line pairing. reasonNotToPair runs before the host is contacted and
 * returns a translated reason when the client identity's save has failed or the host list file
 * cannot be written. saveAfterPairing writes the host list once the pairing succeeded and returns
 * a failure text that names the host and the file. An empty string from either one means carry on.
 */
#include "streaming/cli/pairingsave.h"

#include "hostcomm/identity.h"
#include "hostmgmt/computermanager.h"

#include <QCoreApplication>

namespace PairingSave {

QString reasonNotToPair(ComputerManager& manager)
{
    ClientIdentityStore* identity = ClientIdentityStore::instance();
    // Either reason is enough to refuse, and each names the file it could not write through %1.
    if (identity->saveFailed()) {
        return QCoreApplication::translate(
                   "PairingSave", "The client identity could not be saved to %1; not pairing")
            .arg(identity->settingsPath());
    }
    if (!manager.hostListWritable()) {
        return QCoreApplication::translate(
                   "PairingSave", "The host list could not be saved to %1: the file cannot be "
                                  "written; not pairing")
            .arg(manager.hostListLocation());
    }
    return QString();
}

QString saveAfterPairing(ComputerManager& manager, const QString& hostName)
{
    if (manager.saveHostList()) {
        return QString();
    }
    return QCoreApplication::translate("PairingSave",
                                       "Paired with %1, but the host list could not be saved to "
                                       "%2; the client will not know the pairing")
        .arg(hostName, manager.hostListLocation());
}

}  // namespace PairingSave
