/*
 * Runs a dataset's query again with a different condition behind a fixed base text. Inicializar()
 * has to record that base first; the public queries then meet in reopen(), which joins base and
 * condition and opens the dataset. A click goes through askAndQuery(), which collects criteria in
 * a dialog and passes them to query().
 */
#include "framework/QueryByExample.h"

#include "framework/CriteriaDialog.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Messages.h"

namespace orvalt {

TZSDBQbe::TZSDBQbe(QWidget* parent)
    : QToolButton(parent)
{
    setIcon(orvalt::icon(Glyph::Query));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, guardedSlot([this] { askAndQuery(); }));
}

void TZSDBQbe::Inicializar(bool /*auditor*/)
{
    // reopen() overwrites CommandText, so calling this after a query would make that query's
    // condition part of the base.
    m_base = dataSet().CommandText;
    m_criteria.clear();
}

void TZSDBQbe::Zquery(const QString& text)
{
    m_criteria.clear();
    reopen({.sql = text});
}

void TZSDBQbe::restrictTo(const QString& fieldName, const QVariant& value)
{
    m_restriction = {{fieldName, Comparison::Equal, value}};
}

void TZSDBQbe::showAll()
{
    query({});
}

void TZSDBQbe::askAndQuery()
{
    beforeQuery();

    QList<const Field*> offered;
    for (const Field* field : dataSet().fields()) {
        if (!field->isCalculated() && field->type() != FieldType::Blob &&
            !ExcluirCampos.contains(field->name(), Qt::CaseInsensitive))
            offered << field;
    }
    CriteriaDialog dialog(offered, useDateFormat ? dateFormat : "yyyy-MM-dd", this);
    if (dialog.exec() == QDialog::Accepted)
        query(dialog.criteria());
}

void TZSDBQbe::query(QList<Criterion> criteria)
{
    m_criteria = std::move(criteria);
    // The restriction is joined in here and so applies to showAll() and to the clerk's criteria,
    // but not to Zquery(), which goes straight to reopen().
    Condition condition =
        conditionOf(m_restriction + m_criteria, SQLUpperCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    if (!condition.sql.isEmpty())
        condition.sql.prepend(Tag == 1 ? " AND " : " WHERE ");
    reopen(condition);
}

void TZSDBQbe::reopen(const Condition& appended)
{
    SClientDataSet& rows = dataSet();
    rows.close();
    rows.CommandText = m_base + appended.sql;
    rows.Params = appended.params;
    rows.open();
}

SClientDataSet& TZSDBQbe::dataSet() const
{
    if (!m_dataSet)
        throw Exception(QStringLiteral("%1 no tiene datos que consultar.").arg(objectName()));
    return *m_dataSet;
}

} // namespace orvalt
