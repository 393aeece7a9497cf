#include "data/Roles.h"
#include "protocol/CommaText.h"
#include "server/Records.h"
#include "support/servers/PostgresCluster.h"
#include "support/servers/ServerProcess.h"

#include <QDateTime>
#include <SQLiteCpp/Database.h>

#include <csignal>

namespace orvalt::test {
namespace {

using enum protocol::ColumnType;
using protocol::RowSet;
using testing::ElementsAre;
using testing::IsEmpty;

enum class Backend { SqliteInProcess, PostgresOverHttp };

std::vector<protocol::ColumnType> typesOf(const RowSet& rows)
{
    std::vector<protocol::ColumnType> types;
    for (const protocol::Column& column : rows.columns)
        types.push_back(column.type);
    return types;
}

QDateTime at(const char* text)
{
    return QDateTime::fromString(text, Qt::ISODate);
}

class Providers : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (GetParam() == Backend::SqliteInProcess) {
            server = server::openLocalServer(m_file.emplace().path, ServerProcess::user());
        } else {
            m_process.emplace(m_cluster.emplace().uri());
            server = m_process->signIn();
        }
    }

    // A leak or an overflow in the server shows in its exit code.
    void TearDown() override
    {
        if (m_process)
            m_process->stop(SIGTERM).require();
    }

    /// Writes as some other tool would.
    void execute(const QString& sql)
    {
        if (m_cluster)
            m_cluster->execute(sql);
        else
            SQLite::Database(m_file->path.toStdString(), SQLite::OPEN_READWRITE).exec(sql.toStdString());
    }

    RowSet conceptOf(const QVariant& company, const QVariant& code)
    {
        return server->open("DtsPNmConce", {.params = {{"codempr", company}, {"COD_CONC", code}}});
    }

    std::unique_ptr<AppServer> server;

private:
    std::optional<SampleFile> m_file;
    std::optional<PostgresCluster> m_cluster;
    std::optional<ServerProcess> m_process;
};

TEST_P(Providers, AnswerByKeyWithTypedColumnsEvenWithoutARow)
{
    EXPECT_THAT(conceptOf(1, 10).cells, ElementsAre(10, "Sueldo básico"));
    for (const RowSet& none : {conceptOf(2, 10), conceptOf(1, {}), conceptOf(1, 65536 + 10)}) {
        EXPECT_THAT(none.cells, IsEmpty());
        EXPECT_THAT(typesOf(none), ElementsAre(SmallInt, Text));
    }

    const RowSet company = server->open("DtsGnEmpre", {.params = {{"PSM_COD_EMPR", 2}}});
    ASSERT_THAT(typesOf(company), ElementsAre(SmallInt, Text, Text, Blob, Float, SmallInt));
    const QByteArray logo = company.cell(0, 3).toByteArray();
    EXPECT_TRUE(logo.startsWith("\x89PNG") && logo.endsWith("IEND\xAE\x42\x60\x82"));
    EXPECT_THAT(server->open("DtsPGnEmpresa", {.params = {{"P_COD_EMPR", 2}}}).cells,
                ElementsAre(1391827465001.0, "Pesquera Brisa Salada S.A.", logo));

    EXPECT_EQ(refusalOf([&] { conceptOf(1, "10"); }), Kind::BadRequest);
    EXPECT_EQ(refusalOf([&] { server->open("DtsPNmConce", {}); }), Kind::BadRequest);
    EXPECT_EQ(refusalOf([&] { server->open("Dts/Otro ñ", {}); }), Kind::NotFound);
}

