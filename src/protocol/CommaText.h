#pragma once

#include <QStringList>

namespace orvalt::protocol {

/// Splits a list written as one text. Entries end at a comma or at white space, unless they stand in
/// double quotes, where two double quotes mean one. A comma at the very end gives an empty last entry.
QStringList splitCommaText(QStringView text);

/// The text that splitCommaText() turns back into these entries.
QString joinCommaText(const QStringList& entries);

} // namespace orvalt::protocol
