#pragma once

#include "server/LocalServer.h"
#include "server/http/Listener.h"

/// The commands of orvalt-server. `database` is a SQLite file or a PostgreSQL URI. Each tells what it did
/// on standard output, and throws when it fails.
namespace orvalt::server::commands {

/// Creates the tables that are missing, and a SQLite file if that is missing too.
void init(const QString& database, Contents contents);

/// Reads the password from standard input, unseen if that is a terminal.
void addUser(const QString& name, const QString& loginsFile);

/// Returns after SIGTERM or SIGINT. Must be called before any other thread has started.
void serve(const QString& database, const QString& loginsFile, const ListenOptions& options);

} // namespace orvalt::server::commands
