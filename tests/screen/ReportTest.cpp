#include "platform/report/Preparation.h"
#include "support/PrintServer.h"
#include "support/Reports.h"
#include "support/ScreenFixture.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QToolButton>

namespace orvalt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

constexpr qsizetype kHeaderLines = 4;

const QStringList kFixedHeadings{"PAGOS", "DESCUENTOS LEGALES", "CONCEPTOS BALANCE NETO NÓMINA", "REAJUSTES"};
const QStringList kFees{"COD_HONO", "COD_RCRC", "COD_HRMI", "COD_RHRE", "COD_RHRM",
                        "COD_RHOI", "COD_RHMI", "COD_RHOE", "COD_RHME"};

class PrintedReport : public ScreenFixture {
protected:
    /// Exports the current company's report as a clerk would, from the preview.
    void exportPdf()
    {
        QFile::remove(pdf);
        modals.inNextDialog([](QDialog& preview) { child<QAction>(preview, "ExportarPdf").trigger(); });
        modals.inNextDialog([this](QDialog& dialog) { chooseFile(dialog, pdf); });
        command("Imprimir3");
    }

    /// The lines between the header and the footer of every page.
    static QStringList bodyOf(const QString& path)
    {
        QStringList body;
        for (const QStringList& page : pdfPages(path))
            body << page.mid(kHeaderLines, page.size() - kHeaderLines - 1);
        return body;
    }

    QString conceptName(const QString& column, int company) const
    {
        return session.query(QString("select nom_conc from nm_conce where cod_empr = %1 and cod_conc = %2")
                                 .arg(company)
                                 .arg(session.stored(column, company)));
    }

    /// How a role's row must read, with the code and the name taken straight from the database.
    QString rowOf(const QString& column, const QString& label, int company) const
    {
        return QStringList{label, session.stored(column, company), conceptName(column, company)}
            .join(' ')
            .simplified();
    }

    /// The row of every role but those, under the label that its field has now.
    QStringList rowsWithout(const QStringList& hidden, int company) const
    {
        QStringList rows;
        for (const Role& role : kRoles) {
            const QString column = role.column;
            if (!hidden.contains(column))
                rows << rowOf(column, field(column).displayLabel(), company);
        }
        return rows;
    }

    QTemporaryDir folder;
    QString pdf = folder.filePath("report.pdf");
};

TEST_F(PrintedReport, FitsOnA4WithItsOwnMargins)
{
    report::PageLayout a4 = DtmNmLirfo->frxEstandar->reportTemplate().layout;
    a4.paper = {210, 297};
    EXPECT_EQ(report::preparePages(*DtmNmLirfo->frxEstandar, a4).pages.size(), 2);
}

TEST_F(PrintedReport, EachCountryPrintsItsLabelsAndEachShownRoleOnce)
{
    const struct {
        int company;
        QString taxNumber;
        QStringList liveHeadings;
        QStringList hidden;
        QMap<QString, QString> labels;
    } cases[] = {
        {5,
         "1029384756",
         {"Vacaciones – Indemnizaciones por Despido", "Aguinaldos"},
         {"cod_inte", "cod_rtfi", "COD_RIMI", "COD_EPSA", "COD_RMRE", "COD_REOI", "COD_RMOI", "COD_REOE",
          "COD_RMOE", "cod_intc", "COD_RMPL", "COD_RPOI", "COD_RPMI", "COD_RPOE", "COD_RPME", "COD_COMI"},
         {{"cod_suel", "Haber Básico"}, {"cod_inde", "Desahucio Empleador"}}},
        {4,
         "20518374629",
         {"Vacaciones – CTS", "Gratificaciones"},
         {"COD_REMI", "COD_RIMI", "COD_RMRE", "COD_RMPL"},
         {{"cod_cesa", "CTS"}, {"COD_COMI", "Comisión Mixta"}, {"cod_volu", "Aporte Voluntario de Pensión"}}},
        {3, "850614327", {"Vacaciones - Cesantías", "Primas"}, {}, {{"cod_alim", "Prima Dominical"}}},
        {2,
         "1391827465001",
         {"Vacaciones - Fondo de reserva", "Decimos - Desahucio"},
         {"COD_COMI"},
         {{"cod_cesd", "Fondo de reserva empleado"}, {"cod_rtpl", "Desahucio"}}},
        {1,
         "900481273",
         {"Vacaciones – Cesantías", "Primas"},
         {"COD_COMI"},
         {{"cod_alim", "Alimentación"}, {"COD_EPSA", "EPS Adicional"}}},
    };
    for (const auto& [company, taxNumber, liveHeadings, hidden, labels] : cases) {
        SCOPED_TRACE(company);
        pickCompany(company);
        exportPdf();

        const QStringList body = bodyOf(pdf);
        EXPECT_THAT(body, UnorderedElementsAreArray(kFixedHeadings + liveHeadings +
                                                    rowsWithout(kFees + hidden, company)));
        EXPECT_LT(body.indexOf(liveHeadings[0]), body.indexOf(liveHeadings[1]));
        for (const auto& [column, label] : labels.toStdMap())
            EXPECT_THAT(body, Contains(rowOf(column, label, company)));

        const QString name =
            session.query("select nom_empr from gn_empre where cod_empr = " + QString::number(company));
        const QList<QStringList> pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), 2);
        for (int number = 1; const QStringList& page : pages) {
            const QString header = QString(R"(^%1\nNIT: %2 Página : %3\nParámetros de Conceptos )"
                                           R"(Fecha: \d\d/\d\d/\d{4}\nHora: \d\d:\d\d:\d\d\n)")
                                       .arg(QRegularExpression::escape(name), taxNumber)
                                       .arg(number++);
            EXPECT_THAT(page.join('\n'), Mentions(QRegularExpression(header)));
            EXPECT_THAT(page.last(), Mentions("Orvalt: ZNmLirfo Usuario: nomina"));
        }
    }
}

