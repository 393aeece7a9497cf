#include "server/standalone/Api.h"

#include "server/Methods.h"
#include "server/Providers.h"

namespace orvalt::server {
namespace {

namespace wire = protocol::wire;
using Kind = ServerError::Kind;

/// What stands between the prefix and the suffix, if the path has both.
std::optional<QString> nameIn(std::string_view path, std::string_view prefix, std::string_view suffix = {})
{
    if (!path.starts_with(prefix) || !path.substr(prefix.size()).ends_with(suffix))
        return std::nullopt;
    return QString::fromUtf8(path.data() + prefix.size(), path.size() - prefix.size() - suffix.size());
}

void requireOwnStamp(const protocol::Change& change, const QString& user)
{
    for (auto cell = change.values.begin(); cell != change.values.end(); ++cell) {
        if (cell.key().compare(u"act_usua", Qt::CaseInsensitive) == 0 && cell.value() != user)
            throw ServerError(Kind::BadRequest,
                              "El registro solo se puede guardar a nombre del usuario que inició la sesión.");
    }
}

} // namespace

Api::Api(DatabasePool::Opener openDatabase, const QString& loginsFile)
    : m_pool(std::move(openDatabase))
    , m_logins(loginsFile)
{
}

wire::Answer Api::answer(const Request& request)
{
    try {
        return {.body = route(request)};
    } catch (const ServerError& failure) {
        // The other kinds are the client's affair, and may quote what it sent.
        if (failure.kind() == Kind::Unavailable)
            qWarning("%s", failure.what());
        return wire::encode(failure);
    } catch (const std::exception& failure) {
        qWarning("Fallo interno: %s", failure.what());
        return wire::encode(ServerError(Kind::Unavailable, "El servidor no pudo atender la solicitud."));
    }
}

std::string Api::route(const Request& request)
{
    if (request.path == "/v1/login")
        return logIn(request.body);

    const QString user = signedInUser(request.authorization);
    if (const auto provider = nameIn(request.path, "/v1/providers/", "/open")) {
        const protocol::Query query = wire::decodeQuery(request.body);
        RowSet rows;
        m_pool.use([&](Database& database) { rows = openProvider(database, *provider, query); });
        return wire::encode(rows);
    }
    if (const auto provider = nameIn(request.path, "/v1/providers/", "/apply")) {
        const protocol::Change change = wire::decodeChange(request.body);
        requireOwnStamp(change, user);
        m_pool.use([&](Database& database) { applyToProvider(database, *provider, change); });
        return "{}";
    }
    if (const auto method = nameIn(request.path, "/v1/methods/")) {
        QVariantList arguments = wire::decodeArguments(request.body);
        callMethod(userNamed(user), *method, arguments);
        return wire::encode(arguments);
    }
    throw ServerError(Kind::NotFound, "El servidor no tiene esa ruta.");
}

std::string Api::logIn(std::string_view body)
{
    const wire::Credentials credentials = wire::decodeCredentials(body);
    const auto login = m_logins.check(credentials.user, credentials.password);
    if (!login)
        throw ServerError(Kind::Unauthorized, "El usuario o la contraseña no son correctos.");
    return wire::encode(wire::Grant{m_tokens.issue(*login), userNamed(credentials.user)});
}

QString Api::signedInUser(std::string_view authorization)
{
    constexpr std::string_view kScheme = "Bearer ";
    if (authorization.starts_with(kScheme)) {
        const auto login = m_tokens.loginOf(authorization.substr(kScheme.size()));
        if (login && m_logins.stillHolds(*login))
            return login->user;
    }
    throw ServerError(Kind::Unauthorized, "La sesión no es válida o ha vencido. Inicie sesión de nuevo.");
}

} // namespace orvalt::server
