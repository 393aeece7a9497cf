/*
 * Exercises the data module TDtmNmLirfo against a sample database: names looked up from codes,
 * refusal of unknown codes, stamping of user, time and state, conflicting posts and server
 * failures. The fixture connects the module to a SampleSession through a connection and a
 * temporary data set, then opens company 1. The tests act on the record through its fields and
 * compare the outcome with the database or with the requests that the session recorded.
 * openCompany switches to another company and clears those requests.
 */
#include "data/DNmLirfo.h"

#include "platform/ui/Application.h"
#include "support/Expect.h"
#include "support/SampleSession.h"

#include <QDateTime>

namespace orvalt::test {
namespace {

using State = DataSet::State;

class DataModuleTest : public testing::Test {
protected:
    // Declared first so that it outlives the connection and the data sets below, which are
    // destroyed before it.
    SampleSession session;
    SDCOMConnection connection;
    SClientDataSet temporary{"CdsTemporal", "DtsPMaestro", nullptr};
    TDtmNmLirfo data;
    SClientDataSet& record = *data.QryNmLirfo;
    QString user = "nomina";

    void SetUp() override
    {
        connection.ServerGUID = QString::fromUtf16(protocol::kServerGuid);
        temporary.setRemoteServer(&connection);
        // CodiUsua is a function, so a test can change user later and the next stamp follows.
        data.bindTo(
            {.DCOMCnction = &connection, .CdsTemporal = &temporary, .CodiUsua = [this] { return user; }});
        openCompany(1);
    }

    void openCompany(int company)
    {
        application().Tag = company;
        data.QryGnEmpre->close();
        data.QryGnEmpre->setParam(u"PSM_COD_EMPR", company);
        data.QryGnEmpre->open();
        record.close();
        record.CommandText = QStringLiteral("select * from nm_lirfo where cod_empr = %1").arg(company);
        record.open();
        // The requests of opening itself are dropped, so a test counts just those it causes.
        session.requests.clear();
    }

