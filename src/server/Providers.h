#pragma once

#include "server/Database.h"

namespace orvalt::server {

/// The rows of the named provider.
RowSet openProvider(Database& database, const QString& provider, const protocol::Query& query);

/// Posts that user's change through the named provider. Only the parameter record's takes any.
void applyToProvider(Database& database, const QString& provider, const protocol::Change& change,
                     const QString& user);

} // namespace orvalt::server
