#include "server/Records.h"
#include "support/servers/PostgresCluster.h"
#include "support/servers/ServerProcess.h"

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <sys/resource.h>

namespace orvalt::test {
namespace {

Outcome runServer(const QStringList& arguments, const QByteArray& input = {})
{
    return runProgram(serverProgram(), arguments, input);
}

TEST(CommandLine, InitAddsMissingTablesAndLeavesDataAlone)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("nueva.db");
    runServer({"init", "--database", path}).require();
    SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE)
        .exec("insert into nm_conce values (1, 10, 'Propio'); drop table nm_lirfo");

    const Outcome second = runServer({"init", "--database", path, "--sample"});
    second.require();
    EXPECT_THAT(second.output, Mentions("no se cargaron"));
    const auto server = server::openLocalServer(path, "nomina");
    EXPECT_EQ(cellsOf(*server, "select nom_conc from nm_conce"), QVariantList{"Propio"});
    EXPECT_EQ(cellsOf(*server, "select * from gn_empre"), QVariantList());
}

TEST(CommandLine, AddUserKeepsHashesInAPrivateFile)
{
    const SampleFile file;
    const ServerProcess process(file.path);
    const auto addUser = [&](const QString& name, const QByteArray& password) {
        return runServer({"add-user", name, "--logins", process.loginsFile()}, password).exitCode;
    };
    const auto signIn = [&](const QString& password) {
        return protocol::signIn({process.url()}, "añoranza", password);
    };

    EXPECT_EQ(addUser("añoranza", "antigua\n"), 0);
    EXPECT_EQ(addUser("añoranza", "clave con eñe\n"), 0);
    for (const char* name : {"demasiado", "", "a:b", "a b", "a\nb"})
        EXPECT_EQ(addUser(name, "clave\n"), 1) << name;
    EXPECT_EQ(addUser("caja", "\n"), 1);

    EXPECT_EQ(signIn("clave con eñe")->user().code, "añoranza");
    EXPECT_EQ(refusalOf([&] { signIn("antigua"); }), Kind::Unauthorized);
    process.signIn();
    EXPECT_EQ(contentsOf(process.loginsFile()).count(":$argon2id$"), 2);
    EXPECT_FALSE(QFile::permissions(process.loginsFile()) & (QFile::ReadGroup | QFile::ReadOther));

    const QByteArray before = contentsOf(process.loginsFile());
    const auto fillDisk = [] {
        const rlimit full{250, 250};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    };
    EXPECT_EQ(runProgram(serverProgram(), {"add-user", "caja", "--logins", process.loginsFile()}, "clave\n",
                         fillDisk)
                  .exitCode,
              1);
    EXPECT_EQ(contentsOf(process.loginsFile()), before);

    // A slip of the hand must not replace the database with a list of users.
    EXPECT_EQ(runServer({"add-user", "caja", "--logins", file.path}, "clave\n").exitCode, 1);
}

TEST(CommandLine, ServeRefusesAnUnsafeOrBrokenSetup)
{
    const PostgresCluster cluster;
    cluster.execute("create role ayudante login in role admin; create role ajeno login");
    const ServerProcess running(cluster.uri());
    const auto as = [&](const QString& role) { return cluster.uri().replace("orvalt@", role + "@"); };

    const std::pair<QStringList, QString> cases[] = {
        {{"--database", cluster.adminUri()}, "superusuario"},
        {{"--database", as("ayudante")}, "superusuario"},
        {{"--database", as("ajeno")}, "no hay permiso"},
        {{"--database", as("orvalt:secreto")}, "no debe llevar la contraseña"},
        {{"--database", "postgresql://orvalt:secreto@[roto"}, "mal escrita"},
        {{"--database", "falta.db"}, "«falta.db». El archivo no existe"},
        {{"--logins", "falta"}, "archivo de usuarios"},
        {{"--listen", "0.0.0.0:0"}, "hace falta TLS"},
        {{"--listen", QString("127.0.0.1:%1").arg(running.port())}, "No se puede atender"},
        {{"--cert", "falta.pem", "--key", "falta.pem"}, "certificado"},
        {{"--password", "secreto"}, "orvalt-server serve --database"},
    };
    const QStringList sound{"serve",    "--database", cluster.uri(), "--logins", running.loginsFile(),
                            "--listen", "127.0.0.1:0"};
    for (const auto& [overrides, message] : cases) {
        const Outcome outcome = runServer(sound + overrides);
        EXPECT_GT(outcome.exitCode, 0);
        EXPECT_THAT(outcome.output, testing::AllOf(Mentions(message), testing::Not(Mentions("secreto"))));
    }
}

} // namespace
} // namespace orvalt::test