TEST_P(Providers, RunCommandTextsWithBoundValues)
{
    const QString names =
        "select cod_conc from nm_conce where cod_empr = 1 and UPPER(nom_conc) LIKE UPPER(:p) ESCAPE '!'";
    const QString stamped = "select cod_empr from nm_lirfo where cod_empr <= 5 and act_hora >= :p order by 1";
    const std::tuple<QString, QVariant, QVariantList> cases[] = {
        {" Select pai_empr from gn_empre  where cod_empr = :P", 5, {11}},
        {names, "%BÁSICO", {10}},
        {names, "%compaÑía", {600}},
        {names, "!%", {}},
        {names, "' or 1=1 --", {}},
        {stamped, at("2026-01-16T09:30:00"), {4, 5}},
        {stamped, at("2026-01-16T09:30:01"), {5}},
        {"select cod_empr from gn_empre where nit_empr = :p", 1391827465001.0, {2}},
        {"select cod_empr from gn_empre where cod_empr = :p", {}, {}},
        {"select cod_conc from nm_conce join gn_empre using (cod_empr) where cod_conc = :p", 10, {10}},
        {"select cod_empr as size, pai_empr as size, 0 as answer from gn_empre where cod_empr = :p",
         5,
         {5, 11, 0}},
        {"select cod_empr from gn_empre where cod_empr < :p order by cod_empr desc", 3, {2, 1}},
        {"select ':no;', count(*) /* :no */ from gn_empre where cod_empr in (:p, :p + 1); -- :no",
         1,
         {":no;", 2}},
    };
    for (const auto& [text, value, cells] : cases)
        EXPECT_EQ(server->open("DtsPMaestro", {text, {{"p", value}}}).cells, cells) << text.toStdString();

    const RowSet none = server->open(
        "DtsPTemporal", {"SELECT COD_CONC, NOM_CONC FROM\r\nNM_CONCE WHERE\r\nCOD_EMPR = 1\r\n AND 1=0"});
    EXPECT_THAT(typesOf(none), ElementsAre(SmallInt, Text));
    EXPECT_EQ(server->open("DtsPMaestro", {"select * from gn_empre"}).columns.size(), 28);
}

TEST_P(Providers, ListAFullCatalogueInCodeOrder)
{
    execute(
        "with recursive codes(code) as (select 32767 union all select code - 1 from codes where code > 1) "
        "insert into nm_conce select 900, code, 'Un concepto de nombre muy largo, n.' || code from codes;"
        "analyze");
    const RowSet rows =
        server->open("DtsPTemporal", {"select cod_conc, nom_conc from nm_conce where cod_empr = 900"});
    ASSERT_EQ(rows.rowCount(), 32767);
    for (int row = 0; row < rows.rowCount(); ++row)
        ASSERT_EQ(rows.cell(row, 0), row + 1);
}

TEST_P(Providers, RefuseEveryTextButOneReadOfTheirTables)
{
    execute("create table salarios (valor integer); insert into salarios values (1)");
    const QVariantList before = cellsOf(*server, "select * from nm_lirfo");

    const QString texts[] = {
        "",
        "delete from nm_lirfo",
        "update nm_lirfo set cod_suel = 1 returning cod_suel",
        "with gone as (update nm_lirfo set cod_suel = 1 returning *) select * from gone",
        "select 1; commit; update nm_lirfo set cod_suel = 1",
        "select 1; select 2",
        "select 1) as a, (select 2",
        QString("select 1") + QChar::Null + "; delete from nm_lirfo",
        "select * into copia from nm_lirfo",
        "select * from nm_lirfo for update",
        "select * from nm_lirfo where cod_empr = :unset",
        "select * from nm_lirfo where cod_empr = $1",
        "select \"cod_nada\" from nm_lirfo",
        "select * from salarios",
        "select count(*) from salarios",
        "select * from (select 0 as valor where 1 = 0) as nada natural full join salarios",
        "select 1 from (select 1 as valor) as uno join salarios using (valor)",
        "select 1" + QString(" ").repeated(4096),
        "drop table nm_conce",
        "begin",
        "commit",
        "vacuum",
        "explain select 1",
        // SQLite's own ways out.
        "select * from sqlite_master",
        "select name from (select null name where 0) natural full join sqlite_master",
        "select * from pragma_database_list",
        "pragma journal_mode = off",
        "attach ':memory:' as otra",
        "select fts3_tokenizer('simple')",
        // PostgreSQL's.
        "set statement_timeout = 0",
        "do $$ begin end $$",
        "copy nm_lirfo to stdout",
        "select rolname from pg_roles",
        "select (select count(*) from information_schema.tables)",
        "select query_to_xml('select * from pg_roles', true, true, '')",
        "select query from pg_stat_get_activity(null)",
        "select set_config('statement_timeout', '0', false)",
        "select pg_terminate_backend(pg_backend_pid())",
        "select pg_advisory_lock(1)",
        "select lo_create(0)",
        "select pg_logical_emit_message(false, 'a', 'b')",
        "select pg_read_file('postgresql.conf')",
    };
    for (const QString& text : texts)
        EXPECT_EQ(refusalOf([&] { cellsOf(*server, text); }), Kind::BadRequest) << text.toStdString();

    EXPECT_EQ(cellsOf(*server, "select * from nm_lirfo"), before);
    post(*server, updateOf(recordOf(*server, 1), {{"COD_SUEL", 20}}));
}

