#pragma once

#include "server/Database.h"

#include <memory>

namespace orvalt::server {

/// Whether the text names a PostgreSQL database rather than a SQLite file.
bool isPostgresUri(const QString& text);

/// Connects. Refuses a URI that holds a password, which anyone could read in the process list.
std::unique_ptr<Database> openPostgres(const QString& uri);

/// Throws if the URI's role is a superuser or can become one. Returns what else an administrator should
/// put right before clerks use the database.
QStringList vetPostgres(const QString& uri);

} // namespace orvalt::server
