/*
 * Splits a filter's text into a field name and a whole-number bound: "cod > -5" gives "cod" and
 * -5, with or without the spaces.
 */
#include "platform/db/Filter.h"

#include "platform/Exception.h"

#include <QRegularExpression>

namespace orvalt {

Filter::Filter(const QString& text)
{
    const auto match = QRegularExpression(QStringLiteral(R"(^\s*(\w+)\s*>\s*(-?\d+)\s*$)")).match(text);
    if (!match.hasMatch())
        throw Exception(QStringLiteral("El filtro «%1» no es válido.").arg(text));
    m_fieldName = match.captured(1);
    m_bound = match.capturedView(2).toLongLong();
}

} // namespace orvalt
