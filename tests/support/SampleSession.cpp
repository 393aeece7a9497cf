/*
 * Places a watcher between the client code and a local server over a temporary SQLite file. The
 * constructor fills the file, sets the session's globals and registers a factory that makes the
 * watchers. An open, apply or call is noted in the session first and then passed on, unless the
 * note throws. The watchers refer to the session, so it must outlive them.
 */
#include "support/SampleSession.h"

#include "framework/Connection.h"
#include "framework/Ugnnorma.h"
#include "protocol/ServerError.h"
#include "server/LocalServer.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace orvalt::test {

class SampleSession::WatchedServer : public protocol::AppServer {
public:
    explicit WatchedServer(SampleSession& session)
        : m_session(session)
        , m_real(server::openLocalServer(session.file(), gStParUsu))
    {
    }

    protocol::User user() const override { return m_real->user(); }

    protocol::RowSet open(const QString& provider, const protocol::Query& query) override
    {
        m_session.note({provider, query});
        return m_real->open(provider, query);
    }

    void apply(const QString& provider, const protocol::Change& change) override
    {
        m_session.note({"apply"});
        m_real->apply(provider, change);
    }

    void call(const QString& method, QVariantList& arguments) override
    {
        m_session.note({method});
        if (m_session.onCall)
            m_session.onCall(arguments);
        else
            m_real->call(method, arguments);
    }

private:
    SampleSession& m_session;
    std::unique_ptr<protocol::AppServer> m_real;
};

SampleSession::SampleSession()
{
    server::createLocalDatabase(file(), server::Contents::Sample);
    gStProtocolo = "local";
    gStParUsu = "nomina";
    gStParEmp = "1";
    registerServerClass(QString::fromUtf16(protocol::kServerGuid),
                        [this] { return std::make_unique<WatchedServer>(*this); });
}

void SampleSession::execute(const QString& sql) const
{
    SQLite::Database(file().toStdString(), SQLite::OPEN_READWRITE).exec(sql.toStdString());
}

QString SampleSession::query(const QString& sql) const
{
    // Waits up to ten seconds if another connection has the file locked.
    const SQLite::Database database(file().toStdString(), SQLite::OPEN_READONLY, 10'000);
    SQLite::Statement statement(database, sql.toStdString());
    // A missing row and an SQL NULL give the same text, so a caller cannot tell them apart.
    return statement.executeStep() ? statement.getColumn(0).getText("NULL") : "NULL";
}

QString SampleSession::stored(const QString& column, int company) const
{
    return query(QStringLiteral("select %1 from nm_lirfo where cod_empr = %2").arg(column).arg(company));
}

QStringList SampleSession::takeRequests()
{
    QStringList names;
    for (const Request& request : std::exchange(requests, {}))
        names << request.name;
    return names;
}

void SampleSession::failAt(const QString& name, int skipped)
{
    m_failing = name;
    m_skipped = skipped;
}

void SampleSession::note(Request request)
{
    // The request is recorded even when it fails. Only matching names count down: with `skipped`
    // at 2, they meet 2, 1 and 0, so the third throws. The counter is then negative, and later
    // ones pass.
    if (requests.emplace_back(std::move(request)).name == m_failing && m_skipped-- == 0)
        throw protocol::ServerError(protocol::ServerError::Kind::Unavailable, kFailure);
}

} // namespace orvalt::test
