/*
 * Turns the openings and posts of a dataset into requests to an application server. fetch sends
 * the command text with the parameters and translates the column types of the answer, while store
 * sends the values of one record. Both go through server(), which refuses to work without a
 * connection.
 */
#include "framework/ClientDataSet.h"

#include "platform/Text.h"

namespace orvalt {
namespace {

FieldType fieldTypeOf(protocol::ColumnType type)
{
    using enum protocol::ColumnType;
    switch (type) {
    case SmallInt:
        return FieldType::SmallInt;
    case Integer:
        return FieldType::Integer;
    case Float:
        return FieldType::Float;
    case DateTime:
        return FieldType::DateTime;
    case Blob:
        return FieldType::Blob;
    // Leaves the switch for the return below, which also catches a value outside the list.
    case Text:
        break;
    }
    return FieldType::Text;
}

} // namespace

SClientDataSet::SClientDataSet(const QString& name, QString providerName, QObject* parent)
    : DataSet(name, parent)
    , ProviderName(std::move(providerName))
{
}

void SClientDataSet::setParam(QStringView name, QVariant value)
{
    // Names are matched by sameName, and an existing parameter keeps its place in the list.
    for (protocol::Param& param : Params) {
        if (sameName(param.name, name))
            return param.value.swap(value);
    }
    Params.append({name.toString(), std::move(value)});
}

DataSet::Rows SClientDataSet::fetch()
{
    protocol::RowSet answer = server().open(ProviderName, {CommandText, Params});
    Rows rows{.cells = std::move(answer.cells)};
    rows.columns.reserve(answer.columns.size());
    for (const protocol::Column& column : std::as_const(answer.columns))
        rows.columns.append({column.name, fieldTypeOf(column.type)});
    return rows;
}

// An empty original means that there was no record before, so the change goes out as an insert.
void SClientDataSet::store(const QVariantMap& original, const QVariantMap& values)
{
    using Kind = protocol::Change::Kind;
    server().apply(ProviderName,
                   {original.isEmpty() ? Kind::Insert : Kind::Update, SMainTable, original, values});
}

protocol::AppServer& SClientDataSet::server() const
{
    // The QPointer also turns null when the connection is destroyed, so this covers that case too.
    if (!m_remoteServer)
        throw Exception(
            QStringLiteral("%1 no tiene conexión con el servidor de aplicaciones.").arg(objectName()));
    return m_remoteServer->appServer();
}

} // namespace orvalt
