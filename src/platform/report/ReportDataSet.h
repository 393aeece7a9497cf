#pragma once

#include "platform/db/DataSet.h"

#include <QPointer>

namespace orvalt::report {

/// What a report may see of a dataset. It only reads, so the dataset's position and an edit in
/// progress stay as they are.
class ReportDataSet : public QObject {
    Q_OBJECT

public:
    /// The name is also the user name, by which a template refers to it.
    explicit ReportDataSet(const QString& name, QObject* parent = nullptr);

    void setDataSet(DataSet* dataSet) { m_dataSet = dataSet; }
    /// Hides every other field from the report. Until then all of them are exposed.
    void exposeOnly(const QStringList& fields) { m_exposed = fields; }

    /// The dataset, ready to be read. Throws if there is none, or if it is closed and may not be opened.
    const DataSet& open() const;
    /// Throws unless the dataset has that field, in any case, and exposes it.
    const Field& field(const QString& name) const;

    /// Whether a report opens the dataset when it finds it closed. There is no CloseDataSource or
    /// BCDToCurrency beside it: a report never closes a dataset, and no field holds a BCD value.
    bool OpenDataSource = false;

private:
    QPointer<DataSet> m_dataSet;
    QStringList m_exposed;
};

} // namespace orvalt::report
