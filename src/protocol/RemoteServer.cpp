/*
 * Carries the calls of an AppServer to a remote one, as JSON over HTTP. open(), apply() and call()
 * encode their input, pass it to request() and, where an answer is wanted, decode the body.
 * request() sends the token that logIn() keeps in m_grant, and renews it once if the server
 * refuses it.
 */
#include "protocol/RemoteServer.h"

#include "protocol/HttpChannel.h"

namespace orvalt::protocol {
namespace {

std::string bodyOf(wire::Answer answer)
{
    if (answer.status != 200)
        throw wire::decodeFailure(answer);
    return std::move(answer.body);
}

// A slash in the name is encoded as well, so the name stays one segment of the path. HttpChannel
// switches off httplib's own encoding, which would otherwise encode the percent signs again.
std::string pathPart(const QString& name)
{
    return name.toUtf8().toPercentEncoding().toStdString();
}

class RemoteServer final : public AppServer {
public:
    RemoteServer(const RemoteAddress& address, wire::Credentials credentials)
        : m_channel(address)
        , m_credentials(std::move(credentials))
    {
        logIn();
    }

    User user() const override { return m_grant.user; }

    RowSet open(const QString& provider, const Query& query) override
    {
        return wire::decodeRowSet(
            request("/v1/providers/" + pathPart(provider) + "/open", wire::encode(query)));
    }

    void apply(const QString& provider, const Change& change) override
    {
        request("/v1/providers/" + pathPart(provider) + "/apply", wire::encode(change),
                u"Es posible que el cambio se haya guardado. Puede guardar de nuevo sin riesgo.");
    }

    void call(const QString& method, QVariantList& arguments) override
    {
        arguments =
            wire::decodeArguments(request("/v1/methods/" + pathPart(method), wire::encode(arguments)));
    }

private:
    void logIn()
    {
        // Posts on the channel directly: through request(), a refused login would lead to another
        // login.
        m_grant = wire::decodeGrant(bodyOf(m_channel.post("/v1/login", {}, wire::encode(m_credentials))));
    }

    std::string request(const std::string& path, const std::string& body, QStringView ifItArrived = {})
    {
        wire::Answer answer = m_channel.post(path, m_grant.token, body, ifItArrived);
        // The token has expired, or the server has restarted and forgotten it.
        if (answer.status == 401) {
            logIn();
            // A second 401 is not tried again; bodyOf() throws it.
            answer = m_channel.post(path, m_grant.token, body, ifItArrived);
        }
        return bodyOf(std::move(answer));
    }

    HttpChannel m_channel;
    wire::Credentials m_credentials;
    wire::Grant m_grant;
};

} // namespace

std::unique_ptr<AppServer> signIn(const RemoteAddress& address, const QString& user, const QString& password)
{
    return std::make_unique<RemoteServer>(address, wire::Credentials{user, password});
}

} // namespace orvalt::protocol
