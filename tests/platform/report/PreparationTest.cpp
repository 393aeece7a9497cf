/*
 * Checks the step that turns a template and its data sets into pages of placed texts. Preparing
 * walks the staff records, evaluates the bracketed expressions and lets a hook alter objects
 * before a band is printed. The tests also look at what must stay as it was afterwards: the
 * current record, a pending edit and the template's own texts.
 */
#include "platform/report/Preparation.h"

#include "StaffReport.h"
#include "platform/report/TextBlock.h"

#include <QDate>

namespace orvalt::test {
namespace {

using namespace report;
using testing::ElementsAre;
using Preparation = StaffReport;

QStringList textsOf(const Page& page)
{
    QStringList texts;
    for (const Item& item : page)
        texts << item.text;
    return texts;
}

TEST_F(Preparation, PrintsEveryRecordAndLeavesAnEditAlone)
{
    // Starts in the middle with an unsaved change. The run must print the records before and
    // after, show the changed name, and come back to this record without posting it.
    staff.moveTo(1);
    change(staff, u"name", "Sin guardar");

    const QList<Page> pages = report.prepare().pages;

    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(textsOf(pages[0]), ElementsAre("Acme / 1", "  Ficha 1", "Inés Muñoz", "Oficina", "Por ana"));
    EXPECT_THAT(textsOf(pages[1]), ElementsAre("Acme / 2", "  Ficha 2", "Sin guardar", "Oficina", "Por ana"));
    EXPECT_EQ(staff.recordIndex(), 1);
    EXPECT_TRUE(staff.isEditing());
    EXPECT_TRUE(staff.posted.isEmpty());
}

TEST_F(Preparation, WhatTheHookChangesLastsForOneBand)
{
    int bands = 0;
    report.onBeforePrint.bind("first", [&bands](ReportObject& object) {
        ReportObject* heading = object.findObject(u"HEADING");
        // Bands without a heading give null here, and the short circuit keeps them out of the
        // count, so only the first band that has one is altered.
        if (heading && ++bands == 1) {
            heading->visible = false;
            dynamic_cast<Memo&>(*object.findObject(u"post")).text = "[Date]";
        }
    });

    const QList<Page> pages = report.prepare().pages;

    ASSERT_EQ(pages[0].size(), 4);
    EXPECT_EQ(pages[0][1].box.top(), 10 + 30 + 6) << "A hidden object leaves its space blank";
    // The text set by the hook is still evaluated as an expression, so a date is printed and not
    // "[Date]".
    EXPECT_TRUE(QDate::fromString(pages[0][2].text, u"dd/MM/yyyy").isValid());
    EXPECT_THAT(textsOf(pages[1]), ElementsAre("Acme / 2", "  Ficha 2", "Rufino Peña", "Oficina", "Por ana"));
}

TEST_F(Preparation, AnExpressionThatNamesNothingIsAnError)
{
    // The firm does have a name, but once only the logo is exposed it must be reported like a
    // field that does not exist.
    firmData.exposeOnly({"LOGO"});
    for (const auto& [text, culprit] : {std::pair{"[Nobody]", "«Nobody»"},
                                        {R"([Nowhere."name"])", "«Nowhere»"},
                                        {R"([Staff."pay"])", "«pay»"},
                                        {R"([Firm."name"])", "«name»"}}) {
        Template faulty = design();
        faulty.header.memos.front().text = text;
        Report other("Other", faulty);
        connect(other);
        EXPECT_THAT(failureOf([&] { other.prepare(); }), Mentions(QString(culprit)));
    }
}

TEST_F(Preparation, RefusesToCrossTheRightMarginOrTheSheetsLeftEdge)
{
    Template outdented = design();
    // Starts the memo 1 mm to the left of the margin. With a left margin of 22 it still lies on
    // the sheet, with 0 it would begin at -1.
    outdented.data.memos.front().box.moveLeft(-1);
    Report other("Other", outdented);
    connect(other);
    const auto failureWith = [&](qreal left, qreal right) {
        return failureOf([&] { preparePages(other, {outdented.layout.paper, {left, 10, right, 10}}); });
    };
    // On a sheet 215.9 wide these margins leave 189 mm, which is enough; a right margin of 40
    // leaves only 153.9.
    EXPECT_EQ(failureWith(22, 4.9), "");
    EXPECT_THAT(failureWith(22, 40), Mentions("no cabe a lo ancho"));
    EXPECT_THAT(failureWith(0, 10), Mentions("Aumente el margen izquierdo"));
}

TEST(TextBlock, JoinsTheLettersOfAScriptThatNeedsIt)
{
    const auto widthOf = [](const QString& text) {
        return TextBlock({.box = {0, 0, 100, 10}, .text = text}).boxesOf(0, text.size()).value(0).width();
    };
    // Joined, this letter is far narrower than on its own.
    EXPECT_LT(widthOf("بببب"), 3 * widthOf("ب"));
}

TEST_F(Preparation, OpensAClosedDataSetOnlyIfAllowed)
{
    staff.close();
    EXPECT_THAT(failureOf([&] { report.prepare(); }), Mentions("no están abiertos"));

    // The data set is still closed from above, so only this setting can make the difference.
    staffData.OpenDataSource = true;
    EXPECT_EQ(report.prepare().pages.size(), 3);
}

} // namespace
} // namespace orvalt::test
