/*
 * Assembles the parameter window and moves it from one company to another. The constructor
 * connects the data module to the form, builds the pages and grid columns, runs FormCreate and
 * then records the initial layout. On a company change, the lookup data sets are reopened with the
 * new company's code, the form is adjusted to the country and the record's query is started
 * afresh.
 */
#include "screen/UNmLirfo.h"

#include "data/DNmLirfo.h"
#include "framework/Ugnnorma.h"
#include "platform/ui/Application.h"
#include "platform/ui/Components.h"

#include <QScopedValueRollback>

namespace orvalt {
namespace {

// Both positions follow from the order in which createPages adds the tabs and must change with it.
constexpr int kAdjustmentsPage = 2;
constexpr int kFeesSubPage = 2;

void reopenForCompany(SClientDataSet& dataSet, QStringView parameter)
{
    dataSet.close();
    dataSet.setParam(parameter, application().Tag);
    dataSet.open();
}

} // namespace

QPointer<TFrmNmLirfo> FrmNmLirfo;

TFrmNmLirfo::TFrmNmLirfo()
    : ZInfoAyuda1(named<TZInfoAyuda>("ZInfoAyuda1", dtsFrm, this))
{
    setObjectName("FrmNmLirfo");
    setWindowTitle(QString(kProductFamily) + " - Nómina - Parámetros por Conceptos");
    HelpContext = 561003;
    resize(727, 567);

    DBQbe1->ExcluirCampos = {"CAS_CONT"};
    NotasOrvalt->TituloForma = "Parámetros de Conceptos";
    NotasOrvalt->Forma = "FrmNmLirfo";
    DCOMCnction->ServerGUID = QString::fromUtf16(protocol::kServerGuid);
    DCOMCnction->ServerName = QString::fromUtf16(protocol::kServerName);
    // The callbacks read the form when they are called, not now. TabSheet3 and TabSheet4 are still
    // null here, so the caption callbacks must wait until createPages has run.
    DtmNmLirfo->bindTo({
        .DCOMCnction = DCOMCnction,
        .CdsGnEmpre = CdsGnEmpre,
        .CdsTemporal = CdsTemporal,
        .CodiUsua = [this] { return CodiUsua(); },
        .gSmPaiEmpr = [this] { return gSmPaiEmpr; },
        .TabSheet3Caption = [this] { return TabSheet3->caption(); },
        .TabSheet4Caption = [this] { return TabSheet4->caption(); },
    });

    createPages();
    createGridColumns();
    describeLookupButtons();
    connect(PagCtlPrincipal, &QTabWidget::currentChanged, this, &TFrmNmLirfo::PagCtlPrincipalChange);

    TFrmNmLirfo::FormCreate(this);
    rememberInitialLayout();
}

void TFrmNmLirfo::FormCreate(QObject* sender)
{
    dtsFrm->setDataSet(DtmNmLirfo->QryNmLirfo);
    DBQbe1->SetDataset(DtmNmLirfo->QryNmLirfo);
    gStNombProg = "ZNmLirfo";
    gByParametro = 3;
    gStCampoLlave = "COD_EMPR";
    // Kept as the base text to which reinitialiseQuery returns.
    gStSQLQryNmLirfo = DtmNmLirfo->QryNmLirfo->CommandText;

    TfrmFormaMaestro::FormCreate(sender);

    PagCtlPrincipal->setCurrentWidget(TabShtPagos);
    PagCtlReajustes->hideTab(kFeesSubPage);
    GenerarListaCamposGrilla();
}

void TFrmNmLirfo::cmbEmpresaChange(QObject* sender)
{
    TfrmFormaMaestro::cmbEmpresaChange(sender);

    reopenForCompany(*DtmNmLirfo->QryGnEmpre, u"PSM_COD_EMPR");
    assignHelpEntries();
    registerHelpKeys(1, 44);
    reopenForCompany(*DtmNmLirfo->QryNmConce, u"CODEMPR");
    AjustarFormaPais();
    reinitialiseQuery();
    reopenForCompany(*DtmNmLirfo->QryGnEmpresa, u"P_COD_EMPR");
    registerHelpKeys(45, std::size(kRoles));
    if (DtmNmLirfo->GetPaisEmpresa() == 2)
        relabelForCountry2();
    // Comes last because the grid's columns follow field visibility, which the country's layout
    // may have changed.
    GenerarListaCamposGrilla();
}

void TFrmNmLirfo::reinitialiseQuery()
{
    // Puts the base text in place for Inicializar and brings the previous text back on leaving,
    // even through an exception.
    const QScopedValueRollback base(DtmNmLirfo->QryNmLirfo->CommandText, gStSQLQryNmLirfo);
    DBQbe1->Inicializar(gBoUsuaAudi);
}

QString TFrmNmLirfo::CodiUsua() const
{
    return gStCodiUsua;
}

void TFrmNmLirfo::PagCtlPrincipalChange()
{
    // Each visit to Reajustes starts at its first tab, whichever was open before.
    if (PagCtlPrincipal->currentIndex() == kAdjustmentsPage)
        PagCtlReajustes->setCurrentWidget(TabShtReajSegSocial);
}

} // namespace orvalt
