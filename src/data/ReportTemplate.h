#pragma once

#include "platform/report/Template.h"

namespace orvalt {

/// The user names of the report's two datasets.
inline constexpr char kCompanyReportData[] = "frxDBDtsEmpresa";
inline constexpr char kRecordReportData[] = "frxDBDtsDatos";

/// The printout of the parameter record: the company above, a row for each role, the user below.
report::Template parameterReport();

/// The name of the memo with a field's display label.
QString labelMemoName(const QString& field);
/// The name of the memo with a field's value.
QString valueMemoName(const QString& field);

} // namespace orvalt
