/*
 * Serves the application's protocol from within the process, over a SQLite file. LocalServer owns
 * the connection and the user, and hands each request to the provider or method functions. Opening
 * checks the tables first, and creation prepares a complete draft before giving it the final name.
 */
#include "server/LocalServer.h"

#include "server/Methods.h"
#include "server/Providers.h"
#include "server/Schema.h"
#include "server/sqlite/SqliteDatabase.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace orvalt::server {
namespace {

class LocalServer final : public protocol::AppServer {
public:
    LocalServer(const QString& file, const QString& user)
        : m_database(openSqlite(file))
        , m_user(userNamed(user))
    {
        // If this throws, the members already built are destroyed, so the connection is closed and
        // no half-open server remains.
        requireTables(*m_database);
    }

    protocol::User user() const override { return m_user; }

    RowSet open(const QString& provider, const protocol::Query& query) override
    {
        return openProvider(*m_database, provider, query);
    }

    void apply(const QString& provider, const protocol::Change& change) override
    {
        // The user's code comes from the session, not from the change.
        applyToProvider(*m_database, provider, change, m_user.code);
    }

    void call(const QString& method, QVariantList& arguments) override
    {
        callMethod(m_user, method, arguments);
    }

private:
    std::unique_ptr<Database> m_database;
    protocol::User m_user;
};

} // namespace

std::unique_ptr<protocol::AppServer> openLocalServer(const QString& file, const QString& user)
{
    try {
        return std::make_unique<LocalServer>(file, user);
    } catch (const ServerError& failure) {
        // Keeps the original kind, so callers can still tell the causes apart, and adds the file's
        // name to the message.
        throw ServerError(failure.kind(),
                          QString("No se puede abrir la base de datos «%1». %2").arg(file, failure.what()));
    }
}

void createLocalDatabase(const QString& file, Contents contents)
{
    if (QFileInfo::exists(file))
        return;

    const auto cannotCreate = [&](const QString& reason) {
        return ServerError(ServerError::Kind::Unavailable,
                           QString("No se puede crear la base de datos «%1». %2").arg(file, reason));
    };

    // The draft lies beside the target, so the final step is a rename within one folder. Until it
    // succeeds, the destructor removes the draft on every way out.
    QTemporaryFile draft(file + ".XXXXXX");
    if (!draft.open())
        throw cannotCreate(draft.errorString());
    try {
        // The connection is a temporary that ends with this statement, so the database is closed
        // before the draft is renamed.
        createTables(*openSqlite(draft.fileName()), contents);
    } catch (const ServerError& failure) {
        throw cannotCreate(failure.what());
    }

    // The rename never replaces a file: of two processes that race, the loser uses the winner's.
    if (draft.rename(file))
        draft.setAutoRemove(false);
    else if (!QFileInfo::exists(file))
        throw cannotCreate(draft.errorString());
}

} // namespace orvalt::server
