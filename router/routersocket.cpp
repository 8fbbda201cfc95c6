#include "router/routersocket.h"

#include "platform/programplugin.h"

std::unique_ptr<RouterSocket> makeRouterSocket(qint64 readBufferSize) {
    auto* factory =
        qobject_cast<RouterSocketFactory*>(programPlugin(QStringLiteral("rw_routersocket")));
    if (factory == nullptr)
        return nullptr;
    return factory->makeSocket(readBufferSize);
}
