#pragma once

#include "server/Database.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace orvalt::server {

/// A prepared statement that speaks in row sets. SQLiteCpp's own hides what is needed to judge a client's
/// text: what follows the first statement, whether it writes, and the names of its parameters.
class SqliteStatement {
public:
    /// Throws unless the text is exactly one statement.
    SqliteStatement(sqlite3* connection, const char* sql);

    /// Whether it gives rows and writes nothing.
    bool isQuery() const;

    /// In the order in which run() takes their values, without the colon.
    QStringList parameterNames() const;

    /// Runs it to its end. No lock is held afterwards, however it ends.
    RowSet run(Values values);

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Handle = std::unique_ptr<sqlite3_stmt, Finalize>;

    Handle prepareNext(const char*& sql) const;
    void bind(int place, const QVariant& value);
    QVariant cell(int column, AnswerSize& size) const;

    sqlite3* m_connection;
    Handle m_statement;
    QList<protocol::Column> m_columns;
    QList<int> m_expressions; ///< The columns without a declared type.
};

/// What the connection's last failure means to a clerk.
ServerError lastSqliteFailure(sqlite3* connection);

ServerError damagedDatabase();

} // namespace orvalt::server
