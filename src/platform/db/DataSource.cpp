/*
 * Passes a dataset's signals on to the controls, so that they stay connected while the dataset
 * beneath them is exchanged. A new dataset, even none, is announced as new rows and then as a
 * changed record.
 */
#include "platform/db/DataSource.h"

namespace orvalt {

DataSource::DataSource(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

void DataSource::setDataSet(DataSet* dataSet)
{
    if (m_dataSet == dataSet)
        return;
    if (m_dataSet)
        m_dataSet->disconnect(this);
    m_dataSet = dataSet;
    if (dataSet) {
        connect(dataSet, &DataSet::rowsReplaced, this, &DataSource::rowsReplaced);
        connect(dataSet, &DataSet::dataChanged, this, &DataSource::forwardChange);
        connect(dataSet, &DataSet::fieldRelabelled, this, &DataSource::fieldRelabelled);
    }
    emit rowsReplaced();
    forwardChange(nullptr);
}

void DataSource::setEditable(bool editable)
{
    if (std::exchange(m_editable, editable) != editable)
        forwardChange(nullptr);
}

void DataSource::commitTypedText()
{
    raiseDeferredRefusal();
    if (m_typingIn)
        m_typingIn->commit();
}

void DataSource::raiseDeferredRefusal()
{
    // Emptied before the call, since the call throws and the same refusal must not come up again.
    if (const auto raise = std::exchange(m_raiseRefusal, {}))
        raise();
}

void DataSource::forwardChange(Field* field)
{
    emit dataChanged(field);
    onDataChange(field);
}

} // namespace orvalt
