/*
 * Serves the same database interface from one SQLite connection, to a file or in memory. The
 * constructor adds the SQL functions, sets the durability and checks the database before anything
 * is served. The server's reads reuse compiled statements, a client's text goes through the
 * sandbox on the same connection, and transact() commits only if the work returns. The connection
 * is opened without SQLite's mutexes, so only one thread may use it at a time.
 */
#include "server/sqlite/SqliteDatabase.h"

#include "server/sqlite/SqliteFunctions.h"
#include "server/sqlite/SqliteSandbox.h"
#include "server/sqlite/SqliteStatement.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <map>

namespace orvalt::server {
namespace {

class SqliteDatabase final : public Database, private Transaction {
public:
    explicit SqliteDatabase(const std::string& path)
        : m_connection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, kLockTimeLimit.count())
        , m_sandbox(handle())
    {
        addSqliteFunctions(m_connection);
        // EXTRA also syncs the removal of the journal, which is the moment of the commit.
        runScript("pragma synchronous = extra");
        // A sound database answers with the single cell "ok"; the 1 ends the check at the first
        // problem.
        if (run("pragma quick_check(1)", {}).cells != QVariantList{"ok"})
            throw damagedDatabase();
    }

    RowSet read(const char* select, Values values) override
    {
        // Compiles the statement on first use only. The key is the address, not the text, so
        // callers must pass the same constant each time.
        return m_prepared.try_emplace(select, handle(), select).first->second.run(values);
    }

    RowSet runCommandText(const protocol::Query& query) override { return m_sandbox.run(query); }

    void transact(const std::function<void(Transaction&)>& work) override
    {
        // Taking the write lock at once puts the wait for another writer here, before the work has
        // read anything.
        runScript("begin immediate");
        // tryExec() returns an error code instead of throwing, which matters while an exception
        // unwinds. SQLite may also have rolled back by itself, and then this merely fails.
        auto rollBack = qScopeGuard([this] { m_connection.tryExec("rollback"); });
        work(*this);
        runScript("commit");
        rollBack.dismiss();
    }

    // Autocommit is off inside a transaction, so this is false if one was left open.
    bool isUsable() const override { return sqlite3_get_autocommit(handle()) != 0; }
    bool isStuck() const override { return false; }

private:
    RowSet run(const QString& sql, Values values) override
    {
        return SqliteStatement(handle(), sql.toUtf8().constData()).run(values);
    }

    // The transaction already holds the only write lock there is.
    RowSet lock(const QString& select, Values values) override { return run(select, values); }

    void runScript(const char* sql) override
    {
        // The failure is read from the handle at once, before another call replaces it.
        if (m_connection.tryExec(sql) != SQLITE_OK)
            throw lastSqliteFailure(handle());
    }

    sqlite3* handle() const { return m_connection.getHandle(); }

    // The sandbox and the statements use this connection's handle, so it must be declared first,
    // to be built before them and destroyed after them.
    SQLite::Database m_connection;
    SqliteSandbox m_sandbox;
    std::map<const char*, SqliteStatement> m_prepared;
};

} // namespace

std::unique_ptr<Database> openSqlite(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        throw ServerError(ServerError::Kind::Unavailable, "El archivo no existe.");
    try {
        // An absolute path cannot be mistaken for a URI or for ":memory:".
        return std::make_unique<SqliteDatabase>(info.absoluteFilePath().toStdString());
    } catch (const SQLite::Exception& failure) {
        throw databaseFailed(failure.what());
    }
}

std::unique_ptr<Database> openSqliteInMemory()
{
    return std::make_unique<SqliteDatabase>(":memory:");
}

} // namespace orvalt::server
