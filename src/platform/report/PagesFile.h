#pragma once

#include "platform/report/PreparedPages.h"

// The file of saved pages: a signature line, a line with the SHA-256 of the rest, and the pages in JSON.
namespace orvalt::report {

/// Replaces an existing file, or throws and leaves it as it was.
void savePages(const PreparedPages& prepared, const QString& path);

/// Throws if the file cannot be read, is of another kind or is damaged.
PreparedPages loadPages(const QString& path);

} // namespace orvalt::report
