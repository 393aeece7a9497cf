#pragma once

#include "data/Roles.h"
#include "framework/ClientDataSet.h"
#include "platform/report/PdfExport.h"
#include "platform/report/PrinterSetupDialog.h"
#include "platform/report/ReportDataSet.h"

#include <array>

namespace orvalt {

/// The little that the data module needs of the main form.
struct MainFormLinks {
    SDCOMConnection* DCOMCnction = nullptr;
    SClientDataSet* CdsGnEmpre = nullptr;
    SClientDataSet* CdsTemporal = nullptr;
    std::function<QString()> CodiUsua;
    std::function<int()> gSmPaiEmpr;
    std::function<QString()> TabSheet3Caption;
    std::function<QString()> TabSheet4Caption;
};

/// The module's datasets and report, and the rules that run from their events. It opens nothing by itself,
/// and can reach the server only once it is bound to the main form.
class TDtmNmLirfo : public QObject {
    Q_OBJECT

public:
    TDtmNmLirfo();

    void bindTo(MainFormLinks form);

    /// Asks the server for the current company's country: 1 if the company has no row, 0 if no value.
    int GetPaisEmpresa();

    Field& codeField(RoleRef role) const { return *m_roleFields[role.index()].code; }
    Field& descriptionField(RoleRef role) const { return *m_roleFields[role.index()].description; }

    SClientDataSet* const QryNmLirfo; ///< The parameter record.
    SClientDataSet* const QryNmConce; ///< One concept of the current company's catalogue.
    report::Report* const frxEstandar;
    report::ReportDataSet* const frxDBDtsEmpresa;
    SClientDataSet* const QryGnEmpresa; ///< The current company's tax number, name and logo.
    report::ReportDataSet* const frxDBDtsDatos;
    report::PrinterSetupDialog* const PrinterSetupDialog1;
    report::PdfExport* const frxPDFExport1;
    SClientDataSet* const QryGnEmpre; ///< The current company's row.

private:
    struct RoleFields {
        Field* code;
        Field* description;
    };

    void describeRecord();
    void describeCatalogue();
    void describeCompanies();

    void QryNmLirfoNewRecord(DataSet& record);
    void QryNmLirfoAfterEdit(DataSet& record);
    void stamp(DataSet& record, const QString& operation) const;

    /// One request. Leaves QryNmConce on the current company's concept of that code, if there is one.
    bool findConcept(int code);

    // Descriptions.cpp
    void QryNmLirfoCalcFields(DataSet& record);

    // Report.cpp
    void describeReport();
    void DataModuleCreate(QObject* sender);
    void frxEstandarBeforePrint(report::ReportObject& sender) const;
    void frxEstandarGetValue(const QString& name, QVariant& value) const;

    // Validation.cpp
    void bindValidations();
    void requireInCatalogue(const Field& proposed, const char* ending);

    MainFormLinks m_form;
    std::array<RoleFields, std::size(kRoles)> m_roleFields{};
};

/// The one instance, from the module's load to its unload.
extern QPointer<TDtmNmLirfo> DtmNmLirfo;

} // namespace orvalt
