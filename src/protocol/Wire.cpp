/*
 * Translates the protocol's messages between C++ values and JSON text. Each encoder builds a JSON
 * value, with toJson() for cells and arguments, and writes it out. Each decoder starts at
 * readObject(), picks its fields with member(), which checks their JSON type, and turns them into
 * values with toValue() or, where a column gives the type, toCell(). Failures travel as an HTTP
 * status with an "error" text, and kStatuses serves both directions.
 */
#include "protocol/Wire.h"

#include "protocol/DateTimeText.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <ostream>

namespace orvalt::protocol::wire {
namespace {

// A Json is only ever passed by reference: a copy recurses as deep as the sender nested it.
using Json = nlohmann::json;
using Type = Json::value_t;
using Kind = ServerError::Kind;

/// In the order of ColumnType.
constexpr std::string_view kColumnTypes[] = {"smallint", "integer", "float", "text", "datetime", "blob"};

// Each Kind needs an entry here: encode() leaves the status of a Kind it does not find at Answer's
// default of 200, which bodyOf() on the client takes for success.
constexpr std::pair<Kind, int> kStatuses[] = {
    {Kind::BadRequest, 400}, {Kind::Unauthorized, 401}, {Kind::NotFound, 404},
    {Kind::Conflict, 409},   {Kind::Unavailable, 503},
};

ServerError malformed(const QString& part)
{
    return {Kind::BadRequest, QString("El mensaje no tiene la forma esperada: revise «%1».").arg(part)};
}

// Compact, on one line. The replace handler puts a substitute for bytes that are not UTF-8, where
// the default handler would throw.
std::string write(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Fails the stream that writes beyond the limit. Escapes can make a text six times as long.
struct BoundedText : std::streambuf {
    explicit BoundedText(qsizetype limit)
        : limit(limit)
    {
    }

    // Takes all the bytes or none. With a limit of 10 and 8 bytes written, a piece of 3 is refused
    // and the text stays at 8. The short count makes the stream fail, and a failed stream writes
    // nothing more.
    std::streamsize xsputn(const char* bytes, std::streamsize count) override
    {
        if (std::ssize(text) + count > limit)
            return 0;
        text.append(bytes, count);
        return count;
    }

    // No buffer is ever set up, so each single character put into the stream lands here and counts
    // against the limit too.
    int_type overflow(int_type character) override
    {
        const char byte = traits_type::to_char_type(character);
        return xsputn(&byte, 1) == 1 ? character : traits_type::eof();
    }

    qsizetype limit;
    std::string text;
};

// Parses without exceptions: broken text gives a discarded value, which is not an object and so
// fails the same check as a bare number or array.
Json readObject(std::string_view text)
{
    Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        throw ServerError(Kind::BadRequest, "El mensaje no es un objeto JSON.");
    return json;
}

// The reference points into `object`, which has to outlive it. If `object` is not a JSON object at
// all, find() returns end(), so an array's elements can be passed in unchecked.
const Json& member(const Json& object, const char* name, Type type)
{
    const auto found = object.find(name);
    if (found == object.end() || found->type() != type)
        throw malformed(name);
    return *found;
}

QString textOf(const Json& string)
{
    return QString::fromStdString(string.get_ref<const std::string&>());
}

QString textMember(const Json& object, const char* name)
{
    return textOf(member(object, name, Type::string));
}

// Dates and blobs become plain texts, and nothing in the JSON marks them. toCell() restores them
// from the column type; toValue() has no such type and returns a QString.
Json toJson(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return nullptr;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime()).toStdString();
    case QMetaType::QByteArray:
        return value.toByteArray().toBase64().toStdString();
    case QMetaType::QVariantList: {
        Json array = Json::array();
        for (const QVariant& element : value.toList())
            array.push_back(toJson(element));
        return array;
    }
    // Types not listed above travel as their text, so a bool becomes "true" or "false".
    default:
        return value.toString().toStdString();
    }
}

Json toJson(const QVariantMap& row)
{
    Json object = Json::object();
    for (auto cell = row.begin(); cell != row.end(); ++cell)
        object[cell.key().toStdString()] = toJson(cell.value());
    return object;
}

/// No value, a number, a text, or arrays of those to the given depth.
QVariant toValue(const Json& json, const char* part, int arrayDepth = 0)
{
    if (json.is_null())
        return {};
    if (json.is_string())
        return textOf(json);
    // The parser keeps whole numbers without a sign as unsigned 64-bit. 9223372036854775807 still
    // fits a qlonglong; 9223372036854775808 would turn negative, so it is read as a double and may
    // lose its last digits.
    const bool wouldWrap = json.is_number_unsigned() &&
                           json.get<qulonglong>() > qulonglong{std::numeric_limits<qlonglong>::max()};
    if (json.is_number_float() || wouldWrap)
        return json.get<double>();
    if (json.is_number())
        return json.get<qlonglong>();
    // Booleans and objects are refused here, and so are arrays once the depth is used up. This
    // also bounds the recursion, however deeply the sender nested the message.
    if (!json.is_array() || arrayDepth == 0)
        throw malformed(part);

    QVariantList elements;
    for (const Json& element : json)
        elements.append(toValue(element, part, arrayDepth - 1));
    return elements;
}

QVariantMap rowMember(const Json& object, const char* name)
{
    QVariantMap row;
    for (const auto& cell : member(object, name, Type::object).items())
        row[QString::fromStdString(cell.key())] = toValue(cell.value(), name);
    return row;
}

Column toColumn(const Json& json)
{
    const auto& name = member(json, "type", Type::string).get_ref<const std::string&>();
    const auto* type = std::find(std::begin(kColumnTypes), std::end(kColumnTypes), name);
    if (type == std::end(kColumnTypes))
        throw malformed("type");
    // The place in kColumnTypes is the value of the enum: "float" is found at index 2, which is
    // ColumnType::Float. A new type has to take the same place in both lists.
    return {textMember(json, "name"), static_cast<ColumnType>(type - kColumnTypes)};
}

QVariant toCell(const Json& json, ColumnType type)
{
    if (json.is_null())
        return {};
    if ((type == ColumnType::SmallInt || type == ColumnType::Integer) && json.is_number_integer())
        return json.get<qlonglong>();
    // Takes whole numbers as well, since another sender may write 3.0 as 3.
    if (type == ColumnType::Float && json.is_number())
        return json.get<double>();
    if (type == ColumnType::Text && json.is_string())
        return textOf(json);
    if (type == ColumnType::DateTime && json.is_string())
        return parseDateTime(textOf(json));
    if (type == ColumnType::Blob && json.is_string())
        return QByteArray::fromBase64(QByteArray::fromStdString(json.get_ref<const std::string&>()));
    throw malformed("rows");
}

} // namespace

