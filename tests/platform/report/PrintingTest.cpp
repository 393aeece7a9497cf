/*
 * Prints a three-person report to a test print server or to a PDF file and checks where the output
 * went and what it held. The fixture adds a printer setup dialog that works on the same report, so
 * a choice made in setup decides what a later print does. Dialogs are modal, so a test queues its
 * answers before the call that opens them. Each test builds its server before the first setup or
 * print.
 */
#include "StaffReport.h"
#include "platform/report/PrinterSetupDialog.h"
#include "support/PrintServer.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

namespace orvalt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Printing : public StaffReport {
protected:
    Printing() { report.PrintOptions.ShowDialog = false; }

    // Queues the answer first, because execute opens the dialog and returns after it has closed.
    // For Rejected the handler leaves the dialog unaccepted, and execute must then report false.
    void setUpPrinter(const QString& name, QDialog::DialogCode answer = QDialog::Accepted)
    {
        modals.inNextDialog([&](QDialog& dialog) {
            child<QComboBox>(dialog, "printers").setCurrentText(name);
            if (answer == QDialog::Accepted)
                dialog.accept();
        });
        EXPECT_EQ(setup.execute(nullptr), answer == QDialog::Accepted);
    }

    // Gives the text of the failure; the tests take an empty string for a print that went through.
    QString print()
    {
        return failureOf([this] { report.print(nullptr); });
    }

    report::PrinterSetupDialog setup{"Setup", report};
};

TEST_F(Printing, GoesToTheDefaultPrinterUntilAnotherIsChosen)
{
    const PrintServer server({{"Office"}, {"Archive"}});
    EXPECT_EQ(print(), "");
    setUpPrinter("Archive", QDialog::Rejected);
    EXPECT_EQ(print(), "");
    setUpPrinter("Archive");
    change(staff, u"name", "Nuevo Nombre");
    EXPECT_EQ(print(), "");

    EXPECT_THAT(server.jobs(), ElementsAre("Office", "Office", "Archive"));
    EXPECT_EQ(pdfPages(server.document(1)).size(), 3);
    EXPECT_THAT(pdfLines(server.document(3)), Contains("Nuevo Nombre Oficina"));
    // The Post memo starts 60 into the band and the left margin adds 10, so the word must begin
    // close to 70.
    EXPECT_NEAR(pdfWordBox(server.document(3), "Oficina").left(), 70.5, 0.3);
}

TEST_F(Printing, ThePrintDialogDecidesForOnePrintOnly)
{
    const PrintServer server({{"Office"}, {"Archive"}});
    setUpPrinter("Archive");

    report.PrintOptions.ShowDialog = true;
    modals.inNextDialog([this](QDialog& dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "printers").currentText(), "Archive");
        child<QRadioButton>(dialog, "printRange").setChecked(true);
        // Pages 2 to 2 of three leave just the sheet of the second person.
        child<QSpinBox>(dialog, "from").setValue(2);
        child<QSpinBox>(dialog, "to").setValue(2);
        choosePrintToFile(dialog, pdf);
    });
    EXPECT_EQ(print(), "");
    EXPECT_THAT(pdfLines(pdf), ElementsAre("Acme / 2", "Ficha 2", "Rufino Peña Oficina", "Por ana"));

    report.PrintOptions.ShowDialog = false;
    // Neither the page range nor the file carries over: this print has three pages again and goes
    // to Archive as the server's single job.
    EXPECT_EQ(print(), "");
    EXPECT_THAT(server.jobs(), ElementsAre("Archive"));
    EXPECT_EQ(pdfPages(server.document(1)).size(), 3);
}

TEST_F(Printing, BothDialogsOpenOnWhatWasSetUp)
{
    const PrintServer server({{"Office"}, {"Archive"}});
    const QString file = folder.filePath("sin extensión");
    modals.inNextDialog([&](QDialog& dialog) {
        dynamic_cast<QPrintDialog&>(dialog).printer()->setPageSize(QPageSize(QPageSize::A4));
        choosePrintToFile(dialog, file);
    });
    ASSERT_TRUE(setup.execute(nullptr));

    const auto accept = [](QDialog& dialog) { dialog.accept(); };
    modals.inNextDialog(accept);
    ASSERT_TRUE(setup.execute(nullptr));
    report.PrintOptions.ShowDialog = true;
    modals.inNextDialog(accept);
    EXPECT_EQ(print(), "");

    EXPECT_THAT(server.jobs(), ElementsAre());
    // The design is Letter, so A4 shows that the page size given in the setup dialog won.
    EXPECT_THAT(outputOf("pdfinfo", {file}), Mentions("(A4)"));

    setUpPrinter("Archive");
    modals.inNextDialog(accept);
    EXPECT_EQ(print(), "");
    ASSERT_THAT(server.jobs(), ElementsAre("Archive"));
    // The paper size outlives the change from file to printer.
    EXPECT_THAT(outputOf("pdfinfo", {server.document(1)}), Mentions("(A4)"));
}

TEST_F(Printing, AStoppedPrinterAndARejectedJobAreFailures)
{
    const PrintServer server({{.name = "Office", .stopped = true}, {.name = "Archive", .rejecting = true}});
    EXPECT_THAT(print(), Mentions("«Office» no está disponible"));
    setUpPrinter("Archive");
    EXPECT_THAT(print(), Mentions("«Archive» rechazó el informe"));
    EXPECT_THAT(server.jobs(), ElementsAre());
}

TEST_F(Printing, WithoutAPrinterOnlyAChosenFileWillDo)
{
    const PrintServer server({});
    EXPECT_THAT(print(), Mentions("No hay ninguna impresora"));

    modals.inNextDialog([this](QDialog& dialog) { choosePrintToFile(dialog, pdf); });
    ASSERT_TRUE(setup.execute(nullptr));
    EXPECT_EQ(print(), "");
    EXPECT_EQ(pdfPages(pdf).size(), 3);

    change(firm, u"name", "Otra");
    // The file exists by now, so each print asks about it. No leaves the old page, with Acme, and
    // still counts as no failure, while Yes writes the new name.
    for (const auto& [answer, header] :
         {std::pair{QMessageBox::No, "Acme / 1"}, {QMessageBox::Yes, "Otra / 1"}}) {
        modals.answer(answer);
        EXPECT_EQ(print(), "");
        EXPECT_THAT(pdfLines(pdf), Contains(header));
    }

    folder.remove();
    EXPECT_THAT(print(), Mentions("No se pudo escribir"));
}

} // namespace
} // namespace orvalt::test
