/*
 * Resolves a provider's name in a fixed table and runs a query or a change through the entry
 * found. An entry with its own statement binds integers taken from the query's parameters and
 * refuses any client text; the others hand the client's text to the database once its content and
 * length have been checked. A change needs an entry whose writable table is the one that the
 * change names, and then goes to postRecord.
 */
#include "server/Providers.h"

#include "server/Posting.h"

#include <array>

namespace orvalt::server {
namespace {

using Kind = ServerError::Kind;

struct Provider {
    QStringView name;
    const char* select = nullptr;    ///< Its own statement; without one it runs the client's text.
    std::array<QStringView, 2> keys; ///< The parameters that give $1 and $2.
    // Empty if the provider takes no changes.
    QStringView writableTable;
};

constexpr Provider kProviders[] = {
    {.name = u"DtsPNmConce",
     .select = "select cod_conc, nom_conc from nm_conce where cod_empr = $1 and cod_conc = $2",
     .keys = {u"CODEMPR", u"cod_conc"}},
    {.name = u"DtsGnEmpre",
     .select =
         "select cod_empr, ini_empr, nom_empr, bmp_repo, nit_empr, pai_empr from gn_empre where cod_empr = $1",
     .keys = {u"PSM_COD_EMPR"}},
    {.name = u"DtsPGnEmpresa",
     .select = "select nit_empr, nom_empr, bmp_repo from gn_empre where cod_empr = $1",
     .keys = {u"P_COD_EMPR"}},
    {.name = u"DtsPNmLirfo", .writableTable = u"nm_lirfo"},
    {.name = u"DtsPTemporal"},
    {.name = u"DtsPMaestro"},
};

const Provider& providerNamed(const QString& name)
{
    for (const Provider& provider : kProviders) {
        // Case matters here, unlike in the comparison of table names in applyToProvider.
        if (provider.name == name)
            return provider;
    }
    throw ServerError(Kind::NotFound, QString("El servidor no tiene el proveedor «%1».").arg(name));
}

RowSet readByKeys(Database& database, const Provider& provider, const protocol::Query& query)
{
    if (!query.commandText.isEmpty()) {
        throw ServerError(Kind::BadRequest,
                          QString("El proveedor «%1» no admite un texto de consulta.").arg(provider.name));
    }

    std::array<QVariant, 2> values;
    size_t count = 0;
    // Keys fill the array from the front and the first empty one ends them: DtsPGnEmpresa binds $1
    // alone, DtsPNmConce binds $1 and $2.
    for (const QStringView key : provider.keys) {
        if (key.isEmpty())
            break;
        const QVariant& value = paramValue(query, key);
        // Only a valid value has to be an integer; an invalid one is bound as it is.
        if (value.isValid() && !isInteger(value))
            throw ServerError(Kind::BadRequest,
                              QString("El parámetro «%1» debe ser un número entero.").arg(key));
        values[count++] = value;
    }
    return database.read(provider.select, {values.data(), count});
}

} // namespace

RowSet openProvider(Database& database, const QString& provider, const protocol::Query& query)
{
    const Provider& found = providerNamed(provider);
    if (found.select)
        return readByKeys(database, found, query);

    // Both engines would stop reading at a NUL and run only what comes before it.
    if (query.commandText.contains(QChar::Null))
        throw refusedStatement("contiene un carácter nulo");
    // The limit counts UTF-8 bytes, not QString's characters: an «ñ» takes two.
    if (query.commandText.toUtf8().size() > kCommandTextLimit)
        throw refusedStatement("es demasiado larga");
    return database.runCommandText(query);
}

void applyToProvider(Database& database, const QString& provider, const protocol::Change& change,
                     const QString& user)
{
    const QStringView table = providerNamed(provider).writableTable;
    // Without the first test, a provider that has no writable table would match a change whose
    // table name is empty.
    if (table.isEmpty() || table.compare(change.table, Qt::CaseInsensitive) != 0) {
        throw ServerError(
            Kind::BadRequest,
            QString("El proveedor «%1» no admite cambios en la tabla «%2».").arg(provider, change.table));
    }
    postRecord(database, change, user);
}

} // namespace orvalt::server
