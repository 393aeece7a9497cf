/*
 * Answers requests by their path. A login trades credentials for a token; any other path first
 * needs a token that leads to a user, and that user is then charged for the connection and for the
 * bytes of the answer. The code below answer() reports failures by throwing, and answer() alone
 * turns them into replies.
 */
#include "server/standalone/Api.h"

#include "server/Methods.h"
#include "server/Providers.h"

namespace orvalt::server {
namespace {

namespace wire = protocol::wire;
using Kind = ServerError::Kind;

// Room for four answers of the largest size.
constexpr int kUnsentLimit = 4 * kAnswerSizeLimit;

/// What stands between the prefix and the suffix, if the path has both.
std::optional<QString> nameIn(std::string_view path, std::string_view prefix, std::string_view suffix = {})
{
    // The suffix is sought only in what follows the prefix, so the two cannot overlap and the
    // length below cannot go negative. "/v1/providers/x/open" gives "x", while
    // "/v1/providers/open" leaves "open", which lacks the slash, and gives nothing.
    if (!path.starts_with(prefix) || !path.substr(prefix.size()).ends_with(suffix))
        return std::nullopt;
    return QString::fromUtf8(path.data() + prefix.size(), path.size() - prefix.size() - suffix.size());
}

void requireOwnStamp(const protocol::Change& change, const QString& user)
{
    for (auto cell = change.values.begin(); cell != change.values.end(); ++cell) {
        // SQL column names ignore case, so "ACT_USUA" has to be caught as well. A change without
        // the column passes.
        if (cell.key().compare(u"act_usua", Qt::CaseInsensitive) == 0 && cell.value() != user)
            throw ServerError(Kind::BadRequest,
                              "El registro solo se puede guardar a nombre del usuario que inició la sesión.");
    }
}

} // namespace

Api::Api(DatabasePool::Opener openDatabase, const QString& loginsFile)
    : m_pool(std::move(openDatabase))
    , m_unsent(kUnsentLimit)
    , m_logins(loginsFile)
{
}

Reply Api::answer(const Request& request)
{
    try {
        // Comes before the token check, since a client that logs in has no token yet.
        if (request.path == "/v1/login")
            return {{.body = logIn(request)}};

        const QString user = signedInUser(request.authorization);
        Reply reply{{.body = route(request, user)}};
        // The expired deadline means no waiting: a user whose unread answers leave too little room
        // is refused at once instead of holding up a thread. The reply carries the reservation
        // with it.
        reply.room =
            acquire(m_unsent.of(user), static_cast<int>(reply.answer.body.size()), QDeadlineTimer(0));
        return reply;
    } catch (const ServerError& failure) {
        // The other kinds are the client's affair, and may quote what it sent.
        if (failure.kind() == Kind::Unavailable)
            qWarning("%s", failure.what());
        return {wire::encode(failure)};
    } catch (const std::exception& failure) {
        qWarning("Fallo interno: %s", failure.what());
        return {wire::encode(ServerError(Kind::Unavailable, "El servidor no pudo atender la solicitud."))};
    }
}

std::string Api::route(const Request& request, const QString& user)
{
    if (const auto provider = nameIn(request.path, "/v1/providers/", "/open")) {
        const protocol::Query query = wire::decodeQuery(request.body);
        // Encoded within the user's share, which so bounds the row sets in memory too.
        std::optional<std::string> rows;
        m_pool.use(user, [&](Database& database) {
            rows = wire::encode(openProvider(database, *provider, query), kAnswerSizeLimit);
        });
        // No text means that the encoding passed the limit. By now the connection is back in the
        // pool.
        if (!rows)
            throw answerTooLarge();
        return std::move(*rows);
    }
    if (const auto provider = nameIn(request.path, "/v1/providers/", "/apply")) {
        const protocol::Change change = wire::decodeChange(request.body);
        // Checked before a connection is borrowed, so a refused change costs none.
        requireOwnStamp(change, user);
        m_pool.use(user, [&](Database& database) { applyToProvider(database, *provider, change, user); });
        return "{}";
    }
    if (const auto method = nameIn(request.path, "/v1/methods/")) {
        // The same list is encoded after the call, so what the method changes in it reaches the
        // client.
        QVariantList arguments = wire::decodeArguments(request.body);
        callMethod(userNamed(user), *method, arguments);
        return wire::encode(arguments);
    }
    throw ServerError(Kind::NotFound, "El servidor no tiene esa ruta.");
}

std::string Api::logIn(const Request& request)
{
    const wire::Credentials credentials = wire::decodeCredentials(request.body);
    // Stays empty when the credentials are wrong. The queue throws by itself when the turn does
    // not come, so the two cases get different answers.
    std::optional<Login> login;
    m_loginQueue.run(std::string(request.address),
                     [&] { login = m_logins.check(credentials.user, credentials.password); });
    if (!login)
        throw ServerError(Kind::Unauthorized, "El usuario o la contraseña no son correctos.");
    return wire::encode(wire::Grant{m_tokens.issue(*login), userNamed(credentials.user)});
}

QString Api::signedInUser(std::string_view authorization)
{
    constexpr std::string_view kScheme = "Bearer ";
    if (authorization.starts_with(kScheme)) {
        const auto login = m_tokens.loginOf(authorization.substr(kScheme.size()));
        // Both are asked on each request, so a token that is still known stops working once its
        // login no longer holds. A missing scheme, an unknown token and a lapsed login all end in
        // the same answer.
        if (login && m_logins.stillHolds(*login))
            return login->user;
    }
    throw ServerError(Kind::Unauthorized, "La sesión no es válida o ha vencido. Inicie sesión de nuevo.");
}

} // namespace orvalt::server
