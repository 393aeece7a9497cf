#include "server/RawClient.h"
#include "server/Records.h"
#include "server/standalone/Tokens.h"

#include <QRegularExpression>

#include <csignal>
#include <list>

namespace orvalt::test {
namespace {

using server::Tokens;
using testing::Not;

class Login : public testing::Test {
protected:
    SampleFile file;
    ServerProcess process{file.path};
};

TEST_F(Login, NothingElseAnswersWithoutAValidToken)
{
    QByteArray forged = authorizationFor(process);
    forged.replace(forged.size() - 3, 1, "x");
    const QByteArray body = R"({"commandText": "select 1", "arguments": [], "kind": "insert",
                                "table": "nm_lirfo", "values": {"cod_empr": 6}})";

    for (const char* path : {"/v1/providers/DtsPTemporal/open", "/v1/providers/DtsPNmLirfo/apply",
                             "/v1/methods/BuscarPathProgramaArreglo", "/v1/otra"}) {
        for (const QByteArray& header : {QByteArray(), QByteArray("Authorization: Bearer \r\n"), forged})
            EXPECT_EQ(RawClient(process).exchange(RawClient::request(path, header, body)).status, 401)
                << path;
    }
    EXPECT_EQ(recordOf(*process.signIn(), 6), QVariantMap());
}

TEST_F(Login, WrongPasswordAndUnknownUserLookAlike)
{
    const auto wrong = RawClient(process).exchange(RawClient::login(ServerProcess::user(), "otra"));
    const auto unknown = RawClient(process).exchange(RawClient::login("nadie", process.password()));
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(unknown.status, 401);
    EXPECT_EQ(wrong.body, unknown.body);
    EXPECT_EQ(refusalOf([&] { protocol::signIn({process.url()}, ServerProcess::user(), ""); }),
              Kind::Unauthorized);
}

TEST_F(Login, AFloodCannotExhaustMemory)
{
    // Hashed all at once, these would take 4 GiB.
    std::list<RawClient> flood;
    for (int count = 0; count < 64; ++count)
        flood.emplace_back(process).send(RawClient::login("nadie", "otra"));
    for (RawClient& client : flood)
        EXPECT_THAT(client.receive().status, testing::AnyOf(401, 503));

    const QString status = contentsOf(QString("/proc/%1/status").arg(process.pid()));
    const int peakKib = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toInt();
    EXPECT_GT(peakKib, 0);
    EXPECT_LT(peakKib, 768 * 1024);
    process.signIn();
}

TEST_F(Login, AFloodKeepsOutNeitherATokenHolderNorAnotherAddress)
{
    const QByteArray read = RawClient::request("/v1/providers/DtsPTemporal/open", authorizationFor(process),
                                               R"({"commandText": "select 1"})");
    // More than the server has connections for. Those that are refused hold none.
    for (int count = 0; count < 1200; ++count)
        RawClient(process, 2).send(RawClient::login("nadie", "otra"));

    EXPECT_EQ(RawClient(process, 2).exchange(read).status, 200);
    std::list<RawClient> office;
    for (int count = 0; count < 8; ++count)
        office.emplace_back(process).send(RawClient::login(ServerProcess::user(), process.password()));
    for (RawClient& clerk : office)
        EXPECT_EQ(clerk.receive().status, 200);
}

TEST_F(Login, NoSecretReachesALogOrAMessage)
{
    const QByteArray password = process.password().toUtf8();
    const QByteArray token = authorizationFor(process);
    QString seen;
    for (const QByteArray& request :
         {RawClient::request("/v1/login", {}, R"({"user": "nomina", "password": ")" + password),
          RawClient::login(password, password),
          RawClient::request("/v1/methods/BuscarPathProgramaArreglo", token,
                             R"({"arguments": [0, ")" + password + "\"]}")})
        seen += RawClient(process).exchange(request).body.c_str();
    seen += contentsOf(process.loginsFile());
    seen += process.stop(SIGTERM).output;

    EXPECT_THAT(seen, Not(Mentions(process.password())));
    EXPECT_THAT(seen, Not(Mentions(QString(token.trimmed().split(' ').last()))));
}

TEST_F(Login, ATokenEndsWithItsPasswordOrItsUser)
{
    const auto statusWith = [&](const QByteArray& token) {
        return RawClient(process)
            .exchange(RawClient::request("/v1/providers/DtsPTemporal/open", token,
                                         R"({"commandText": "select 1"})"))
            .status;
    };
    const QByteArray first = authorizationFor(process);
    server::addUser(process.loginsFile(), "caja", "otra");
    EXPECT_EQ(statusWith(first), 200);
    server::addUser(process.loginsFile(), ServerProcess::user(), process.password());
    EXPECT_EQ(statusWith(first), 401);

    const QByteArray second = authorizationFor(process);
    EXPECT_EQ(statusWith(second), 200);
    QFile::resize(process.loginsFile(), 0);
    EXPECT_EQ(statusWith(second), 401);
}

TEST_F(Login, NobodyPostsUnderAnothersName)
{
    const auto clerk = process.signIn();
    const QVariantMap record = recordOf(*clerk, 1);
    for (const Change& change :
         {updateOf(record, {{"ACT_USUA", "gerente"}}), insertOf({{"cod_empr", 6}, {"act_usua", "gerente"}})})
        EXPECT_THAT(failureOf([&] { post(*clerk, change); }), Mentions("a nombre del usuario"));
    EXPECT_EQ(recordOf(*clerk, 1), record);

    server::addUser(process.loginsFile(), "caja", "otra");
    const auto other = protocol::signIn({process.url()}, "caja", "otra");
    for (const Change& unstamped :
         {updateOf({{"cod_empr", 1}, {"cod_suel", 10}}, {{"cod_suel", 20}}), insertOf({{"cod_empr", 6}})}) {
        post(*other, unstamped);
        post(*other, unstamped);
        EXPECT_EQ(recordOf(*clerk, unstamped.values["cod_empr"].toInt())["ACT_USUA"], "caja");
    }
}

TEST_F(Login, OnlyTheLogTellsWhatIsWrongWithTheFile)
{
    QFile::remove(process.loginsFile());
    EXPECT_EQ(failureOf([&] { process.signIn(); }), "El servidor no pudo atender la solicitud.");
    EXPECT_THAT(process.stop(SIGTERM).output, Mentions(process.loginsFile()));
}

TEST(Tokens, ExpireAndAreBoundedForEachUser)
{
    Tokens tokens;
    const auto userOf = [&](const QByteArray& token, Tokens::Clock::time_point now) {
        return tokens.loginOf(token, now).value_or(server::Login()).user;
    };
    const auto start = Tokens::Clock::now();
    const QByteArray kept = tokens.issue({"caja"}, start);
    const QByteArray oldest = tokens.issue({"nomina"}, start);
    EXPECT_EQ(userOf(oldest, start + Tokens::kLifetime / 2), "nomina");
    EXPECT_EQ(userOf(oldest, start + Tokens::kLifetime), "");

    for (size_t count = 0; count < Tokens::kLimitPerUser; ++count)
        tokens.issue({"nomina"}, start);
    EXPECT_EQ(userOf(oldest, start), "");
    EXPECT_EQ(userOf(kept, start), "caja");
}

} // namespace
} // namespace orvalt::test
