/*
 * Exercises the platform's data set through an in-memory one with four rows, two of which pass the
 * filter. Opening applies the filter and runs the calculation handler; later changes go through
 * field setters that convert and validate first. The tests then check that a refused value, a
 * cancel or a failing handler leaves the earlier state in place.
 */
#include "support/Expect.h"
#include "support/MemoryDataSet.h"

namespace orvalt::test {
namespace {

class DataSetTest : public testing::Test {
protected:
    // Values come in pairs, one per column. The codes 0 and null fail the filter, which leaves
    // Ñandú with 12 and Álamo with 1. Column and field names differ in case and must still match.
    MemoryDataSet rows{{{"NAME", FieldType::Text}, {"CODE", FieldType::SmallInt}},
                       {"cero", 0LL, "Ñandú", 12LL, "sin código", {}, "Álamo", 1LL}};
    Field& code = rows.addField({"code", FieldType::SmallInt});
    Field& name = rows.addField({.name = "name", .size = 5, .required = true});
    Field& twice = rows.addField({.name = "twice", .calculated = true});
    int passes = 0;

    void SetUp() override
    {
        rows.setFilter("code >0");
        rows.onCalcFields.bind("calculate", [this](DataSet&) {
            ++passes;
            // The calculated field has to arrive empty on each pass, so no result of another row
            // or an older value shows through.
            EXPECT_TRUE(twice.isNull());
            twice.setValue(2 * code.toInt());
        });
        rows.open();
    }
};

TEST_F(DataSetTest, OpensOnTheFilteredAndCalculatedRows)
{
    ASSERT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(name.text(), "Ñandú");
    EXPECT_EQ(twice.text(), "24");
    EXPECT_EQ(twice.textAt(1), "2");
    EXPECT_THAT(failureOf([&] { code.setValue(3); }), Mentions("no está en edición"));

    rows.close();
    EXPECT_TRUE(name.isNull());
}

TEST_F(DataSetTest, NumbersAreNeverWrappedOrRounded)
{
    rows.edit();
    // A SmallInt runs from -32768 to 32767, so 40000 and -32769 are refused rather than wrapped,
    // and fractions are refused rather than rounded.
    for (const QVariant& bad :
         QVariantList{"abc", "1.5", "1,5", "1e2", "0x10", "1 2", 1.5, 40000, "-32769"}) {
        EXPECT_THROW(code.setValue(bad), ConversionError) << bad.toString().toStdString();
        EXPECT_EQ(code.toInt(), 12);
    }
    code.setText(" -32768 ");
    EXPECT_EQ(code.text(), "-32768");
    code.setText(" ");
    EXPECT_TRUE(code.isNull());
}

TEST_F(DataSetTest, ValidationSeesTheProposedValueAndARefusalChangesNothing)
{
    // The handler reads the proposed 7 from the field, though the field is back at 12 once it has
    // thrown.
    code.onValidate.bind("refuse", [](Field& field) { throw Exception("No " + field.text()); });
    rows.edit();
    // Opening has already run the handler; from zero, a pass caused by the refused value would
    // show.
    passes = 0;

    EXPECT_EQ(failureOf([&] { code.setValue(7); }), "No 7");
    EXPECT_EQ(code.toInt(), 12);
    EXPECT_EQ(twice.text(), "24");
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(rows.state(), DataSet::State::Edit);
}

TEST_F(DataSetTest, PostsOnlyStoredFieldsAndCancelRestores)
{
    rows.insert();
    code.setValue(5);
    // The required name is still null. The failed post leaves the insert pending, which is why
    // moving away is refused too.
    EXPECT_THAT(failureOf([&] { rows.post(); }), Mentions("debe tener un valor"));
    EXPECT_THAT(failureOf([&] { rows.moveTo(0); }), Mentions("Guarde o cancele"));
    name.setText("demasiado");
    rows.post();
    // The name is cut to its size of 5, and the calculated field is not among the posted values.
    EXPECT_THAT(rows.posted, testing::ElementsAre(QVariantMap{{"code", 5}, {"name", "demas"}}));

    rows.edit();
    code.setValue(6);
    rows.cancel();
    // The cancel brings back code 5 and its calculated double.
    EXPECT_EQ(twice.text(), "10");

    rows.insert();
    rows.cancel();
    // Two filtered rows plus the posted one; the cancelled insert leaves none behind.
    EXPECT_EQ(rows.recordCount(), 3);
}

TEST_F(DataSetTest, AnEditOrInsertThatCannotBeginLeavesNoTrace)
{
    rows.afterEdit.bind("fail", [](DataSet&) { throw Exception("falla"); });
    rows.onNewRecord = rows.afterEdit;

    EXPECT_EQ(failureOf([&] { rows.edit(); }), "falla");
    EXPECT_EQ(failureOf([&] { rows.insert(); }), "falla");
    EXPECT_EQ(rows.state(), DataSet::State::Browse);
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.recordIndex(), 0);
}

} // namespace
} // namespace orvalt::test
