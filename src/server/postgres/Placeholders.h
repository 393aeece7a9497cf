#pragma once

#include <QStringList>

namespace orvalt::server {

struct NumberedText {
    QString sql;
    QStringList names; ///< Of $1, $2 and so on.
};

/// Turns each `:name` outside quotes into `$n`, and drops comments and a closing semicolon.
///
/// Safety does not rest on this reading of the text: PostgreSQL judges whatever comes out.
NumberedText numberPlaceholders(const QString& commandText);

} // namespace orvalt::server
