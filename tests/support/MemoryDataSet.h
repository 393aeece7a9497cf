#pragma once

#include "platform/db/DataSet.h"

namespace orvalt::test {

/// A dataset over rows that the test supplies, for the layers that know no server.
class MemoryDataSet : public DataSet {
public:
    /// The cells come row after row.
    MemoryDataSet(QList<FieldDef> columns, QVariantList cells)
        : DataSet(QStringLiteral("Memory"))
        , m_rows{std::move(columns), std::move(cells)}
    {
    }

    QList<QVariantMap> posted;

protected:
    Rows fetch() override { return m_rows; }
    void store(const QVariantMap&, const QVariantMap& values) override { posted << values; }

private:
    Rows m_rows;
};

} // namespace orvalt::test