TEST_F(PrintedReport, WithEveryRoleShownNothingOverlapsOnAnyPage)
{
    for (Field* each : record().fields())
        each->setVisible(true);
    exportPdf();

    const QStringList headings = kFixedHeadings + QStringList{"Vacaciones – Cesantías", "Primas"};
    EXPECT_THAT(bodyOf(pdf), UnorderedElementsAreArray(headings + rowsWithout({}, 1)));

    for (const report::Page& page : DtmNmLirfo->frxEstandar->prepare().pages) {
        for (const report::Item& item : page) {
            const QRectF inner = item.box.adjusted(0.01, 0.01, -0.01, -0.01);
            const auto touches = [&inner](const report::Item& other) { return other.box.intersects(inner); };
            EXPECT_EQ(std::ranges::count_if(page, touches), 1) << item.text.toStdString();
        }
    }
}

TEST_F(PrintedReport, TwoDescriptionsOutliveTheirHiddenRows)
{
    for (const RoleRef role : {RoleRef("cod_cscg"), RoleRef("COD_AARL")}) {
        DtmNmLirfo->codeField(role).setVisible(false);
        DtmNmLirfo->descriptionField(role).setVisible(false);
    }
    exportPdf();
    EXPECT_THAT(bodyOf(pdf), IsSupersetOf({conceptName("cod_cscg", 1), conceptName("COD_AARL", 1)}));
}

TEST_F(PrintedReport, ValuesPrintAsTheyAre)
{
    session.execute("update gn_empre set nom_empr = '<b>A</b> & [Date]', nit_empr = 1e15, bmp_repo = x'00ff'"
                    " where cod_empr = 2;"
                    "update nm_conce set nom_conc = '[Usuario] <i>x' where cod_empr = 2 and cod_conc = 1001;"
                    "update nm_conce set nom_conc = '[Date]' where cod_empr = 2 and cod_conc = 1022;"
                    "update nm_lirfo set cod_con1 = null where cod_empr = 2");
    pickCompany(2);
    exportPdf();

    EXPECT_THAT(pdfLines(pdf), IsSupersetOf({"<b>A</b> & [Date]", "NIT: 1000000000000000 Página : 1",
                                             "Sueldo Básico 1001 [Usuario] <i>x", "Concepto Fijo 1",
                                             "Fondo de Subsistencia Pensional 1022 [Date]"}));
}

TEST_F(PrintedReport, TheLongestNamesPrintWhole)
{
    const QString company =
        "COMPAÑÍA MANUFACTURERA DE MÁQUINAS Y HERRAMIENTAS DEL MAGDALENA MEDIO Y COMARCAS";
    const QString name = "RECLASIFICACIÓN MÍNIMA MENSUAL HOMÓLOGAS";
    session.execute(QString("update gn_empre set nom_empr = '%1' where cod_empr = 2;"
                            "update nm_conce set nom_conc = '%2' where cod_empr = 2 and cod_conc = %3")
                        .arg(company, name, session.stored("COD_RMOI", 2)));
    pickCompany(2);
    exportPdf();

    const QStringList lines = pdfLines(pdf);
    EXPECT_EQ(lines.mid(0, 2).join(' '), company);
    EXPECT_LT(pdfWordBox(pdf, "COMARCAS").bottom(), pdfWordBox(pdf, "NIT:").top());
    EXPECT_THAT(lines, Contains(rowOf("COD_RMOI", "Reclasificación Mínima Ingreso", 2)));
}

