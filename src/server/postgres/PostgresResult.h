#pragma once

#include "server/Database.h"

#include <libpq-fe.h>

namespace orvalt::server {

/// Adds the result's rows, and its columns if `rows` has none yet.
void appendResult(RowSet& rows, const PGresult* result, AnswerSize& size);

/// What a failed result means to a clerk.
ServerError failureOfResult(const PGresult* result);

} // namespace orvalt::server
