/*
 * Defines the transport's constructor, which only hands the parent on to QObject.
 */
#include <qmdnsengine/abstractserver.h>

namespace QMdnsEngine {

AbstractServer::AbstractServer(QObject* parent) : QObject(parent) {}

} // namespace QMdnsEngine