    Field& field(const char* name) { return record.fieldByName(QString(name)); }
};

TEST_F(DataModuleTest, ARecordIsInsertedNamedStampedPostedAndEdited)
{
    session.execute("insert into nm_conce values (6, 7001, ' Sueldo  ñ '), (6, 7002, 'Otro')");
    openCompany(6);
    // One second of slack, in case the stored time has lost its fractions.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

    record.insert();
    EXPECT_THAT(session.requests, testing::IsEmpty()) << "A role without a code costs no request";
    EXPECT_EQ(field("DtfNmbEmpresa").text(),
              session.query("select nom_empr from gn_empre where cod_empr = 6"));
    field("cod_suel").setText("7001");
    EXPECT_EQ(field("DtfSueldo").text(), " Sueldo  ñ ");
    record.post();
    EXPECT_EQ(session.stored("cod_suel || act_usua || act_esta", 6), "7001nominaA");
    EXPECT_GE(QDateTime::fromString(session.stored("act_hora", 6), Qt::ISODate), before);

    user = "tesorería2";
    // An edit that is cancelled must not leave the new user's stamp.
    record.edit();
    record.cancel();
    EXPECT_EQ(field("act_usua").text(), "nomina");

    // With an old time in the row, the comparison below can pass only through a new stamp.
    session.execute("update nm_lirfo set act_hora = '2020-01-01 00:00:00'");
    openCompany(6);
    record.edit();
    field("cod_suel").setText("7002");
    record.post();
    // act_usua holds 8 characters, so "tesorería2" is cut to "tesorerí"; M replaces the A of the
    // insertion.
    EXPECT_EQ(session.stored("cod_suel || act_usua || act_esta", 6), "7002tesoreríM");
    EXPECT_GE(QDateTime::fromString(session.stored("act_hora", 6), Qt::ISODate), before);
}

TEST_F(DataModuleTest, EveryRoleIsNamedFromItsOwnCodeWithOneRequestEach)
{
    record.edit();
    EXPECT_EQ(session.takeRequests(), QStringList(std::size(kRoles), "DtsPNmConce"));
    for (const Role& role : kRoles) {
        const QString sql =
            "select nom_conc from nm_conce join nm_lirfo using (cod_empr) where cod_empr = 1 and cod_conc = ";
        EXPECT_EQ(field(role.description).text(), session.query(sql + role.column)) << role.column;
    }

    field("cod_tran").setValue(10);
    EXPECT_EQ(session.takeRequests().size(), 1 + std::size(kRoles))
        << "The check, then a whole pass, with no reuse";
    EXPECT_EQ(field("DtfTransporte").text(), field("DtfSueldo").text());

    field("cod_tran").setText("");
    // An empty code needs neither the check nor a name, so one request less than a full pass
    // remains.
    EXPECT_EQ(session.takeRequests().size(), std::size(kRoles) - 1);
    EXPECT_TRUE(field("DtfTransporte").isNull());
}

TEST_F(DataModuleTest, ACodeOutsideTheCompanysCatalogueIsRefused)
{
    session.execute("insert into nm_conce values (1, 0, 'Cero'), (1, -5, 'Negativo')");
    // Zero and the negative code are refused although they are in the catalogue of company 1.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"cod_tran", 999, "El Código [999] de Transporte ... No Existe."},
        {"cod_suel", 0, "El Código [0] de Sueldo ... No Existe."},
        {"cod_intc", -5, "El Código [-5] de Intereses a las  Cesantías ... No Existe."},
        {"COD_RPOE", 1001,
         "El Código [1001] de Reajuste Prima Ordinaria Egreso ... No Exite."}, // Company 2's.
    };
    record.edit();
    for (const auto& refused : cases) {
        Field& code = field(std::get<0>(refused));
        const QVariant before = code.value();
        EXPECT_EQ(failureOf([&] { code.setValue(std::get<1>(refused)); }), std::get<2>(refused));
        EXPECT_EQ(code.value(), before);
    }
    EXPECT_EQ(record.state(), State::Edit);
}

TEST_F(DataModuleTest, ElevenRolesTakeAnyCodeAndShowNoName)
{
    record.edit();
    QStringList unchecked;
    for (const Role& role : kRoles) {
        // failureOf gives a null string when nothing was thrown, which here means that the role
        // accepted 999.
        if (failureOf([&] { field(role.column).setValue(999); }).isNull()) {
            unchecked << role.column;
            EXPECT_TRUE(field(role.description).isNull());
        }
    }
    EXPECT_EQ(
        unchecked.join(' '),
        "COD_RCRC COD_AARL COD_RHRE COD_RHRM COD_RHOI COD_RHMI COD_RHOE COD_RHME COD_HRMI COD_RIMI COD_COMI");
}

TEST_F(DataModuleTest, AConflictingPostOverwritesNothingAndKeepsTheEdit)
{
    record.edit();
    field("cod_suel").setValue(20);
    // Someone else changes another column of the same row; "10 30" below proves that the 20 of
    // this edit was not written.
    session.execute("update nm_lirfo set cod_tran = 30 where cod_empr = 1");
    EXPECT_THROW(record.post(), std::exception);
    EXPECT_EQ(record.state(), State::Edit);
    EXPECT_EQ(field("cod_suel").toInt(), 20);
    EXPECT_EQ(session.stored("cod_suel || ' ' || cod_tran"), "10 30");

    openCompany(6);
    record.insert();
    // Another row for company 6 gets in first, so the insertion has to fail and 77 has to stay.
    session.execute("insert into nm_lirfo (cod_empr, cod_suel) values (6, 77)");
    EXPECT_THROW(record.post(), std::exception);
    EXPECT_EQ(record.state(), State::Insert);
    EXPECT_EQ(session.stored("cod_suel", 6), "77");
}

TEST_F(DataModuleTest, AServerFailureLosesNothing)
{
    record.edit();

    session.failAt("DtsPNmConce"); // In the check: the write is abandoned.
    EXPECT_EQ(failureOf([&] { field("cod_suel").setValue(20); }), SampleSession::kFailure);
    EXPECT_EQ(field("cod_suel").toInt(), 10);

    session.failAt("DtsPNmConce", 3); // In the pass: the code stays, and no stale name does.
    EXPECT_EQ(failureOf([&] { field("cod_tran").setValue(20); }), SampleSession::kFailure);
    EXPECT_EQ(field("cod_tran").toInt(), 20);
    // One role still has its name after the interrupted pass, while the changed role must not keep
    // its old one.
    EXPECT_FALSE(field("DtfVariable1").isNull());
    EXPECT_TRUE(field("DtfTransporte").isNull());

    session.failAt("apply");
    EXPECT_EQ(failureOf([&] { record.post(); }), SampleSession::kFailure);
    // The failure happens once, so the same post can be repeated and then succeeds.
    record.post();
    EXPECT_EQ(session.stored("cod_tran"), "20");
    EXPECT_FALSE(field("DtfTransporte").isNull()) << "The post completes the pass";

    session.failAt("DtsPNmConce", 3); // While opening: no half-named record is left.
    EXPECT_EQ(failureOf([&] { openCompany(2); }), SampleSession::kFailure);
    EXPECT_FALSE(record.isActive());
}

TEST_F(DataModuleTest, TheCountryIsOneWithoutARowAndZeroWithoutAValue)
{
    session.execute("update gn_empre set pai_empr = null where cod_empr = 2");
    // Company 5 has country 11, company 2 has a null and gives 0, and 99 has no row and gives 1.
    for (const auto& [company, country] : {std::pair{5, 11}, {2, 0}, {99, 1}}) {
        application().Tag = company;
        EXPECT_EQ(data.GetPaisEmpresa(), country);
    }
}

} // namespace
} // namespace orvalt::test
