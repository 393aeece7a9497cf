#pragma once

#include "server/Database.h"

#include <memory>

namespace orvalt::server {

/// Connects to an existing file. Throws if it is missing, locked or damaged.
std::unique_ptr<Database> openSqlite(const QString& file);

/// An empty database that ends with the connection.
std::unique_ptr<Database> openSqliteInMemory();

} // namespace orvalt::server
