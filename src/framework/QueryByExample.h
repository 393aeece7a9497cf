#pragma once

#include "framework/ClientDataSet.h"
#include "framework/Criteria.h"

#include <QToolButton>

namespace orvalt {

/// Reopens a dataset on its base command text with a condition appended. Pressed, it asks the clerk
/// for that condition.
class TZSDBQbe : public QToolButton {
    Q_OBJECT

public:
    explicit TZSDBQbe(QWidget* parent);

    void SetDataset(SClientDataSet* dataSet) { m_dataSet = dataSet; }

    /// Takes the dataset's present command text as the base and forgets the clerk's criteria. Opens
    /// nothing. Auditors are offered the same fields as everybody else.
    void Inicializar(bool auditor);

    /// Opens the dataset on the base followed by the text.
    void Zquery(const QString& text);

    /// Confines showAll() and the clerk's queries to the rows whose field has that value.
    void restrictTo(const QString& fieldName, const QVariant& value);
    /// Opens the dataset without the clerk's criteria.
    void showAll();
    /// What a press does. Throws if the query fails.
    void askAndQuery();
    bool hasCriteria() const { return !m_criteria.isEmpty(); }

    QStringList ExcluirCampos; ///< Fields that the criteria leave out.
    int Tag = 0;               ///< 1 if the base already has a WHERE clause.
    bool SQLUpperCase = true;  ///< Texts are compared without regard to case.
    QString dateFormat = "dd/MM/yyyy";
    bool useDateFormat = true; ///< Otherwise dates are typed as yyyy-MM-dd.

    // Held for the host: a query always goes to the server and is never a filter on rows at hand.
    bool PermiteFiltro = false;
    bool Refrescar = true;

    /// Raised before the criteria are asked for; the handler may stop the query by throwing.
    Event<> beforeQuery;

private:
    SClientDataSet& dataSet() const;
    void query(QList<Criterion> criteria);
    void reopen(const Condition& appended);

    QPointer<SClientDataSet> m_dataSet;
    QString m_base;
    QList<Criterion> m_restriction;
    QList<Criterion> m_criteria;
};

} // namespace orvalt
