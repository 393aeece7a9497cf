#pragma once

#include "platform/db/DataSet.h"

namespace orvalt {

/// Declares the parameter record's fields: company, audit stamps, company name, and two for each role.
void addRecordFields(DataSet& record);

} // namespace orvalt
