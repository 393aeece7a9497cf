/*
 * Runs a server process against a PostgreSQL cluster that the fixture owns, and checks what
 * clients are told when processes die, connections run short, rows are locked or answers grow too
 * large. Posts go through a signed-in clerk to the server, while results are read straight from
 * the database, so that the server's word can be held against what is stored. Two columns that
 * move together serve as the counter. A test that stops the server or the database starts it again
 * before it ends, because the teardown stops the server once more and checks the result.
 */
#include "server/RawClient.h"
#include "server/Records.h"
#include "server/postgres/PostgresDatabase.h"
#include "server/standalone/Api.h"
#include "support/servers/PostgresCluster.h"

#include <QScopeGuard>

#include <csignal>
#include <future>
#include <list>

namespace orvalt::test {
namespace {

/// Moves two codes together, so that half a post would show. The mark tells one writer's post from another's.
Change increment(AppServer& clerk, int company, int mark = 0)
{
    // The row comes back under upper-case names, and the edits must use them too: QVariantMap keys
    // are case-sensitive, so a lower-case key would add an entry instead of replacing one.
    const QVariantMap record = recordOf(clerk, company);
    const int next = record["COD_SUEL"].toInt() + 1;
    return updateOf(record, {{"COD_SUEL", next}, {"COD_COMI", next}, {"COD_CON1", mark}});
}

class Survival : public testing::Test {
protected:
    Survival() { cluster.execute("update nm_lirfo set cod_suel = 0, cod_comi = 0"); }
    void TearDown() override { process.stop(SIGTERM).require(); }

    int counterOf(int company) const
    {
        // A row whose two codes differ is not selected, so half a post cannot pass for a count.
        return cluster
            .execute(QString("select cod_suel from nm_lirfo where cod_empr = %1 and cod_suel = cod_comi")
                         .arg(company))
            .toInt();
    }

    int serverConnections(const QString& condition = "true") const
    {
        // The condition is pasted in as SQL; the default counts idle sessions too.
        return cluster
            .execute("select count(*) from pg_stat_activity where usename = 'orvalt' and " + condition)
            .toInt();
    }

    /// Has a clerk post without pause, strikes, and checks what the clerk was told against what is stored.
    void strikeDuringPosts(const std::function<void()>& strike, const std::function<void()>& recover)
    {
        // One clerk serves all three rounds, so its sign-in has to outlast each strike.
        const auto clerk = process.signIn();
        for (int round = 0; round < 3; ++round) {
            const int before = counterOf(1);
            std::atomic<int> acknowledged = before;
            Change change = increment(*clerk, 1);
            auto failure = std::async(std::launch::async, [&] {
                return refusalOf([&] {
                    // The step expression runs only after a post has returned and been counted.
                    // When a post throws, `change` therefore still holds the one without an
                    // answer: with 7 acknowledged, it carries 8.
                    for (;; change = updateOf(change.values, {{"COD_SUEL", acknowledged + 1},
                                                              {"COD_COMI", acknowledged + 1}})) {
                        post(*clerk, change);
                        ++acknowledged;
                    }
                });
            });
            waitUntil("some posts", [&] { return acknowledged >= before + 5; });
            strike();
            // This also joins the worker, which shares `change` by reference; the main thread may
            // use it only from here on.
            EXPECT_EQ(failure.get(), Kind::Unavailable);
            recover();

            // The last post may have been stored although its answer never came. With 7
            // acknowledged, 7 or 8 may be stored; 6 would mean that an acknowledged post was lost.
            EXPECT_THAT(counterOf(1) - acknowledged, testing::AnyOf(0, 1));
            // Repeats the unanswered post. Whether or not it was stored the first time, the
            // counter must end at 8, not 9.
            post(*clerk, change);
            EXPECT_EQ(counterOf(1), acknowledged + 1);
        }
    }

