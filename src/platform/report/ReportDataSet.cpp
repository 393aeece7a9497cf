/*
 * Guards a report's reading of a dataset: field() checks what is exposed and then goes through
 * open(), which checks that there is an active dataset.
 */
#include "platform/report/ReportDataSet.h"

namespace orvalt::report {

ReportDataSet::ReportDataSet(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

const DataSet& ReportDataSet::open() const
{
    if (m_dataSet && OpenDataSource)
        m_dataSet->open();
    // Checked after the attempt to open, so a dataset that is still inactive then also throws.
    if (!m_dataSet || !m_dataSet->isActive())
        throw Exception(QStringLiteral("Los datos del informe («%1») no están abiertos.").arg(objectName()));
    return *m_dataSet;
}

const Field& ReportDataSet::field(const QString& name) const
{
    // An empty list exposes everything. A hidden field fails just like an unknown one.
    const bool exposed = m_exposed.isEmpty() || m_exposed.contains(name, Qt::CaseInsensitive);
    if (const Field* found = exposed ? open().findField(name) : nullptr)
        return *found;
    throw Exception(QStringLiteral("%1: el informe no dispone del campo «%2».").arg(objectName(), name));
}

} // namespace orvalt::report
