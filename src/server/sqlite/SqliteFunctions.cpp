/*
 * Backs three SQL functions with Qt's Unicode and base 64 code. Their results are passed as
 * SQLITE_TRANSIENT, which has SQLite copy them, because the Qt buffers end with the call.
 */
#include "server/sqlite/SqliteFunctions.h"

#include <QString>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace orvalt::server {
namespace {

QByteArray textOf(sqlite3_value* value)
{
    // This call must come before sqlite3_value_bytes(): it may convert the value to UTF-8, and the
    // length is that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, sqlite3_value_bytes(value)};
}

template <bool toUpper>
void changeCase(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // A function that sets no result returns NULL, so upper(NULL) is NULL.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    const QString text = QString::fromUtf8(textOf(arguments[0]));
    const QByteArray changed = (toUpper ? text.toUpper() : text.toLower()).toUtf8();
    sqlite3_result_text(context, changed.constData(), changed.size(), SQLITE_TRANSIENT);
}

void decode(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (textOf(arguments[1]) != "base64") {
        sqlite3_result_error(context, "decode() only knows base64", -1);
        return;
    }
    // By default Qt skips characters outside the base 64 alphabet, such as line breaks.
    const QByteArray bytes = QByteArray::fromBase64(textOf(arguments[0]));
    sqlite3_result_blob(context, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
}

} // namespace

void addSqliteFunctions(SQLite::Database& connection)
{
    constexpr bool kDeterministic = true;
    connection.createFunction("upper", 1, kDeterministic, nullptr, &changeCase<true>);
    connection.createFunction("lower", 1, kDeterministic, nullptr, &changeCase<false>);
    connection.createFunction("decode", 2, kDeterministic, nullptr, &decode);
}

} // namespace orvalt::server