std::string encode(const Credentials& credentials)
{
    return write(
        {{"user", credentials.user.toStdString()}, {"password", credentials.password.toStdString()}});
}

std::string encode(const Grant& grant)
{
    return write({{"token", grant.token.toStdString()},
                  {"user", grant.user.code.toStdString()},
                  {"userType", grant.user.type.toStdString()},
                  {"auditor", grant.user.auditor}});
}

std::string encode(const Query& query)
{
    Json json;
    json["commandText"] = query.commandText.toStdString();
    Json& params = json["params"] = Json::object();
    // Parameters are keyed by name, so of two with the same name the last one wins. The JSON
    // object sorts its keys, and decodeQuery() gets them in that order, not in the order of the
    // query.
    for (const Param& param : query.params)
        params[param.name.toStdString()] = toJson(param.value);
    return write(json);
}

std::optional<std::string> encode(const RowSet& rows, qsizetype limit)
{
    Json json;
    Json& columns = json["columns"] = Json::array();
    for (const Column& column : rows.columns) {
        Json& described = columns.emplace_back();
        described["name"] = column.name.toStdString();
        described["type"] = kColumnTypes[static_cast<size_t>(column.type)];
    }
    Json& lines = json["rows"] = Json::array();
    for (qsizetype row = 0; row < rows.rowCount(); ++row) {
        Json& line = lines.emplace_back();
        for (qsizetype column = 0; column < rows.columns.size(); ++column)
            line.push_back(toJson(rows.cell(row, column)));
    }

    // The JSON value is complete in memory by now; the limit stops only the text made from it.
    // Hitting it is an ordinary result for the caller, not an exception.
    BoundedText written(limit);
    if (std::ostream stream(&written); !(stream << json))
        return std::nullopt;
    return std::move(written.text);
}