TEST_F(PrintedReport, ThePdfHasItsPropertiesAndTheLogo)
{
    exportPdf();
    const QString info = outputOf("pdfinfo", {pdf}).simplified();
    for (const char* property :
         {"Subject: FastReport PDF export", "Author: FastReport ", "Page size: 612 x 792 pts (letter)"})
        EXPECT_THAT(info, Mentions(property));
    EXPECT_EQ(outputOf("pdfimages", {"-list", pdf}).count(" rgb "), 2);
}

TEST_F(PrintedReport, AnEditInProgressIsPrintedAndLeftAsItWas)
{
    QLineEdit& code = type("DBEcod_suel", "20");
    session.failAt("DtsPNmConce", 1); // The pass that follows the check, which the report must complete.
    QTest::keyClick(&code, Qt::Key_Return);
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    exportPdf();

    EXPECT_THAT(bodyOf(pdf), Contains("Sueldo Básico 20 Bonificación fija mensual"));
    EXPECT_EQ(record().state(), DataSet::State::Edit);
    EXPECT_EQ(field(u"cod_suel").toInt(), 20);
    EXPECT_EQ(session.stored("cod_suel"), "10");

    type("DBEcod_suel", "30");
    exportPdf();
    EXPECT_THAT(bodyOf(pdf), Contains("Sueldo Básico 30 Auxilio de vivienda"));
}

TEST_F(PrintedReport, ADirectPrintHasTheCurrentCompanyAndGoesWhereItWasSetUp)
{
    const PrintServer server({{"Office"}, {"Archive"}});
    exportPdf();
    pickCompany(5);
    find<QToolButton>("spbReporte").click();

    modals.inNextDialog([](QDialog& dialog) {
        child<QComboBox>(dialog, "printers").setCurrentText("Archive");
        dialog.accept();
    });
    command("PrepararPgina1");
    pickCompany(1);
    command("Imprimir1");

    ASSERT_THAT(server.jobs(), ElementsAre("Office", "Archive"));
    EXPECT_THAT(bodyOf(server.document(1)), Contains(rowOf("cod_suel", "Haber Básico", 5)));
    EXPECT_EQ(bodyOf(server.document(2)), bodyOf(pdf));
}

TEST_F(PrintedReport, AfterAFailedDirectPrintThePreviewStillAsksWhereToPrint)
{
    const PrintServer server({});
    command("Imprimir1");
    EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("No hay ninguna impresora")));

    modals.inNextDialog([](QDialog& preview) { child<QAction>(preview, "print").trigger(); });
    modals.inNextDialog([this](QDialog& dialog) { choosePrintToFile(dialog, pdf); });
    find<QToolButton>("spbPreview").click();
    EXPECT_EQ(pdfPages(pdf).size(), 2);
}

TEST_F(PrintedReport, NeverShowsThePreviousCompanyInPlaceOfAMissingRecord)
{
    session.failAt("DtsGnEmpre");
    pickCompany(2);
    EXPECT_THAT(modals.takeMessages(), ElementsAre(SampleSession::kFailure));
    for (const char* name : {"Imprimir3", "Imprimir1"}) {
        find<QAction>(name).setEnabled(true); // The master form's greying-out is not the only guard.
        command(name);
        EXPECT_THAT(modals.takeMessages(), ElementsAre(Mentions("No se pudieron cargar")));
    }
    EXPECT_FALSE(record().isActive());

    pickCompany(6);
    command("Imprimir3");
    EXPECT_THAT(modals.takeMessages(), ElementsAre("No hay ningún registro que imprimir."));
}

TEST_F(PrintedReport, TheCountryVariablesFollowTheCompany)
{
    const auto valueOf = [](const QString& name) {
        QVariant value = "untouched";
        DtmNmLirfo->frxEstandar->onGetValue(name, value);
        return value.toString();
    };
    for (const auto& [company, flags] : {std::pair{4, "SN"}, {3, "NS"}, {5, "NN"}}) {
        pickCompany(company);
        EXPECT_EQ(valueOf("EsPeru") + valueOf("EsMejico"), flags);
    }
    EXPECT_EQ(valueOf("usuario"), "untouched");
}

} // namespace
} // namespace orvalt::test
