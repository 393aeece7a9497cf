/*
 * Sets up the datasets behind the parameter record and the handlers that run from their events.
 * The constructor creates and describes the objects; bindTo then supplies the connection and the
 * main form's functions. Handlers call those functions, so binding has to come before the record
 * is opened or edited. The company is read from the application's Tag at each request, so a change
 * of company takes effect from the next one.
 */
#include "data/DNmLirfo.h"

#include "data/RecordFields.h"
#include "data/ReportTemplate.h"
#include "platform/ui/Application.h"

#include <QDateTime>

namespace orvalt {

QPointer<TDtmNmLirfo> DtmNmLirfo;

// Members are initialised in the order of the header, where the report precedes the printer dialog
// that takes a reference to it. Every object has this module as its parent, which deletes it.
TDtmNmLirfo::TDtmNmLirfo()
    : QryNmLirfo(new SClientDataSet("QryNmLirfo", "DtsPNmLirfo", this))
    , QryNmConce(new SClientDataSet("QryNmConce", "DtsPNmConce", this))
    , frxEstandar(new report::Report("frxEstandar", parameterReport(), this))
    , frxDBDtsEmpresa(new report::ReportDataSet(kCompanyReportData, this))
    , QryGnEmpresa(new SClientDataSet("QryGnEmpresa", "DtsPGnEmpresa", this))
    , frxDBDtsDatos(new report::ReportDataSet(kRecordReportData, this))
    , PrinterSetupDialog1(new report::PrinterSetupDialog("PrinterSetupDialog1", *frxEstandar, this))
    , frxPDFExport1(new report::PdfExport("frxPDFExport1", this))
    , QryGnEmpre(new SClientDataSet("QryGnEmpre", "DtsGnEmpre", this))
{
    setObjectName("DtmNmLirfo");
    describeRecord();
    describeCatalogue();
    describeCompanies();
    describeReport();
    DataModuleCreate(this);
}

void TDtmNmLirfo::describeRecord()
{
    SClientDataSet& record = *QryNmLirfo;
    record.SQL = {" select * from nm_lirfo"};
    record.CommandText = record.SQL.first() + "\r\n";
    record.setFilter("cod_empr >0");
    record.IndexDefs = {{.name = "QryNmLirfoIndex1", .fields = "COD_EMPR", .primary = true, .unique = true}};
    record.SMainTable = "NM_LIRFO";
    record.SAuditFields = true;

    // The fields must exist before the next step, which stores their addresses.
    addRecordFields(record);
    // Fills the array in the order of kRoles, so that a role's index finds its pair without a
    // search by name.
    std::ranges::transform(kRoles, m_roleFields.begin(), [&record](const Role& role) {
        return RoleFields{&record.fieldByName(QString(role.column)),
                          &record.fieldByName(QString(role.description))};
    });

    record.onNewRecord.bind("QryNmLirfoNewRecord", std::bind_front(&TDtmNmLirfo::QryNmLirfoNewRecord, this));
    record.afterEdit.bind("QryNmLirfoAfterEdit", std::bind_front(&TDtmNmLirfo::QryNmLirfoAfterEdit, this));
    record.onCalcFields.bind("QryNmLirfoCalcFields",
                             std::bind_front(&TDtmNmLirfo::QryNmLirfoCalcFields, this));
    bindValidations();
}

void TDtmNmLirfo::describeCatalogue()
{
    // findConcept sets both parameters by these names before each opening.
    QryNmConce->Params = {{"CODEMPR"}, {"cod_conc"}};
    QryNmConce->setFilter("cod_conc > 0");
    QryNmConce->SAuditFields = true;
    QryNmConce->addField({"cod_conc", FieldType::SmallInt});
    QryNmConce->addField({"nom_conc", FieldType::Text, 40});
}

void TDtmNmLirfo::describeCompanies()
{
    QryGnEmpresa->Params = {{"P_COD_EMPR", 0}};
    QryGnEmpresa->SAuditFields = true;

    QryGnEmpre->Params = {{"PSM_COD_EMPR"}};
    QryGnEmpre->addField({.name = "COD_EMPR", .type = FieldType::SmallInt, .required = true});
    QryGnEmpre->addField({.name = "INI_EMPR", .size = 10, .required = true});
    QryGnEmpre->addField({.name = "NOM_EMPR", .size = 80, .required = true});
    QryGnEmpre->addField({.name = "BMP_REPO", .type = FieldType::Blob});
    QryGnEmpre->addField({.name = "NIT_EMPR", .type = FieldType::Float, .required = true});
    QryGnEmpre->addField({.name = "PAI_EMPR", .type = FieldType::SmallInt});
}

void TDtmNmLirfo::bindTo(MainFormLinks form)
{
    // From here on the links are read from m_form, because the argument has been moved from.
    m_form = std::move(form);
    for (SClientDataSet* dataSet : {QryNmLirfo, QryNmConce, QryGnEmpresa, QryGnEmpre})
        dataSet->setRemoteServer(m_form.DCOMCnction);
    frxDBDtsEmpresa->setDataSet(m_form.CdsGnEmpre);
}

// Borrows the main form's temporary dataset: whatever it held is dropped, and it is left open on
// this query. The links must include it.
int TDtmNmLirfo::GetPaisEmpresa()
{
    SClientDataSet& company = *m_form.CdsTemporal;
    company.close();
    company.CommandText = " Select pai_empr from gn_empre  where cod_empr = :pCodEmpr";
    company.setParam(u"pCodEmpr", application().Tag);
    company.open();
    return company.isEmpty() ? 1 : company.fieldByName(u"pai_empr").toInt();
}

// A new record belongs to the current company from the start and is marked "A"; an edited one
// keeps its company and is marked "M".
void TDtmNmLirfo::QryNmLirfoNewRecord(DataSet& record)
{
    record.fieldByName(u"cod_empr").setValue(application().Tag);
    stamp(record, "A");
}

void TDtmNmLirfo::QryNmLirfoAfterEdit(DataSet& record)
{
    stamp(record, "M");
}

// Overwrites the user, time and operation of the previous change. The field act_esta is one
// character wide, so the operation has to be a single letter.
void TDtmNmLirfo::stamp(DataSet& record, const QString& operation) const
{
    record.fieldByName(u"act_usua").setText(m_form.CodiUsua());
    // Whole seconds, as the database keeps them.
    record.fieldByName(u"act_hora")
        .setValue(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()));
    record.fieldByName(u"act_esta").setText(operation);
}

bool TDtmNmLirfo::findConcept(int code)
{
    // Closed first so that the new parameters take effect in a fresh query; a dataset left open
    // would still show the previous concept.
    QryNmConce->close();
    QryNmConce->setParam(u"CODEMPR", application().Tag);
    QryNmConce->setParam(u"cod_conc", code);
    QryNmConce->open();
    return !QryNmConce->isEmpty();
}

} // namespace orvalt
