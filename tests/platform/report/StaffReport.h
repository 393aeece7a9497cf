/*
 * Supplies report tests with one ready report, its data in memory and a temporary place for
 * output. The template refers to its data sets as Staff and Firm; the constructor opens the two
 * sources, links them to report data sets of those names and connects these to the report, after
 * which a test can print or change a value.
 */
#pragma once

#include "platform/report/PdfExport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "support/Expect.h"
#include "support/MemoryDataSet.h"
#include "support/Modals.h"
#include "support/Reports.h"

#include <QTemporaryDir>

namespace orvalt::test {

/// A report of three people, each on a Letter page of their own, under the firm's name and logo.
class StaffReport : public testing::Test {
protected:
    static report::Template design()
    {
        report::Template design{.title = "Personal",
                                .variables = {"Clerk"},
                                .layout = {{215.9, 279.4}, {10, 10, 10, 10}},
                                .dataSet = "Staff"};
        design.header.height = 30;
        report::Picture& logo = design.header.addPicture("Logo", {0, 0, 20, 20});
        logo.dataSet = "Firm";
        logo.dataField = "logo";
        design.header.addMemo("Firm", {30, 0, 150, 5}, {.stretched = true}, R"([Firm."name"] / [Page#])");

        design.data.height = 220;
        design.data.addMemo("Heading", {0, 0, 190, 5}, {.framed = true, .filled = true, .heading = true},
                            R"(  Ficha [staff."ID"])");
        // The data field supplies the text of this memo, so the literal does not show.
        report::Memo& name = design.data.addMemo("Name", {0, 6, 10, 5}, {.bold = true}, "unused");
        name.dataSet = "Staff";
        name.dataField = "name";
        design.data.addMemo("Post", {60, 6, 20, 5}, {}, "Oficina");

        design.footer.height = 10;
        design.footer.addMemo("Clerk", {0, 0, 50, 5}, {.italic = true}, "Por [Clerk]");
        return design;
    }

    StaffReport()
    {
        staff.open();
        firm.open();
        staffData.setDataSet(&staff);
        firmData.setDataSet(&firm);
        connect(report);
    }

    // Lets a test give a second report the same data and clerk; the footer then reads Por ana.
    void connect(report::Report& other)
    {
        other.addDataSet(staffData);
        other.addDataSet(firmData);
        other.onGetValue.bind("clerk", [](const QString&, QVariant& value) { value = "ana"; });
    }

    // Leaves the data set in edit mode without posting, so the report is printed from a row still
    // being edited.
    static void change(DataSet& dataSet, QStringView field, const QVariant& value)
    {
        dataSet.edit();
        dataSet.fieldByName(field).setValue(value);
    }

    MemoryDataSet staff{{{"id", FieldType::Integer}, {"name"}},
                        {1, "Inés Muñoz", 2, "Rufino Peña", 3, "Ines Rojas"}};
    MemoryDataSet firm{{{"name"}, {"logo", FieldType::Blob}}, {"Acme", QVariant()}};
    report::ReportDataSet staffData{"Staff"};
    report::ReportDataSet firmData{"Firm"};
    // Declared after the data it uses, since members are destroyed in reverse order and the report
    // is then gone before its data sets.
    report::Report report{"Report", design()};
    report::PdfExport filter{"Pdf"};
    QTemporaryDir folder;
    QString pdf = folder.filePath("out.pdf");
    Modals modals;
};

} // namespace orvalt::test
