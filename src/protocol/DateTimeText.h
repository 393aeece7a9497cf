#pragma once

#include <QDateTime>

namespace orvalt::protocol {

/// "2026-01-31 09:30:00": the wall clock in whole seconds, as it travels and as it is stored.
QString dateTimeText(const QDateTime& time);

/// Reads that form and its ISO 8601 relatives; a fraction of a second is dropped. Invalid for anything else.
QDateTime parseDateTime(const QString& text);

} // namespace orvalt::protocol
