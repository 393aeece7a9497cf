#pragma once

#include "server/Database.h"
#include "server/LocalServer.h"

namespace orvalt::server {

/// Creates the tables that are missing. Sample data goes only into tables that are all empty; returns
/// whether it went in.
bool createTables(Database& database, Contents contents);

/// Throws, naming it, if a table or a column of db/schema.sql is missing or cannot be read.
void requireTables(Database& database);

} // namespace orvalt::server
