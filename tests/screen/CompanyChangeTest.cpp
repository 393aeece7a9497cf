/*
 * Follows what happens when the screen opens on a company, changes to another or refreshes. The
 * session records requests by name and can fail a chosen one, so the checks cover the order of
 * requests as well as what the widgets show. A change that fails must leave the screen without a
 * record until a refresh succeeds.
 */
#include "support/ScreenFixture.h"

#include "framework/Ugnnorma.h"
#include "platform/ui/Application.h"

#include <QAbstractItemView>

namespace orvalt::test {
namespace {

using testing::ElementsAre;
using CompanyChange = ScreenFixture;

TEST_F(CompanyChange, TheWindowStartsOnTheSessionsCompanyOrElseTheFirst)
{
    // The sample data has no company 900 and the empty text names none, so both fall back to
    // company 1. The parameter is set while no window is open, so that the new one starts with it.
    for (const auto& [asked, shown] : {std::pair{"4", 4}, {"900", 1}, {"", 1}}) {
        destroy();
        gStParEmp = asked;
        open();
        EXPECT_EQ(application().Tag, shown);
        EXPECT_EQ(field(u"cod_empr").toInt(), shown);
        EXPECT_EQ(record().recordCount(), 1);
    }
}

TEST_F(CompanyChange, TheRecordIsOpenedAndNamedOnlyAfterTheFormsOwnRequests)
{
    session.requests.clear();
    pickCompany(2);

    // The form's own requests come first, then the record, then the names of the roles, one
    // request per entry of kRoles.
    const QStringList expected =
        QStringList{"DtsPMaestro"} +
        QStringList{"DtsGnEmpre", "BuscarPathProgramaArreglo", "DtsPNmConce", "DtsPMaestro", "DtsPGnEmpresa",
                    "DtsPMaestro"} +
        QStringList{"DtsPNmLirfo"} + QStringList(std::size(kRoles), "DtsPNmConce");
    EXPECT_EQ(session.takeRequests(), expected);
    EXPECT_EQ(field(u"DtfNmbEmpresa").text(),
              session.query("select nom_empr from gn_empre where cod_empr = 2"));
    EXPECT_EQ(find<QLineEdit>("DBEcod_suel").text(), session.stored("cod_suel", 2));
    EXPECT_EQ(FrmNmLirfo->gSmPaiEmpr, 2);
    EXPECT_EQ(FrmNmLirfo->gStSQLQryNmLirfo, " select * from nm_lirfo\r\n");
}

TEST_F(CompanyChange, EachPickRunsTheChangeOnceEvenOfTheSameCompany)
{
    QComboBox* box = FrmNmLirfo->cmbEmpresa;
    session.requests.clear();
    // Down steps from company 1 to 2 in the closed box; Return in the open list then picks 2
    // again.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(session.takeRequests().count("DtsGnEmpre"), 1);

    box->showPopup();
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(session.takeRequests().count("DtsGnEmpre"), 1);
    EXPECT_EQ(application().Tag, 2);
}

TEST_F(CompanyChange, AFailureAtAnyStepLeavesNoRecordUntilARefreshSucceeds)
{
    // The number is how many requests of that name pass before one fails: DtsPMaestro runs three
    // times in a change, so 0, 1 and 2 break it at each of them.
    const std::pair<const char*, int> steps[] = {
        {"DtsPMaestro", 0}, {"DtsGnEmpre", 0},  {"BuscarPathProgramaArreglo", 0},
        {"DtsPNmConce", 0}, {"DtsPMaestro", 1}, {"DtsPGnEmpresa", 0},
        {"DtsPMaestro", 2}, {"DtsPNmLirfo", 0}, {"DtsPNmConce", 9},
    };
    for (const auto& [request, skipped] : steps) {
        SCOPED_TRACE(testing::Message() << request << ' ' << skipped);
        pickCompany(1);
        session.failAt(request, skipped);
        pickCompany(2);
        EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
        EXPECT_EQ(type("DBEcod_suel", "1").text(), "");
        EXPECT_FALSE(record().isActive());
        EXPECT_FALSE(FrmNmLirfo->Imprimir1->isEnabled());
        EXPECT_TRUE(find<QLabel>("notice").isVisible());

        // The refresh keeps the company that was picked, though its first loading failed.
        command("Refrescar");
        EXPECT_EQ(field(u"cod_empr").toInt(), 2);
        EXPECT_EQ(find<QLabel>("Lblcod_pri1").text(), "Decimo Cuarto");
    }
}

TEST_F(CompanyChange, ARefreshReadsTheCompaniesAgainAndListsNoneWhoseRecordCouldNotShow)
{
    // Company 0 is stored but must stay off the list, whereas 900 appears; the new country of
    // company 1 shows in its label.
    session.execute(
        "update gn_empre set pai_empr = 11 where cod_empr = 1; insert into gn_empre (cod_empr, ini_empr, nom_empr, nit_empr) values (0, 'C', 'Cero', 1), (900, 'N', 'Nueva', 1)");
    command("Refrescar");
    EXPECT_EQ(find<QLabel>("Lblcod_suel").text(), "Haber Básico");
    EXPECT_GE(FrmNmLirfo->cmbEmpresa->indexOfCode("900"), 0);
    EXPECT_EQ(FrmNmLirfo->cmbEmpresa->indexOfCode("0"), -1);
}

TEST_F(CompanyChange, AServerThatIsDownAtTheStartIsTriedAgainByARefresh)
{
    destroy();
    session.failAt("DtsPMaestro");
    open();
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    command("Refrescar");
    EXPECT_EQ(field(u"cod_empr").toInt(), 1);
}

} // namespace
} // namespace orvalt::test