    // The order matters: the server is built from the cluster's address, and is destroyed before
    // the cluster.
    PostgresCluster cluster;
    ServerProcess process{cluster.uri()};
};

TEST_F(Survival, TwoHundredClerksShareAFewDatabaseConnections)
{
    const QByteArray request = RawClient::request("/v1/providers/DtsPNmConce/open", authorizationFor(process),
                                                  R"({"params": {"CODEMPR": 1, "cod_conc": 10}})");
    // Each is answered while all before it sit idle on their connections.
    std::list<RawClient> clerks;
    for (int count = 0; count < 200; ++count)
        ASSERT_EQ(clerks.emplace_back(process).exchange(request).status, 200);

    // All requests are sent before the first answer is read, so the clerks compete for the
    // database at the same time.
    for (RawClient& clerk : clerks)
        clerk.send(request);
    for (RawClient& clerk : clerks)
        EXPECT_THAT(clerk.receive().body, testing::HasSubstr("Sueldo básico"));
    EXPECT_LE(serverConnections(), server::DatabasePool::kSize);
}

TEST_F(Survival, RacingWritersOnTwoServersLoseNoUpdate)
{
    constexpr int kWriters = 6;
    constexpr int kPostsEach = 10;
    // A second process on the same database, so a lock inside one server could not keep the
    // writers apart.
    const ServerProcess second(cluster.uri());
    std::atomic<int> inserted = 0;

    // A refused update is tried again from a fresh read of the row. The five other writers succeed
    // ten times each, which allows 50 refusals; with ten successes of its own, a writer needs at
    // most 60 attempts.
    const auto write = [&](const std::unique_ptr<AppServer>& clerk, int mark) {
        const auto succeeds = [&](const Change& change) {
            const auto refusal = refusalOf([&] { post(*clerk, change); });
            EXPECT_THAT(refusal, testing::AnyOf(std::nullopt, Kind::Conflict));
            return !refusal;
        };
        // All six writers race to insert the same company. The losers are refused with a conflict
        // and go on to update the winner's row.
        inserted += succeeds(insertOf(
            {{"cod_empr", 6}, {"cod_suel", 0}, {"cod_con1", mark}, {"act_usua", ServerProcess::user()}}));
        // Each refusal is owed to another writer's success, which bounds the attempts.
        for (int posted = 0, attempts = 0; posted < kPostsEach && attempts < kWriters * kPostsEach;
             ++attempts)
            posted += succeeds(increment(*clerk, 6, mark));
    };

    std::vector<std::unique_ptr<AppServer>> clerks(kWriters);
    for (int writer = 0; writer < kWriters; ++writer)
        clerks[writer] = (writer % 2 ? second : process).signIn();
    std::vector<std::future<void>> writers(kWriters);
    // The clerk moves into the task, so each thread has one of its own.
    for (int writer = 0; writer < kWriters; ++writer)
        writers[writer] = std::async(std::launch::async, write, std::move(clerks[writer]), writer);
    for (auto& writer : writers)
        writer.get();

    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(counterOf(6), kWriters * kPostsEach);
}

TEST_F(Survival, AcknowledgedPostsOutliveAKilledServer)
{
    // SIGKILL cannot be caught, so the server gets no chance to finish or tidy up.
    strikeDuringPosts([&] { process.stop(SIGKILL); }, [&] { process.start(); });
}

TEST_F(Survival, AcknowledgedPostsOutliveADatabaseCrash)
{
    // The server must insist on durable commits whatever the cluster's default is.
    cluster.execute("alter role orvalt set synchronous_commit = off");
    strikeDuringPosts([&] { cluster.crash(); }, [&] { cluster.start(); });
}

TEST_F(Survival, ADatabaseRestartBetweenRequestsGoesUnnoticed)
{
    const auto clerk = process.signIn();
    // The row is read before the crash, and no request is made while the database is away.
    const Change change = increment(*clerk, 1);
    cluster.crash();
    cluster.start();
    post(*clerk, change);
    EXPECT_EQ(counterOf(1), 1);
}

TEST_F(Survival, OnlyTheLogTellsWhyTheDatabaseIsDown)
{
    const auto clerk = process.signIn();
    cluster.crash();
    // The text is compared whole, so any added detail about the cause would fail here. The log, in
    // contrast, must name the database's socket file.
    EXPECT_EQ(failureOf([&] { recordOf(*clerk, 1); }),
              "La base de datos no está disponible. Inténtelo de nuevo.");
    EXPECT_THAT(process.stop(SIGTERM).output, Mentions(".s.PGSQL."));
    cluster.start();
    process.start();
}

TEST_F(Survival, AStuckBackendKeepsItsPlaceInThePoolAndInItsUsersShare)
{
    using server::DatabasePool;
    DatabasePool pool([&] { return server::openPostgres(cluster.uri()); });
    // Holds a connection for each of these users, all at once.
    const std::function<void(const QStringList&)> borrow = [&](const QStringList& users) {
        // The next connection is asked for inside the callback of the last, so the outer ones stay
        // lent out until the recursion unwinds.
        if (!users.isEmpty())
            pool.use(users.first(), [&](server::Database&) { borrow(users.sliced(1)); });
    };
    const QStringList wholeShare(DatabasePool::kUserShare, "nomina");
    QStringList wholePool;
    // Distinct names, so that the pool's size is the limit met here and not one user's share.
    while (wholePool.size() < DatabasePool::kSize)
        wholePool << QString::number(wholePool.size());

    int backend = 0;
    pool.use("nomina", [&](server::Database& database) {
        backend = database.read("select pg_backend_pid()", {}).cell(0, 0).toInt();
    });
    // Process number 0 would make kill() signal the test's own process group.
    ASSERT_GT(backend, 0);
    {
        // A stopped process keeps its socket open, so the pool meets silence and not a broken
        // connection.
        kill(backend, SIGSTOP);
        const auto resume = qScopeGuard([&] { kill(backend, SIGCONT); });
        const auto ask = [](server::Database& database) { database.runCommandText({"select 1"}); };
        EXPECT_THAT(failureOf([&] { pool.use("nomina", ask); }), Mentions("no responde"));
        // The stuck connection still counts: the user's whole share no longer fits, nor does the
        // whole pool, but one place fewer does.
        EXPECT_THAT(failureOf([&] { borrow(wholeShare); }), Mentions("ocupado"));
        EXPECT_THAT(failureOf([&] { borrow(wholePool); }), Mentions("ocupado"));
        EXPECT_EQ(failureOf([&] { borrow(wholePool.sliced(1)); }), "");
    }
    // The place comes back some time after the backend resumes, hence the wait.
    waitUntil("the place to be free", [&] { return !refusalOf([&] { borrow(wholePool); }); });
    EXPECT_EQ(failureOf([&] { borrow(wholeShare); }), "");
}

TEST_F(Survival, OneUsersSlowTextsLeaveConnectionsForTheOthers)
{
    server::addUser(process.loginsFile(), "caja", "otra");
    const auto other = protocol::signIn({process.url()}, "caja", "otra");
    const QByteArray slow = RawClient::request("/v1/providers/DtsPTemporal/open", authorizationFor(process),
                                               R"({"commandText": "select 1 from pg_sleep(4) as pause"})");
    // Each client is destroyed as soon as it has sent, without reading an answer.
    for (int count = 0; count < 32; ++count)
        RawClient(process).send(slow);
    waitUntil("the texts to run", [&] { return serverConnections("wait_event = 'PgSleep'") > 0; });

    EXPECT_EQ(recordOf(*other, 1)["COD_SUEL"], 0);
    // Of the 32 texts sent, no more than one user's share may be asleep in the database at once.
    EXPECT_LE(serverConnections("wait_event = 'PgSleep'"), server::DatabasePool::kUserShare);
}

TEST_F(Survival, WhatIsSentAndWhatIsLeftUnreadAreBounded)
{
    // Three megabytes in the database, eighteen as JSON.
    EXPECT_THAT(failureOf([&] { cellsOf(*process.signIn(), "select repeat(chr(1), 3000000)"); }),
                Mentions("límite de tamaño"));

    // Without sockets, whose time limit would free the room on a slow machine.
    server::Api api([&] { return server::openPostgres(cluster.uri()); }, process.loginsFile());
    namespace wire = protocol::wire;
    const std::string credentials =
        wire::encode(wire::Credentials{ServerProcess::user(), process.password()});
    const std::string token =
        "Bearer " +
        wire::decodeGrant(api.answer({"/v1/login", {}, credentials}).answer.body).token.toStdString();
    // About 14 MB as JSON, since an "x" needs no escape: small enough to be answered alone.
    const std::string query = wire::encode(protocol::Query{"select repeat('x', 14000000)"});
    const server::Request large{"/v1/providers/DtsPTemporal/open", token, query};

    std::list<server::Reply> unread;
    // The list keeps the replies alive. Four hold about 56 MB, and the fifth, which would make 70,
    // is refused. Dropping one makes room again.
    for (const int status : {200, 200, 200, 200, 503})
        EXPECT_EQ(unread.emplace_back(api.answer(large)).answer.status, status);
    unread.pop_front();
    EXPECT_EQ(api.answer(large).answer.status, 200);
}

TEST_F(Survival, ANumberThatNoDoubleHoldsIsNotZero)
{
    // 1e400 fits a numeric but exceeds a double's range of about 1.8e308. The first three cells
    // must arrive as invalid variants, which do not equal 0.0.
    EXPECT_EQ(cellsOf(*process.signIn(), "select 'NaN'::float8, '-Infinity'::float8, 1e400::numeric, 0.0"),
              (QVariantList{{}, {}, {}, 0.0}));
}

TEST_F(Survival, TheClerkIsToldWhenAPostMayHaveBeenSaved)
{
    const auto clerk = process.signIn();
    const Change change = increment(*clerk, 1);
    const auto tryPost = [&] { return failureOf([&] { post(*clerk, change); }); };
    PostgresSession holder(cluster.adminUri());
    holder.execute("begin; select from nm_lirfo for update");

    auto underWay = std::async(std::launch::async, tryPost);
    // A backend waiting for the lock shows that the post has reached the database before the
    // server is killed.
    waitUntil("the post to arrive", [&] { return serverConnections("wait_event_type = 'Lock'") == 1; });
    process.stop(SIGKILL);
    EXPECT_THAT(underWay.get(), testing::AllOf(Mentions("no responde"), Mentions("se haya guardado")));
    // This attempt finds no server at all, so nothing can have been saved and the message is a
    // plain invitation to retry.
    EXPECT_THAT(tryPost(), Mentions("no responde. Inténtelo de nuevo."));
    process.start();
}

TEST_F(Survival, APostWhoseAnswerWasLostCanBeRepeated)
{
    const auto clerk = process.signIn();
    const Change change = increment(*clerk, 1);
    RawClient deaf(process);
    deaf.send(RawClient::request("/v1/providers/DtsPNmLirfo/apply", authorizationFor(process),
                                 protocol::wire::encode(change).c_str()));
    waitUntil("the post to be stored", [&] { return counterOf(1) == 1; });
    process.stop(SIGKILL);
    process.start();

    // The row already holds these values, so the repeat must succeed without counting twice.
    post(*clerk, change);
    EXPECT_EQ(counterOf(1), 1);
}

TEST_F(Survival, ARowHeldByAnotherProgramStopsOnlyItsOwnPost)
{
    const auto clerk = process.signIn();
    const Change change = increment(*clerk, 1);
    PostgresSession holder(cluster.adminUri());
    holder.execute("begin; select from nm_lirfo where cod_empr = 1 for update");

    EXPECT_THAT(failureOf([&] { post(*clerk, change); }), Mentions("bloqueada"));
    post(*clerk, increment(*clerk, 2));
    // A session left "idle in transaction" would count here, so the refused post must have ended
    // its transaction.
    EXPECT_EQ(serverConnections("state <> 'idle'"), 0);

    holder.execute("rollback");
    post(*clerk, change);
    EXPECT_EQ(counterOf(1), 1);
}

} // namespace
} // namespace orvalt::test
