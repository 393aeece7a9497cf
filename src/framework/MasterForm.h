#pragma once

#include "framework/ClientDataSet.h"
#include "framework/CodeComboBox.h"
#include "framework/Grid.h"
#include "framework/Navigator.h"
#include "framework/QueryByExample.h"
#include "platform/ui/DbEdit.h"

#include <QMainWindow>

class QLabel;
class QScrollArea;

namespace orvalt {

/// The product family, with which every form's caption begins.
inline constexpr char kProductFamily[] = "Orvalt";

/// Names the form that the host files its notes under.
class TZNotas : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString TituloForma;
    QString Forma;
};

/// The frame of every maintenance form. It chooses the company; opens, posts and queries the dataset
/// behind dtsFrm, always restricted to that company; and never lets unposted changes go unasked. A
/// derived form puts its pages into ScBFrm and calls FormCreate() at the end of its construction.
class TfrmFormaMaestro : public QMainWindow {
    Q_OBJECT

public:
    void CambiarAltura(int height);
    void CambiarTamano(int width, int height);

    /// Hides or shows the grid columns whose title is the caption of the sending menu item.
    void SetupColumnaGrilla(QObject* sender);

    /// A close that cannot be refused: unposted changes are either saved or discarded.
    void closeForUnload();

    SDCOMConnection* const DCOMCnction;
    SClientDataSet* const CdsGnEmpre;  ///< The current company's row.
    SClientDataSet* const CdsTemporal; ///< For any command text of the derived form's.
    DataSource* const dtsFrm;
    TZNotas* const NotasOrvalt;

    TZNavegador* ZNvgdrFrm = nullptr;
    TZSDBQbe* DBQbe1 = nullptr;
    QToolButton* spbPreview = nullptr;
    QToolButton* spbReporte = nullptr;
    QMenu* Archivo1 = nullptr;
    QAction* Imprimir3 = nullptr; ///< Preview.
    QAction* PrepararPgina1 = nullptr;
    QAction* Imprimir1 = nullptr; ///< Print.
    QWidget* PnlFrmPrncpal = nullptr;
    TZsCmbCodigo* cmbEmpresa = nullptr;
    QScrollArea* ScBFrm = nullptr;
    TOrvaltDBgrid* DBGFrm = nullptr;
    QMenu* PpMGrilla = nullptr;
    DbEdit* DBEUsuario = nullptr;

    int HelpContext = 0;

protected:
    TfrmFormaMaestro();

    /// Takes gStNombProg, gByParametro and gStCampoLlave from the session. Asks nothing of the server.
    virtual void FormCreate(QObject* sender);

    /// Closes the record and makes the chosen company current. An override calls this first. The new
    /// company's record is opened only when the override has returned.
    virtual void cmbEmpresaChange(QObject* sender);

    /// Reached by spbPreview, spbReporte, Imprimir3, PrepararPgina1 and Imprimir1. The commands that
    /// preview or print are disabled while the record is closed.
    virtual void BtnReporteClick(QObject* sender) = 0;

    /// Puts the derived form's controls, in this order, between the company box and the grid.
    void setPageTabOrder(const QWidgetList& controls);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // MasterFormLayout.cpp
    void createCommands();
    void createMainPanel();
    QLayout* createCompanyLine();
    QLayout* createAuditPanel();
    void showStatus();

    DataSet& record() const { return *dtsFrm->dataSet(); }
    void focusAnEdit();
    void reload();
    void listCompanies();
    void pickCompany();
    void selectSilently(const QString& company);
    void changeCompany();
    void settleChanges();
    void runReportCommand(QObject* sender);

    QAction* m_query = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_program = nullptr;

    QString m_keyField;
    QString m_company; ///< The code that the company box stands for.
    bool m_shown = false;
    bool m_companyReady = false; ///< The last company change ran to its end.
    bool m_justPicked = false;
    bool m_unloading = false;
};

} // namespace orvalt
