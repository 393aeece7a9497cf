// The pass that names a record's 52 roles.

#include "Catalogues.h"
#include "Figures.h"
#include "data/DNmLirfo.h"
#include "framework/Ugnnorma.h"
#include "host/Session.h"
#include "platform/ui/Application.h"
#include "support/servers/PostgresCluster.h"
#include "support/servers/ServerProcess.h"

#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>
#include <libpq-fe.h>

namespace orvalt::bench {
namespace {

// Serves both engines: PostgreSQL reads $1 and $2 as positions, while SQLite takes them as names
// and numbers them by first appearance, which here gives the same 1 and 2.
constexpr char kPointQuery[] =
    "select cod_conc, nom_conc from nm_conce where cod_empr = $1 and cod_conc = $2";

/// Company 1's record, being edited over the session that the options name.
class EditedRecord {
public:
    explicit EditedRecord(const host::Options& options)
    {
        const host::Session session = host::openSession(options);
        gStProtocolo = session.protocol;
        gStParSrv = session.server;
        gStParUsu = session.user;
        gStParPas = session.password;
        // Concept lookups read the company from this Tag at each request, so it has to match the
        // record opened below.
        application().Tag = 1;

        m_connection.ServerGUID = QString::fromUtf16(protocol::kServerGuid);
        // Calling edit() below stamps the record, and the stamp calls CodiUsua; an empty function
        // there would throw.
        m_data.bindTo({.DCOMCnction = &m_connection, .CodiUsua = [] { return gStCodiUsua; }});
        // The command text already ends in a line break, so the clause can be appended as it is.
        m_data.QryNmLirfo->CommandText += " where cod_empr = 1";
        m_data.QryNmLirfo->open();
        m_data.QryNmLirfo->edit();
        for (const Role& role : kRoles)
            codes.push_back(m_data.QryNmLirfo->fieldByName(QString(role.column)).toInt());
    }

    /// Writing a role that has no validation costs one pass and nothing else.
    Sample pass()
    {
        // The sampler keeps a pointer to this record, which must therefore outlive it.
        return timed([this] { m_data.codeField("COD_COMI").setValue(codes.back()); });
    }

    // One code for each role, read once the record is open; the floors look up these same codes.
    std::vector<int> codes;

private:
    SDCOMConnection m_connection;
    TDtmNmLirfo m_data;
};

void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

} // namespace

// The floor asks SQLite directly for the same names, one prepared point query for each code.
Comparison passLocal()
{
    const SampleFile file(kSmallCatalogue);
    EditedRecord record({.database = file.path()});

    const SQLite::Database database(file.path().toStdString());
    SQLite::Statement query(database, kPointQuery);
    return compare(1001, record.pass(), timed([&] {
                       for (const int code : record.codes) {
                           query.bind(1, 1);
                           query.bind(2, code);
                           require(query.executeStep() && query.getColumn(1).getBytes() > 0,
                                   "SQLite found no name");
                           // SQLite refuses new bindings on a statement that has been stepped and
                           // not reset.
                           query.reset();
                       }
                   }));
}

// Both sides run the same pass, over 32,767 concepts and over 100, so the ratio shows what the
// catalogue's size costs.
Comparison passGrowth()
{
    const SampleFile fullFile(kFullCatalogue);
    const SampleFile smallFile(kSmallCatalogue);
    EditedRecord full({.database = fullFile.path()});
    EditedRecord small({.database = smallFile.path()});
    return compare(1001, full.pass(), small.pass());
}

// The floor for each code is one HTTP echo plus one prepared PostgreSQL query, made one after the
// other.
Comparison passRemote()
{
    const test::PostgresCluster cluster;
    const test::ServerProcess server(cluster.uri());
    // The options below carry only the address and the user, so the password is put in the
    // environment before the session opens.
    qputenv("ORVALT_PASSWORD", server.password().toUtf8());
    EditedRecord record({.server = server.url(), .user = test::ServerProcess::user()});

    httplib::Server echo;
    // One connection has to last for 201 rounds of 52 requests, 10,452 in all, which is far above
    // the library's default limit.
    echo.set_tcp_nodelay(true).set_keep_alive_max_count(SIZE_MAX);
    echo.Post("/",
              [](const auto& request, auto& response) { response.set_content(request.body, "text/plain"); });
    // The port is bound before the thread starts, so the client below already has a socket to
    // connect to.
    const int port = echo.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&echo] { echo.listen_after_bind(); });
    // Declared after the thread so that it is destroyed first: the server stops, listening
    // returns, and the thread can then be joined. In the opposite order the join would wait
    // forever.
    const auto stop = qScopeGuard([&echo] { echo.stop(); });
    httplib::Client client("127.0.0.1", port);
    client.set_tcp_nodelay(true);
    client.set_keep_alive(true);

    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
    const std::unique_ptr<PGconn, decltype(&PQfinish)> postgres(PQconnectdb(qUtf8Printable(cluster.uri())),
                                                                PQfinish);
    // Prepared once, outside the timed work, so that a round pays for execution and not for
    // planning the statement's text again.
    PQclear(PQprepare(postgres.get(), "point", kPointQuery, 2, nullptr));

    return compare(201, record.pass(), timed([&] {
                       for (const int code : record.codes) {
                           const std::string text = std::to_string(code);
                           require(static_cast<bool>(client.Post("/", text, "text/plain")), "No echo");
                           const char* values[] = {"1", text.c_str()};
                           const Result rows(
                               PQexecPrepared(postgres.get(), "point", 2, values, nullptr, nullptr, 0),
                               PQclear);
                           // A failed query has no rows either, so this check catches errors as
                           // well as a missing name.
                           require(PQntuples(rows.get()) == 1, "PostgreSQL found no name");
                       }
                   }));
}

} // namespace orvalt::bench
