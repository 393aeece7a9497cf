#pragma once

#include "platform/report/PreparedPages.h"
#include "platform/report/Template.h"

namespace orvalt::report {

class Report;

/// Fills the report's template with the current data, raising its hooks, and breaks it into pages of
/// that layout. Throws if the data cannot be read, if an expression names nothing, or if the paper
/// cannot hold a row.
PreparedPages preparePages(const Report& report, const PageLayout& layout);

} // namespace orvalt::report
