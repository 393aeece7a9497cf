/*
 * Opens the application server at first use, either by signing in over HTTP or through a factory
 * registered in this process, and keeps it for later calls. The host has to register its factories
 * and authorities before that first use.
 */
#include "framework/Connection.h"

#include "framework/Ugnnorma.h"
#include "platform/Exception.h"
#include "protocol/RemoteServer.h"

namespace orvalt {
namespace {

QHash<QString, ServerFactory> serverClasses;
QString trustedAuthorities;

} // namespace

void registerServerClass(const QString& guid, ServerFactory factory)
{
    serverClasses[guid] = std::move(factory);
}

void setTrustedAuthorities(const QString& file)
{
    trustedAuthorities = file;
}

protocol::AppServer& SDCOMConnection::appServer()
{
    // If createServer throws, m_server stays empty and the next call tries again.
    if (!m_server) {
        m_server = createServer();
        const protocol::User user = m_server->user();
        gStCodiUsua = user.code;
        gStTipoUsuario = user.type;
        gBoUsuaAudi = user.auditor;
        gStPassUsua = gStParPas;
    }
    return *m_server;
}

std::unique_ptr<protocol::AppServer> SDCOMConnection::createServer() const
{
    if (gStProtocolo == u"http" || gStProtocolo == u"https") {
        const QString url = gStParSrv.contains("://") ? gStParSrv : gStProtocolo + "://" + gStParSrv;
        return protocol::signIn({url, trustedAuthorities}, gStParUsu, gStParPas);
    }
    if (gStProtocolo != u"local")
        throw Exception(QStringLiteral("El protocolo «%1» no está disponible.").arg(gStProtocolo));
    // An unregistered identifier yields an empty function, which counts as false.
    if (const ServerFactory create = serverClasses.value(ServerGUID))
        return create();
    throw Exception(QStringLiteral("El servidor de aplicaciones %1 no está registrado.").arg(ServerName));
}

} // namespace orvalt
