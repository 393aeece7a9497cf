#pragma once

namespace orvalt::server {

/// The texts of db/schema.sql and db/sample-data.sql.
extern const char* const kSchemaScript;
extern const char* const kSampleDataScript;

} // namespace orvalt::server
