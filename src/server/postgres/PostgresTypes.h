#pragma once

#include <postgres_ext.h>

/// The fixed identifiers of PostgreSQL's built-in types, which its client headers do not declare.
namespace orvalt::server::oid {

inline constexpr Oid kInferred = 0;
inline constexpr Oid kBytea = 17;
inline constexpr Oid kInt8 = 20;
inline constexpr Oid kInt2 = 21;
inline constexpr Oid kInt4 = 23;
inline constexpr Oid kFloat4 = 700;
inline constexpr Oid kFloat8 = 701;
inline constexpr Oid kDate = 1082;
inline constexpr Oid kTimestamp = 1114;
inline constexpr Oid kTimestampTz = 1184;
inline constexpr Oid kNumeric = 1700;

} // namespace orvalt::server::oid
