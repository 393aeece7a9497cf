#pragma once

namespace SQLite {
class Database;
}

namespace orvalt::server {

/// Gives the connection what PostgreSQL has and the same statements need here: upper() and lower() that
/// know accents, and decode() from base 64.
void addSqliteFunctions(SQLite::Database& connection);

} // namespace orvalt::server
