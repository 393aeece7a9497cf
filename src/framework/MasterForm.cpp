#include "framework/MasterForm.h"

#include "framework/Ugnnorma.h"
#include "platform/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Components.h"
#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>

namespace orvalt {
namespace {

constexpr char kProvider[] = "DtsPMaestro";
constexpr quint8 kOneRecordPerCompany = 3;

} // namespace

TfrmFormaMaestro::TfrmFormaMaestro()
    : DCOMCnction(named<SDCOMConnection>("DCOMCnction", this))
    , CdsGnEmpre(new SClientDataSet("CdsGnEmpre", kProvider, this))
    , CdsTemporal(new SClientDataSet("CdsTemporal", kProvider, this))
    , dtsFrm(new DataSource("dtsFrm", this))
    , NotasOrvalt(named<TZNotas>("NotasOrvalt", this))
{
    CdsGnEmpre->setRemoteServer(DCOMCnction);
    CdsGnEmpre->CommandText = "select * from gn_empre where cod_empr = :pCodEmpr";
    CdsTemporal->setRemoteServer(DCOMCnction);

    createCommands();
    createMainPanel();

    ZNvgdrFrm->onRefresh.bind("refresh", [this] {
        settleChanges();
        reload();
    });
    DBQbe1->beforeQuery.bind("settleChanges", [this] {
        settleChanges();
        if (record().mayBeOutdated())
            reload();
    });
    connect(dtsFrm, &DataSource::dataChanged, this, &TfrmFormaMaestro::showStatus);

    for (const char* name : {"Insertar", "Editar"})
        connect(&component<QAction>(*this, name), &QAction::triggered, this, &TfrmFormaMaestro::focusAnEdit);

    // Picking the company that is already current changes no index, yet runs the change like any pick.
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, [this] {
        guarded([this] { pickCompany(); });
        m_justPicked = true;
        QTimer::singleShot(0, this, [this] { m_justPicked = false; });
    });
    connect(cmbEmpresa, &QComboBox::activated, this, guardedSlot([this] {
                if (!std::exchange(m_justPicked, false))
                    pickCompany();
            }));
    connect(cmbEmpresa, &QComboBox::activated, this, [this] {
        if (!cmbEmpresa->isStepping())
            focusAnEdit();
    });
}

void TfrmFormaMaestro::FormCreate(QObject*)
{
    m_program->setText(gStNombProg);
    m_keyField = gStCampoLlave;
    ZNvgdrFrm->setSingleRecord(gByParametro == kOneRecordPerCompany);
    DBQbe1->Inicializar(gBoUsuaAudi);
    showStatus();
}

void TfrmFormaMaestro::CambiarAltura(int height)
{
    CambiarTamano(width(), height);
}

void TfrmFormaMaestro::CambiarTamano(int width, int height)
{
    resize(width, height);
}

void TfrmFormaMaestro::SetupColumnaGrilla(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    for (int column = 0; item && column < DBGFrm->columnCount(); ++column) {
        if (sameName(DBGFrm->titleOf(column), item->text()) && DBGFrm->fieldOf(column)->isVisible()) {
            DBGFrm->setColumnHidden(column, !DBGFrm->isColumnHidden(column));
            item->setChecked(!DBGFrm->isColumnHidden(column));
        }
    }
}

void TfrmFormaMaestro::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Queued, so that a message about a failure has a window to stand on.
    if (!std::exchange(m_shown, true))
        QTimer::singleShot(0, this, guardedSlot([this] {
                               reload();
                               focusAnEdit();
                           }));
}

// Left in the company box, the keyboard would take the digits of a code for another company's.
void TfrmFormaMaestro::focusAnEdit()
{
    const QWidget* focused = focusWidget();
    if (ScBFrm->isAncestorOf(focused) && !qobject_cast<const QTabBar*>(focused))
        return;
    for (DbEdit* edit : ScBFrm->findChildren<DbEdit*>()) {
        if (edit->isVisible() && !edit->isReadOnly()) {
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    if (focused == cmbEmpresa)
        focusNextChild();
}

void TfrmFormaMaestro::reload()
{
    const auto report = qScopeGuard([this] { showStatus(); });
    m_companyReady = false;
    record().close();
    listCompanies();
    if (cmbEmpresa->count() == 0)
        throw Exception("No hay empresas registradas.");
    selectSilently(m_company.isEmpty() ? QString::number(gStParEmp.toInt()) : m_company);
    changeCompany();
}

void TfrmFormaMaestro::listCompanies()
{
    SClientDataSet companies("companies", kProvider, nullptr);
    companies.setRemoteServer(DCOMCnction);
    companies.CommandText = "select cod_empr, nom_empr from gn_empre where cod_empr > 0 order by cod_empr";
    companies.open();

    const Field& code = companies.fieldByName(u"cod_empr");
    const Field& name = companies.fieldByName(u"nom_empr");
    const QSignalBlocker silence(cmbEmpresa);
    cmbEmpresa->clear();
    for (qsizetype row = 0; row < companies.recordCount(); ++row)
        cmbEmpresa->addCode(code.textAt(row), code.textAt(row) + " - " + name.textAt(row).trimmed());
}

void TfrmFormaMaestro::selectSilently(const QString& company)
{
    const QSignalBlocker silence(cmbEmpresa);
    cmbEmpresa->setCurrentIndex(std::max(0, cmbEmpresa->indexOfCode(company)));
}

void TfrmFormaMaestro::pickCompany()
{
    auto stay = qScopeGuard([this] { selectSilently(m_company); });
    settleChanges();
    stay.dismiss();
    changeCompany();
}

void TfrmFormaMaestro::changeCompany()
{
    const auto report = qScopeGuard([this] { showStatus(); });
    m_companyReady = false;
    cmbEmpresaChange(cmbEmpresa);
    m_companyReady = true;
    DBQbe1->showAll();
}

void TfrmFormaMaestro::cmbEmpresaChange(QObject*)
{
    record().close();
    CdsGnEmpre->close();

    m_company = cmbEmpresa->currentCode();
    gStCodiEmpr = m_company;
    application().Tag = m_company.toInt();
    DBQbe1->restrictTo(m_keyField, application().Tag);

    CdsGnEmpre->setParam(u"pCodEmpr", application().Tag);
    CdsGnEmpre->open();
}

// Returns once nothing is left unposted. Throws if the clerk stays or the post fails.
void TfrmFormaMaestro::settleChanges()
{
    dtsFrm->raiseDeferredRefusal();
    if (!record().isEditing())
        return;

    QMessageBox::StandardButtons choices = QMessageBox::Save | QMessageBox::Discard;
    choices.setFlag(QMessageBox::Cancel, !m_unloading);
    switch (showMessage("El registro tiene cambios sin guardar. ¿Desea guardarlos?", QMessageBox::Question,
                        choices)) {
    case QMessageBox::Save:
        dtsFrm->commitTypedText();
        return record().post();
    case QMessageBox::Discard:
        return record().cancel();
    default:
        throw Abort();
    }
}

void TfrmFormaMaestro::runReportCommand(QObject* sender)
{
    // What is printed must be what the screen shows, and whole.
    dtsFrm->commitTypedText();
    record().completeCalculation();
    BtnReporteClick(sender);
}

void TfrmFormaMaestro::closeForUnload()
{
    m_unloading = true;
    close();
}

void TfrmFormaMaestro::closeEvent(QCloseEvent* event)
{
    bool settled = false;
    do
        settled = guarded([this] { settleChanges(); });
    while (!settled && m_unloading);
    event->setAccepted(settled);
}

} // namespace orvalt
