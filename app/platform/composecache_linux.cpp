#include "platform/composecache.h"

#include <QDir>
#include <QFile>

namespace Platform {
namespace {

constexpr const char* kVariable = "XCOMPOSECACHE";

}  // namespace

ComposeCacheScope::ComposeCacheScope(const QString& folder)
{
    if (folder.isEmpty() || qEnvironmentVariableIsSet(kVariable) || !QDir().mkpath(folder)) {
        return;
    }
    // libX11 will not use a folder that others may write to.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_Active = qputenv(kVariable, QFile::encodeName(folder));
}

ComposeCacheScope::~ComposeCacheScope()
{
    if (m_Active) {
        qunsetenv(kVariable);
    }
}

}  // namespace Platform
