/*
 * Checks how filled bands are cut into pages 20 high. Rows are taken by position across
 * consecutive bands, and one that would cross the page's end moves whole to the next page. Results
 * are compared as one-line sketches.
 */
#include "platform/report/Pagination.h"
#include "support/Expect.h"

namespace orvalt::test {
namespace {

using namespace report;

Item row(const QString& text, qreal top, qreal height = 5)
{
    return {.box = {0, top, 10, height}, .text = text};
}

Item heading(const QString& text, qreal top)
{
    return {.box = {0, top, 10, 5}, .text = text, .style = {.heading = true}};
}

/// "text@top" for each item, with a bar between pages.
QString sketch(const QList<Page>& pages)
{
    QStringList sketches;
    for (const Page& page : pages) {
        QStringList items;
        for (const Item& item : page)
            items << QString("%1@%2").arg(item.text).arg(item.box.top());
        sketches << items.join(' ');
    }
    return sketches.join(" | ");
}

TEST(Pagination, BreaksBetweenRows)
{
    // In "out of order", b would span 16 to 21, so the second page starts at 16 and c lands at 24
    // - 16 = 8. In "a heading keeps its row", b would end at 23; the heading at 12 moves along and
    // b lands at 6.
    const struct {
        const char* what;
        QList<FilledBand> bands;
        const char* pages;
    } cases[] = {
        {"no rows", {}, ""},
        {"an exact fit", {{40, {row("a", 0), row("b", 15)}}}, "a@0 b@15"},
        {"out of order", {{40, {row("c", 24), row("a", 1), row("b", 16)}}}, "a@1 | b@0 c@8"},
        {"a row moves whole", {{40, {row("a", 0), row("b", 14), row("c", 15, 6)}}}, "a@0 | b@0 c@1"},
        {"a heading keeps its row", {{40, {row("a", 0), heading("H", 12), row("b", 18)}}}, "a@0 | H@0 b@6"},
        {"a long blank makes no page", {{300, {row("a", 90), row("b", 200)}}}, "a@0 | b@0"},
        {"bands follow on", {{8, {row("a", 1)}}, {8, {row("b", 1)}}, {8, {row("c", 1)}}}, "a@1 b@9 | c@0"},
    };
    for (const auto& [what, bands, pages] : cases)
        EXPECT_EQ(sketch(paginate(bands, 20)), pages) << what;
}

TEST(Pagination, RefusesARowTallerThanThePage)
{
    // A row 21 high fits on no page of 20, so it is refused instead of cut.
    EXPECT_THAT(failureOf([] { paginate({{40, {row("a", 0, 21)}}}, 20); }), Mentions("no cabe"));
}

} // namespace
} // namespace orvalt::test
