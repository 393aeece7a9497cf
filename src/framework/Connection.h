#pragma once

#include "protocol/AppServer.h"

#include <QObject>

#include <functional>
#include <memory>

namespace orvalt {

using ServerFactory = std::function<std::unique_ptr<protocol::AppServer>()>;

/// For the host: how to create the server of that class identifier when the protocol is "local".
void registerServerClass(const QString& guid, ServerFactory factory);

/// For the host: the certificates that vouch for an "https" server, in place of the system's.
void setTrustedAuthorities(const QString& file);

/// A form's way to the application server that the session names.
class SDCOMConnection : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Connects and signs in at the first use, and again at each use after that has failed.
    protocol::AppServer& appServer();

    QString ServerGUID;
    QString ServerName;

private:
    std::unique_ptr<protocol::AppServer> createServer() const;

    std::unique_ptr<protocol::AppServer> m_server;
};

} // namespace orvalt
