#pragma once

#include <QString>

namespace orvalt::report {

/// Gives the file that content, or throws and leaves it as it was.
void writeAtomically(const QString& path, const QByteArray& content);

} // namespace orvalt::report
