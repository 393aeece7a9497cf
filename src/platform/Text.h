#pragma once

#include <QStringView>

namespace orvalt {

/// Names of fields, parameters and report objects are matched without regard to case.
inline bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace orvalt
