#include "server/RawClient.h"
#include "server/Records.h"

#include <csignal>
#include <list>

namespace orvalt::test {
namespace {

using protocol::signIn;

TEST(Http, AnswersAnyBadRequestWith4xxAndGoesOn)
{
    const SampleFile file;
    ServerProcess process(file.path);
    const QByteArray token = authorizationFor(process);
    const QByteArray open = "/v1/providers/DtsPTemporal/open";
    const QByteArray apply = "/v1/providers/DtsPNmLirfo/apply";
    const QByteArray method = "/v1/methods/BuscarPathProgramaArreglo";
    const QByteArray nested = QByteArray(30'000, '[') + QByteArray(30'000, ']');
    const QByteArray megabyte(1'000'000, '1');
    const auto to = [&](const QByteArray& path, const QByteArray& body) {
        return RawClient::request(path, token, body);
    };

    const std::pair<QByteArray, int> cases[] = {
        {to(open, ""), 400},
        {to(open, R"({"commandText": "select 1")"), 400},
        {to(open, "{\"commandText\": \"\xff\"}"), 400},
        {to(open, R"({"commandText": 1})"), 400},
        {to(open, R"({"commandText": "select :a", "params": [1]})"), 400},
        {to(open, R"({"commandText": "select :a", "params": {"a": {}}})"), 400},
        {to(open, R"({"commandText": "select :a", "params": {"a": )" + nested + "}}"), 400},
        {to(open, nested), 400},
        {to(method, R"({"arguments": )" + nested + "}"), 400},
        {to(method, R"({"arguments": [1, 2, 3, 4, 5]})"), 400},
        {to(apply, R"({"kind": "delete", "table": "nm_lirfo", "values": {"cod_empr": 1}})"), 400},
        {to(apply, R"({"kind": "insert", "table": "nm_lirfo", "values": {"cod_empr": 9, "otra": 1}})"), 400},
        {to(apply,
            R"({"kind": "insert", "table": "nm_lirfo", "values": {"cod_empr": 18446744073709551615}})"),
         400},
        {to(apply, R"({"kind": "insert", "table": "nm_lirfo", "values": {"cod_empr": true}})"), 400},
        {to(apply, R"({"kind": "insert", "table": "nm_lirfo", "values": {"cod_empr": 1}})"), 409},
        {to("/v1/login", R"({"user": ["nomina"], "password": null})"), 400},
        {to("/v1/providers/%FF/open", "{}"), 404},
        {to("/v1/providers/open", "{}"), 404},
        {to("/v1/methods/Otro", R"({"arguments": []})"), 404},
        {to("/" + megabyte.left(7000), "{}"), 404},
        {to("/" + megabyte, "{}"), 400},
        {to(open, megabyte), 413},
        {"GET /v1/login HTTP/1.1\r\n\r\n", 405},
        {"\x16\x03\x01 no es HTTP\r\n\r\n", 400},
        {"POST /v1/login HTTP/1.1\r\n\r\n", 400},
        {"POST /v1/login HTTP/1.1\r\nContent-Length: -1\r\n\r\n" + megabyte, 400},
        {"POST /v1/login HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n" + megabyte, 413},
        {"POST /v1/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\n" + megabyte, 400},
        {RawClient::request(open, token + "Larga: " + megabyte + "\r\n", "{}"), 400},
        {RawClient::request(open, token + QByteArray("Otra: 1\r\n").repeated(10'000), "{}"), 400},
        {RawClient::request(open, token + "Range: bytes=1-2" + QByteArray(",1-2").repeated(1900) + "\r\n",
                            "{}"),
         400},
        {RawClient::request(method + "Otro", token + "Range: bytes=0-\r\n", R"({"arguments": []})"), 404},
        {RawClient::request("/", token + "rAnGe: bytes=" + megabyte.left(8000) + "-\r\n", ""), 400},
    };
    for (const auto& [request, status] : cases) {
        const protocol::wire::Answer answer = RawClient(process).exchange(request);
        EXPECT_EQ(answer.status, status) << request.left(300).toStdString();
        EXPECT_THAT(answer.body, testing::StartsWith(R"({"error":)"));
    }

    EXPECT_EQ(RawClient(process).exchange(to(open, R"({"commandText": "select 1 as uno"})")).body,
              R"({"columns":[{"name":"uno","type":"integer"}],"rows":[[1]]})");
    process.stop(SIGTERM).require();
}

TEST(Http, ABodyNeverRunsAsTheNextRequest)
{
    const SampleFile file;
    ServerProcess process(file.path);
    const QByteArray token = authorizationFor(process);
    const QByteArray open = "/v1/providers/DtsPTemporal/open";
    const QByteArray sound = RawClient::request(open, token, R"({"commandText": "select 1"})");

    for (const char* framing : {
             "Content-Length: x99\r\n\r\n",
             "Content-Length:\r\n\r\n",
             "Content-Length : 99\r\n\r\n",
             " Content-Length: 99\r\n\r\n",
             "Content-Length: 99\nOtra: 1\r\n\r\n",
             "Content-Length: 0\r\ncontent-length: 99\r\n\r\n",
             "Transfer-Encoding : chunked\r\n\r\n",
             "Transfer-Encoding: chunked\r\n\r\n2\r\n{}de más\r\n",
         }) {
        RawClient clerk(process);
        ASSERT_EQ(clerk.exchange(sound).status, 200);
        EXPECT_EQ(clerk.exchange("POST " + open + " HTTP/1.1\r\n" + token + framing + sound).status, 400)
            << framing;
        EXPECT_EQ(clerk.receive().status, 0) << framing;
    }
    process.stop(SIGTERM).require();
}

TEST(Http, StrangersCannotKeepClerksOut)
{
    const SampleFile file;
    ServerProcess process(file.path);
    const QByteArray malformed = RawClient::request("/v1/login", {}, "{");
    RawClient clerk(process);
    ASSERT_EQ(clerk.exchange(RawClient::login(ServerProcess::user(), process.password())).status, 200);

    RawClient insistent(process);
    EXPECT_EQ(insistent.exchange(malformed).status, 400);
    EXPECT_EQ(insistent.exchange(malformed).status, 0);

    std::list<RawClient> silent;
    for (int count = 0; count < 960; ++count)
        silent.emplace_back(process);
    EXPECT_EQ(failureOf([&] { process.signIn(); }), "");
    for (int count = 0; count < 2; ++count)
        EXPECT_EQ(clerk.exchange(malformed).status, 400);
    process.stop(SIGTERM).require();
}

TEST(Http, StopsOnSigtermWhileClientsIdleOrStall)
{
    const SampleFile file;
    ServerProcess process(file.path);
    RawClient stalled(process);
    stalled.send("POST /v1/login HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
    const auto idle = process.signIn();

    process.stop(SIGTERM).require();
    EXPECT_EQ(refusalOf([&] { recordOf(*idle, 1); }), Kind::Unavailable);
}

TEST(Tls, ClientVerifiesTheCertificateAndTheName)
{
    const SampleFile file;
    ServerProcess process(file.path, ServerProcess::Security::Tls);
    const QString stranger = file.folder.filePath("otro.pem");
    makeCertificate(stranger, file.folder.filePath("otra-llave.pem"));

    const std::pair<protocol::RemoteAddress, QString> cases[] = {
        {{process.url(), stranger}, "no es de confianza"},
        {{process.url(), ""}, "no es de confianza"},
        {{process.url().replace("127.0.0.1", "localhost"), process.caFile()}, "no corresponde a ese nombre"},
        {{process.url(), file.folder.filePath("falta.pem")}, "No se pueden leer los certificados"},
        {{process.url().replace("https", "http"), ""}, "no responde"},
        {{"http://192.0.2.1:8080", ""}, "debe ir cifrada"},
        {{"http://127.0.0.1.example.invalid", ""}, "debe ir cifrada"},
        {{"https://nomina:secreto@127.0.0.1", ""}, "debe tener la forma"},
    };
    for (const auto& [address, message] : cases) {
        const auto attempt = [&, &to = address] { signIn(to, ServerProcess::user(), process.password()); };
        EXPECT_THAT(failureOf(attempt), Mentions(message)) << address.url.toStdString();
    }

    // Larger than the socket takes at once.
    const QString large(50'000, u'x');
    EXPECT_TRUE(cellsOf(*process.signIn(), "select :large from nm_conce limit 100", {{"large", large}}) ==
                QVariantList(100, large));
    process.stop(SIGTERM).require();
}

TEST(Tls, ClientOutlivesTheServerAndFindsItAgain)
{
    const SampleFile file;
    ServerProcess process(file.path, ServerProcess::Security::Tls);
    auto leaving = process.signIn();
    const auto staying = process.signIn();
    const QVariantMap record = recordOf(*staying, 1);
    std::signal(SIGPIPE, SIG_DFL);

    for (const int signal : {SIGTERM, SIGKILL}) {
        process.stop(signal);
        process.start();
        EXPECT_EQ(recordOf(*staying, 1), record);
    }

    process.stop(SIGTERM);
    EXPECT_THAT(failureOf([&] { recordOf(*staying, 1); }), Mentions("no responde"));
    leaving.reset();
}

} // namespace
} // namespace orvalt::test
