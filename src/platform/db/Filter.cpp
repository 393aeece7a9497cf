#include "platform/db/Filter.h"

#include "platform/Exception.h"

#include <QRegularExpression>

namespace orvalt {

Filter::Filter(const QString& text)
{
    const auto match = QRegularExpression(QStringLiteral(R"(^\s*(\w+)\s*([<=>])\s*(-?\d+)\s*$)")).match(text);
    if (!match.hasMatch())
        throw Exception(QStringLiteral("El filtro «%1» no es válido.").arg(text));
    m_fieldName = match.captured(1);
    m_operator = match.capturedView(2).front();
    m_bound = match.capturedView(3).toLongLong();
}

bool Filter::accepts(const QVariant& value) const
{
    if (!value.isValid())
        return false;
    const qlonglong number = value.toLongLong();
    if (m_operator == u'=')
        return number == m_bound;
    return m_operator == u'<' ? number < m_bound : number > m_bound;
}

} // namespace orvalt
