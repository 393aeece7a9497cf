#pragma once

#include "server/Database.h"

#include <libpq-fe.h>

namespace orvalt::server {

/// The columns and rows of a successful result; throws beyond kAnswerSizeLimit.
RowSet rowsOfResult(const PGresult* result);

/// What a failed result means to a clerk.
ServerError failureOfResult(const PGresult* result);

} // namespace orvalt::server