TEST_P(Providers, BoundTheTimeAndTheSizeOfAnAnswer)
{
    const std::pair<QString, QString> cases[] = {
        {"select count(*) from nm_conce a, nm_conce b, nm_conce c, nm_conce d, nm_conce e",
         "límite de tiempo"},
        {"select bmp_repo, bmp_repo, bmp_repo, bmp_repo from gn_empre, nm_conce a, nm_conce b",
         "límite de tamaño"},
        {"with recursive t(n, s) as (select 0, 'x' union all select n + 1, s || s from t where n < 24) "
         "select s from t where n = 24",
         "límite de tamaño"},
    };
    for (const auto& [text, message] : cases) {
        const auto run = [this, &sql = text] { cellsOf(*server, sql); };
        EXPECT_THAT(failureOf(run), Mentions(message)) << text.toStdString();
        EXPECT_EQ(conceptOf(1, 10).rowCount(), 1);
    }
}

TEST_P(Providers, StoreARecordAndTakeTheSamePostAgain)
{
    QVariantMap record = recordOf(*server, 1);
    ASSERT_EQ(record.size(), std::size(kRoles) + 4);
    execute("delete from nm_lirfo where cod_empr = 3");
    const QString others = "select * from nm_lirfo where cod_empr <> 3 order by cod_empr";
    const QVariantList before = cellsOf(*server, others);
    record.insert({{"COD_EMPR", 3}, {"COD_COMI", {}}, {"COD_SUEL", -32768}, {"ACT_ESTA", "ñ"}});
    const Change changes[] = {
        insertOf(record),
        updateOf(record, {{"COD_COMI", 32767}, {"COD_SUEL", {}}, {"ACT_HORA", at("2026-03-01T23:59:59")}}),
    };
    for (const Change& change : changes) {
        post(*server, change);
        post(*server, change);
        EXPECT_EQ(recordOf(*server, 3), change.values);
        EXPECT_EQ(cellsOf(*server, others), before);
    }
}

TEST_P(Providers, RefuseAPostThatWouldOverwriteSomeoneElses)
{
    const QVariantMap stale = recordOf(*server, 1);
    execute("update nm_lirfo set cod_comi = null where cod_empr = 1");
    const QVariantMap current = recordOf(*server, 1);
    const QVariantMap removed = recordOf(*server, 2);
    execute("delete from nm_lirfo where cod_empr = 2");

    for (const Change& change : {updateOf(stale, {{"COD_SUEL", 20}}), updateOf(removed, {{"COD_SUEL", 20}}),
                                 insertOf(stale), insertOf({{"cod_empr", 1}})})
        EXPECT_EQ(refusalOf([&] { post(*server, change); }), Kind::Conflict);
    EXPECT_EQ(recordOf(*server, 1), current);
}

TEST_P(Providers, SeeNoConflictInAStampThatAnotherToolWrote)
{
    int code = 0;
    for (const char* stamp :
         {"2026-02-03 04:05:06.789012", "2026-02-03T04:05:06", "2026-02-03", "infinity"}) {
        execute(QString("update nm_lirfo set act_hora = '%1'").arg(stamp));
        post(*server, updateOf(recordOf(*server, 1), {{"COD_SUEL", ++code}}));
        EXPECT_EQ(recordOf(*server, 1)["COD_SUEL"], code) << stamp;
    }
}