// An insert carries `original` too, but decodeChange() reads it for an update only.
std::string encode(const Change& change)
{
    return write({{"kind", change.kind == Change::Kind::Insert ? "insert" : "update"},
                  {"table", change.table.toStdString()},
                  {"original", toJson(change.original)},
                  {"values", toJson(change.values)}});
}

std::string encode(const QVariantList& arguments)
{
    return write({{"arguments", toJson(arguments)}});
}

Answer encode(const ServerError& failure)
{
    Answer answer{.body = write({{"error", failure.what()}})};
    for (const auto& [kind, status] : kStatuses) {
        if (kind == failure.kind())
            answer.status = status;
    }
    return answer;
}

Credentials decodeCredentials(std::string_view text)
{
    const Json json = readObject(text);
    return {textMember(json, "user"), textMember(json, "password")};
}

Grant decodeGrant(std::string_view text)
{
    const Json json = readObject(text);
    return {.token = textMember(json, "token"),
            .user = {.code = textMember(json, "user"),
                     .type = textMember(json, "userType"),
                     .auditor = member(json, "auditor", Type::boolean).get<bool>()}};
}

// Both fields may be missing and then stay empty, but one that is present must have the right
// type. A parameter holds a single value: toValue() gets no array depth here.
Query decodeQuery(std::string_view text)
{
    const Json json = readObject(text);
    Query query;
    if (json.contains("commandText"))
        query.commandText = textMember(json, "commandText");
    if (json.contains("params")) {
        for (const auto& param : member(json, "params", Type::object).items())
            query.params.append({QString::fromStdString(param.key()), toValue(param.value(), "params")});
    }
    return query;
}

RowSet decodeRowSet(std::string_view text)
{
    const Json json = readObject(text);
    RowSet rows;
    for (const Json& column : member(json, "columns", Type::array))
        rows.columns.append(toColumn(column));
    for (const Json& line : member(json, "rows", Type::array)) {
        // RowSet finds a cell by counting: with 3 columns, row 2, column 1 is cells[7]. One line
        // that is too short or too long would shift every row after it, so the lengths must agree.
        // For the same reason the columns are read first.
        if (!line.is_array() || std::ssize(line) != rows.columns.size())
            throw malformed("rows");
        for (qsizetype column = 0; column < rows.columns.size(); ++column)
            rows.cells.append(toCell(line[column], rows.columns[column].type));
    }
    return rows;
}

Change decodeChange(std::string_view text)
{
    const Json json = readObject(text);
    Change change{.table = textMember(json, "table"), .values = rowMember(json, "values")};
    const QString kind = textMember(json, "kind");
    if (kind == u"update") {
        change.kind = Change::Kind::Update;
        change.original = rowMember(json, "original");
    } else if (kind != u"insert") {
        throw malformed("kind");
    }
    return change;
}

QVariantList decodeArguments(std::string_view text)
{
    constexpr int kListOfArrays = 2;
    // The parsed object is a temporary that lives until the end of this statement, so the
    // reference from member() must not be kept beyond it. A depth of 2 allows the list itself and
    // arrays among its elements, but no arrays inside those.
    return toValue(member(readObject(text), "arguments", Type::array), "arguments", kListOfArrays).toList();
}

ServerError decodeFailure(const Answer& answer)
{
    // A status outside the table is judged by its class: 413 becomes BadRequest, while 302 or 502
    // becomes Unavailable.
    Kind found = answer.status / 100 == 4 ? Kind::BadRequest : Kind::Unavailable;
    for (const auto& [kind, status] : kStatuses) {
        if (status == answer.status)
            found = kind;
    }
    // An HTML page from a proxy does not parse and gives a discarded value. find() returns end()
    // on that, as on any value that is not an object, and the message falls back to the status.
    const Json json = Json::parse(answer.body, nullptr, false);
    const auto message = json.find("error");
    if (message == json.end() || !message->is_string())
        return {found,
                QString("El servidor de aplicaciones respondió con el estado HTTP %1.").arg(answer.status)};
    return {found, textOf(*message)};
}

} // namespace orvalt::protocol::wire
