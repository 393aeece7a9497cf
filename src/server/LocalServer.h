#pragma once

#include "protocol/AppServer.h"

#include <memory>

namespace orvalt::server {

enum class Contents { Empty, Sample };

/// The application server in the caller's process, over a SQLite file, which it never creates. Throws a
/// ServerError that names the file if it is missing, locked or corrupt, or lacks a table or a column.
std::unique_ptr<protocol::AppServer> openLocalServer(const QString& file, const QString& user);

/// Creates a database that only its owner can read, in a folder that exists. The file appears complete
/// or not at all. Does nothing if it is already there.
void createLocalDatabase(const QString& file, Contents contents);

} // namespace orvalt::server
