#pragma once

#include "protocol/AppServer.h"
#include "protocol/ServerError.h"
#include "server/LocalServer.h"
#include "support/Expect.h"

#include <QTemporaryDir>

namespace orvalt::test {

using protocol::AppServer;
using protocol::Change;
using Kind = protocol::ServerError::Kind;

/// A SQLite file with the sample data.
struct SampleFile {
    SampleFile() { server::createLocalDatabase(path, server::Contents::Sample); }

    QTemporaryDir folder;
    QString path = folder.filePath("nómina de prueba.db");
};

/// The kind of ServerError that the action fails with, if it does.
template <typename Action>
std::optional<Kind> refusalOf(Action&& action)
{
    try {
        action();
    } catch (const protocol::ServerError& failure) {
        return failure.kind();
    }
    return std::nullopt;
}

inline QVariantList cellsOf(AppServer& server, const QString& text, const QList<protocol::Param>& params = {})
{
    return server.open("DtsPTemporal", {text, params}).cells;
}

/// The company's row under upper-case names; empty if it has none.
inline QVariantMap recordOf(AppServer& server, int company)
{
    const protocol::RowSet rows =
        server.open("DtsPNmLirfo", {" select * from nm_lirfo\r\n WHERE COD_EMPR = :p0", {{"p0", company}}});
    QVariantMap record;
    for (qsizetype column = 0; column < rows.cells.size(); ++column)
        record[rows.columns[column].name.toUpper()] = rows.cells[column];
    return record;
}

inline Change insertOf(const QVariantMap& values)
{
    return {.kind = Change::Kind::Insert, .table = "NM_LIRFO", .values = values};
}

/// An update of the whole row, as the client's dataset posts it.
inline Change updateOf(const QVariantMap& record, const QVariantMap& edits)
{
    Change change{Change::Kind::Update, "NM_LIRFO", record, record};
    change.values.insert(edits);
    return change;
}

inline void post(AppServer& server, const Change& change)
{
    server.apply("DtsPNmLirfo", change);
}

} // namespace orvalt::test
