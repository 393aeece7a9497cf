/*
 * Pins how comma text is split into entries, one table row per rule, and that joining the entries
 * and splitting again gives the same list.
 */
#include "protocol/CommaText.h"

#include "support/Expect.h"

namespace orvalt::protocol {
namespace {

TEST(CommaText, SplitsAtCommasAndBlanksOutsideQuotes)
{
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {" \t ", {}},
        {"a,b", {"a", "b"}},
        {"  a ,\tb\n", {"a", "b"}},
        {"dos palabras", {"dos", "palabras"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {R"("uno, dos", "di ""sí""",x"y)", {"uno, dos", R"(di "sí")", R"(x"y)"}},
        {R"("sin cierre, )", {"sin cierre, "}},
    };
    for (const auto& [text, entries] : cases) {
        EXPECT_EQ(splitCommaText(text), entries) << text.toStdString();
        // Compares entries, not texts, because several texts share one list: a,b and its padded
        // form both give a and b.
        EXPECT_EQ(splitCommaText(joinCommaText(entries)), entries);
    }
}

} // namespace
} // namespace orvalt::protocol
