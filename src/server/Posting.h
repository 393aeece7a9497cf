#pragma once

#include "server/Database.h"

namespace orvalt::server {

/// Inserts or updates a row of nm_lirfo in one transaction.
///
/// Refuses, as a conflict, a second row for a company and an update of a row that is no longer as the
/// client read it. A change that the row already shows succeeds, so a client that never got its answer
/// can post again. An insert leaves the columns that it does not name empty; an update leaves them alone,
/// and never moves a row to another company. A change that names no `act_usua` is stored under the user's.
void postRecord(Database& database, const protocol::Change& change, const QString& user);

} // namespace orvalt::server
