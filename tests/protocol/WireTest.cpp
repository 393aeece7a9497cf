/*
 * Checks edges of the wire decoding: a time is kept as sent, ill-fitting rows are refused and a
 * proxy's page becomes a server error.
 */
#include "protocol/Wire.h"

#include "protocol/DateTimeText.h"
#include "support/Expect.h"

namespace orvalt::protocol::wire {
namespace {

using test::failureOf;
using test::Mentions;

TEST(Wire, KeepsAnHourThatDaylightSavingSkips)
{
    qputenv("TZ", "CST6CDT,M3.2.0,M11.1.0");
    tzset();
    // In this zone clocks jump from 2:00 to 3:00 on the second Sunday of March, here 8 March 2026,
    // so 2:30 does not exist in local time.
    const QString skipped = "2026-03-08 02:30:00";
    EXPECT_EQ(dateTimeText(parseDateTime(skipped)), skipped);
}

TEST(Wire, RefusesRowsThatDoNotFitTheirColumns)
{
    // One smallint column is declared, so a row needs exactly one whole number; these have two,
    // none, no row array, a fraction and a string.
    for (const std::string rows : {"[[1, 2]]", "[[]]", "[1]", "[[1.5]]", R"([["1"]])"}) {
        const std::string answer =
            R"({"columns": [{"name": "cod_suel", "type": "smallint"}], "rows": )" + rows + "}";
        EXPECT_THAT(failureOf([&] { decodeRowSet(answer); }), Mentions("rows")) << rows;
    }
}

TEST(Wire, MakesSenseOfAProxysFailure)
{
    const ServerError failure = decodeFailure({502, "<html>Bad Gateway</html>"});
    EXPECT_EQ(failure.kind(), ServerError::Kind::Unavailable);
    EXPECT_THAT(QString(failure.what()), Mentions("502"));
}

} // namespace
} // namespace orvalt::protocol::wire
