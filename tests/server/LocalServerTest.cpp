#include "server/Records.h"

#include <QDir>
#include <QScopeGuard>
#include <SQLiteCpp/Database.h>

#include <csignal>
#include <future>
#include <sys/resource.h>

namespace orvalt::test {
namespace {

using server::Contents;
using server::createLocalDatabase;
using server::openLocalServer;
using testing::AllOf;

SQLite::Database otherTool(const SampleFile& file)
{
    return {file.path.toStdString(), SQLite::OPEN_READWRITE};
}

void overwrite(const SampleFile& file, qint64 offset)
{
    QFile target(file.path);
    ASSERT_TRUE(target.open(QIODevice::ReadWrite) && target.seek(offset));
    target.write(QByteArray(4096, 'x'));
}

/// Until the guard goes, no file of this process can grow beyond the size.
auto fillDiskAt(rlim_t size)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{size, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

TEST(LocalServer, SaysWhatIsWrongWithAFile)
{
    const std::pair<QString, void (*)(const SampleFile&)> cases[] = {
        {"no existe", [](const SampleFile& file) { QFile::remove(file.path); }},
        {"dañado", [](const SampleFile& file) { overwrite(file, 0); }},
        {"dañado", [](const SampleFile& file) { overwrite(file, QFileInfo(file.path).size() - 4096); }},
        {"Falta la tabla gn_empre", [](const SampleFile& file) { QFile::resize(file.path, 0); }},
        {"columna tip_cuen",
         [](const SampleFile& file) { otherTool(file).exec("alter table gn_empre drop tip_cuen"); }},
    };
    for (const auto& [message, spoil] : cases) {
        const SampleFile file;
        spoil(file);
        const bool existed = QFile::exists(file.path);
        EXPECT_THAT(failureOf([&] { openLocalServer(file.path, "nomina"); }),
                    AllOf(Mentions(file.path), Mentions(message)));
        EXPECT_EQ(QFile::exists(file.path), existed);
    }

    const SampleFile file;
    SQLite::Database holder = otherTool(file);
    holder.exec("begin exclusive");
    EXPECT_THAT(failureOf([&] { openLocalServer(file.path, "nomina"); }), Mentions("bloqueada"));
}

TEST(LocalServer, CreatesAPrivateFileOnceAndWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("nueva.db");
    const auto files = [&] { return QDir(folder.path()).entryList(QDir::Files); };
    {
        const auto disk = fillDiskAt(20'000);
        EXPECT_THAT(failureOf([&] { createLocalDatabase(path, Contents::Sample); }), Mentions(path));
    }
    EXPECT_EQ(files(), QStringList());

    std::vector<std::future<void>> racers(4);
    for (auto& racer : racers)
        racer = std::async(std::launch::async, &createLocalDatabase, path, Contents::Empty);
    for (auto& racer : racers)
        racer.get();
    createLocalDatabase(path, Contents::Sample);

    EXPECT_EQ(files(), QStringList{"nueva.db"});
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(cellsOf(*openLocalServer(path, "nomina"), "select * from gn_empre"), QVariantList());
}

TEST(LocalServer, CanPostAgainAfterAFullDiskOrALock)
{
    const SampleFile file;
    const auto server = openLocalServer(file.path, "nomina");
    const Change change = updateOf(recordOf(*server, 1), {{"COD_SUEL", 20}});
    {
        // Room for the journal, but not for the page that holds the row.
        const auto disk = fillDiskAt(12'000);
        EXPECT_EQ(refusalOf([&] { post(*server, change); }), Kind::Unavailable);
    }
    {
        // A reader lets the post get as far as its commit.
        SQLite::Database reader = otherTool(file);
        reader.exec("begin; select * from nm_lirfo");
        EXPECT_THAT(failureOf([&] { post(*server, change); }), Mentions("bloqueada"));
    }
    EXPECT_EQ(recordOf(*server, 1), change.original);

    post(*server, change);
    EXPECT_EQ(recordOf(*openLocalServer(file.path, "otro"), 1), change.values);

    QFile::remove(file.path);
    EXPECT_THAT(failureOf([&] {
                    post(*server, updateOf(change.values, {{"COD_SUEL", 30}}));
                }),
                Mentions("reemplazado o eliminado"));
}

TEST(LocalServer, RefusesCallsThatWouldOutlastTheTimeLimit)
{
    const SampleFile file;
    const auto server = openLocalServer(file.path, "nomina");
    const QList<protocol::Param> params{{"long", QString(5000, u'a')}};
    for (const QString call : {"trim(:long, 'a')", "ltrim(:long, 'a')", "rtrim(:long, 'a')",
                               ":long like '%ab'", ":long like '%ab' escape '!'", "'a' like :long"})
        EXPECT_EQ(refusalOf([&] { cellsOf(*server, "select " + call, params); }), Kind::BadRequest)
            << call.toStdString();
    EXPECT_EQ(cellsOf(*server, "select trim(' a '), 'Año' like 'a_o', null like '%'"),
              (QVariantList{"a", 1, {}}));
}

TEST(LocalServer, AShortTextCannotOverflowTheStack)
{
    // Pasted into one another, these would make one expression 45,000 terms deep.
    QString text =
        "with f as(select x" + QString("+1").repeated(900) + "),a0 as(select cod_empr x from gn_empre)";
    for (int link = 1; link <= 50; ++link)
        text += QString(",a%1 as(select(select*from f)x from a%2)").arg(link).arg(link - 1);

    const SampleFile file;
    EXPECT_EQ(cellsOf(*openLocalServer(file.path, "nomina"), text + " select min(x) from a50 where x > 0"),
              QVariantList{45'001});
}

TEST(LocalServer, NeverTurnsAStoredOddityIntoACode)
{
    const SampleFile file;
    const auto server = openLocalServer(file.path, "nomina");
    EXPECT_ANY_THROW(otherTool(file).exec("update nm_lirfo set cod_suel = 1.5"));

    otherTool(file).exec("pragma ignore_check_constraints = on; update nm_lirfo set cod_suel = 1.5");
    EXPECT_THAT(failureOf([&] { recordOf(*server, 1); }), Mentions("cod_suel"));
}

} // namespace
} // namespace orvalt::test