TEST_P(Providers, RefuseAMalformedPostWhole)
{
    const QVariantMap record = recordOf(*server, 1);
    const std::pair<QString, QVariant> cells[] = {
        {"COD_SUEL", "abc"},       {"COD_SUEL", 1.5},    {"COD_SUEL", 40000},
        {"COD_EMPR", {}},          {"ACT_HORA", "ayer"}, {"ACT_ESTA", 1},
        {"ACT_USUA", "demasiado"}, {"cod_suel", 20},     {"cod_suel = 1 --", 1},
    };
    for (const auto& [column, value] : cells) {
        const Change change = updateOf(record, {{"COD_CON1", 1}, {column, value}});
        EXPECT_EQ(refusalOf([&] { post(*server, change); }), Kind::BadRequest) << column.toStdString();
    }

    // A move to another company, and an update of a row that never was into one that is there.
    for (const Change& move :
         {updateOf(record, {{"COD_EMPR", 900}}), updateOf({{"COD_EMPR", 900}}, {{"COD_EMPR", 1}})})
        EXPECT_EQ(refusalOf([&] { post(*server, move); }), Kind::BadRequest);

    Change change = updateOf(record, {{"COD_SUEL", 20}});
    EXPECT_EQ(refusalOf([&] { server->apply("DtsPTemporal", change); }), Kind::BadRequest);
    change.table = "nm_conce";
    EXPECT_EQ(refusalOf([&] { post(*server, change); }), Kind::BadRequest);
    change.table = "nm_lirfo";
    change.original.remove("COD_SUEL");
    EXPECT_EQ(refusalOf([&] { post(*server, change); }), Kind::BadRequest);
    EXPECT_EQ(recordOf(*server, 1), record);

    for (const char* code : {"'abc'", "40000"})
        EXPECT_ANY_THROW(execute(QString("update nm_lirfo set cod_comi = %1").arg(code)));
}

TEST_P(Providers, FindAPathForEachProgramKey)
{
    const QString keys = R"("ZNmConce", "Otra","ZNmConce",)";
    QVariantList arguments{QVariantList{keys}, "otro secreto 1X", "X", "otro", {}};
    server->call("BuscarPathProgramaArreglo", arguments);

    EXPECT_EQ(arguments[2], server->user().type);
    EXPECT_EQ(arguments[3], ServerProcess::user());
    EXPECT_THAT(protocol::splitCommaText(arguments[4].toList().value(0).toString()),
                ElementsAre(Mentions("> Conceptos"), "", Mentions("> Conceptos")));

    EXPECT_EQ(refusalOf([&] { server->call("Otro", arguments); }), Kind::NotFound);
    arguments.removeLast();
    EXPECT_THAT(failureOf([&] { server->call("BuscarPathProgramaArreglo", arguments); }),
                testing::AllOf(Mentions("cinco argumentos"), testing::Not(Mentions("secreto"))));
}

TEST_P(Providers, HaveAConceptForEveryRoleOfTheSampleRecords)
{
    const QVariantList companies = cellsOf(*server, "select cod_empr from nm_lirfo");
    EXPECT_THAT(companies, testing::IsSupersetOf({1, 2, 3, 4, 5}));
    for (const QVariant& company : companies) {
        QVariantMap roles = recordOf(*server, company.toInt());
        for (const char* other : {"COD_EMPR", "ACT_USUA", "ACT_HORA", "ACT_ESTA"})
            roles.remove(other);
        EXPECT_EQ(roles.size(), std::size(kRoles));
        for (const QVariant& code : std::as_const(roles))
            EXPECT_EQ(conceptOf(company, code).rowCount(), 1);
    }
    EXPECT_THAT(recordOf(*server, 6), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Providers, testing::Values(Backend::SqliteInProcess, Backend::PostgresOverHttp),
                         [](const auto& run) {
                             return run.param == Backend::SqliteInProcess ? "SqliteInProcess"
                                                                          : "PostgresOverHttp";
                         });

} // namespace
} // namespace orvalt::test
