// How the master form looks; what it does is in MasterForm.cpp.

#include "framework/MasterForm.h"

#include "platform/ui/Application.h"
#include "platform/ui/Components.h"
#include "platform/ui/Messages.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

namespace orvalt {
namespace {

struct StateSign {
    const char* text;
    QRgb background;
};

StateSign signOf(DataSet::State state)
{
    switch (state) {
    case DataSet::State::Browse:
        return {"Consultando", 0xd9e6f5};
    case DataSet::State::Edit:
        return {"Editando", 0xffd98a};
    case DataSet::State::Insert:
        return {"Insertando", 0xb9e6c0};
    case DataSet::State::Inactive:
        break;
    }
    return {"Sin datos", 0xdcdcdc};
}

void tint(QLabel& label, QRgb background)
{
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(colours);
    label.setAutoFillBackground(true);
}

QString withShortcut(const QAction& action)
{
    return QStringLiteral("%1 (%2)").arg(action.iconText(),
                                         action.shortcut().toString(QKeySequence::NativeText));
}

} // namespace

void TfrmFormaMaestro::createCommands()
{
    setFont(formFont());
    setContextMenuPolicy(Qt::NoContextMenu);
    menuBar()->setNativeMenuBar(false);

    ZNvgdrFrm = named<TZNavegador>("ZNvgdrFrm", dtsFrm, this);
    addToolBar(ZNvgdrFrm);
    PpMGrilla = named<QMenu>("PpMGrilla", this);
    // With a line for each column it would otherwise spread over the whole screen.
    PpMGrilla->setStyleSheet("QMenu { menu-scrollable: 1; }");
    PpMGrilla->addActions(ZNvgdrFrm->addEditCommands());

    Archivo1 = named<QMenu>("Archivo1", "&Archivo", this);
    const auto addReportItem = [this](const char* name, Glyph glyph, const char* text,
                                      const QKeySequence& key) {
        auto* item = named<QAction>(name, icon(glyph), text, this);
        item->setShortcut(key);
        connect(item, &QAction::triggered, this, guardedSlot([this, item] { runReportCommand(item); }));
        Archivo1->addAction(item);
        return item;
    };
    Imprimir3 = addReportItem("Imprimir3", Glyph::Preview, "&Vista previa", Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    PrepararPgina1 = addReportItem("PrepararPgina1", Glyph::PageSetup, "&Configurar impresora...", {});
    Imprimir1 = addReportItem("Imprimir1", Glyph::Print, "&Imprimir", Qt::CTRL | Qt::Key_P);
    menuBar()->addMenu(Archivo1);

    DBQbe1 = named<TZSDBQbe>("DBQbe1", this);
    m_query = named<QAction>("Consultar", DBQbe1->icon(), "Consultar...", this);
    m_query->setShortcut(Qt::CTRL | Qt::Key_F);
    connect(m_query, &QAction::triggered, DBQbe1, &QToolButton::click);
    QMenu* recordMenu = menuBar()->addMenu("&Registro");
    recordMenu->addActions(ZNvgdrFrm->actions());
    recordMenu->addSeparator();
    recordMenu->addAction(m_query);

    auto* tools = named<QToolBar>("toolBar", this);
    tools->setMovable(false);
    tools->setIconSize(ZNvgdrFrm->iconSize());
    addToolBar(tools);
    const auto addTool = [tools](QToolButton* button, const QAction& twin) {
        button->setIcon(twin.icon());
        button->setText(twin.iconText());
        button->setToolTip(withShortcut(twin));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        tools->addWidget(button);
    };
    spbPreview = named<QToolButton>("spbPreview", this);
    spbReporte = named<QToolButton>("spbReporte", this);
    addTool(DBQbe1, *m_query);
    addTool(spbPreview, *Imprimir3);
    addTool(spbReporte, *Imprimir1);
    for (QToolButton* button : {spbPreview, spbReporte})
        connect(button, &QToolButton::clicked, this,
                guardedSlot([this, button] { runReportCommand(button); }));

    m_hint = named<QLabel>("hint", this);
    m_hint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_hint->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_hint->setIndent(4);
    tools->addWidget(m_hint);
}

void TfrmFormaMaestro::createMainPanel()
{
    PnlFrmPrncpal = named<QWidget>("PnlFrmPrncpal", this);
    PnlFrmPrncpal->setAutoFillBackground(true);
    setCentralWidget(PnlFrmPrncpal);
    auto* layout = new QVBoxLayout(PnlFrmPrncpal);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addLayout(createCompanyLine());

    m_notice = named<QLabel>("notice", PnlFrmPrncpal);
    m_notice->setMargin(3);
    tint(*m_notice, 0xfff3c4);
    layout->addWidget(m_notice);

    ScBFrm = named<QScrollArea>("ScBFrm", PnlFrmPrncpal);
    ScBFrm->setWidgetResizable(true);
    ScBFrm->setFrameShape(QFrame::NoFrame);
    ScBFrm->setMinimumHeight(140);
    ScBFrm->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(ScBFrm, 1);

    DBGFrm = named<TOrvaltDBgrid>("DBGFrm", dtsFrm, PnlFrmPrncpal);
    DBGFrm->setTabKeyNavigation(false);
    DBGFrm->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGFrm->setFixedHeight(2 * DBGFrm->verticalHeader()->defaultSectionSize() +
                           DBGFrm->horizontalScrollBar()->sizeHint().height() + 6);
    DBGFrm->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGFrm, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PpMGrilla->popup(DBGFrm->viewport()->mapToGlobal(at)); });
    layout->addWidget(DBGFrm);

    layout->addLayout(createAuditPanel());
}

QLayout* TfrmFormaMaestro::createCompanyLine()
{
    cmbEmpresa = named<TZsCmbCodigo>("cmbEmpresa", PnlFrmPrncpal);
    cmbEmpresa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbEmpresa->setMinimumContentsLength(20);
    auto* label = new QLabel("&Empresa", PnlFrmPrncpal);
    label->setBuddy(cmbEmpresa);

    m_state = named<QLabel>("state", PnlFrmPrncpal);
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setMinimumWidth(100);

    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(label);
    line->addWidget(cmbEmpresa, 1);
    line->addWidget(m_state);
    return line;
}

QLayout* TfrmFormaMaestro::createAuditPanel()
{
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    const auto addStamp = [&](const char* name, const char* caption, const char* field, int width) {
        auto* edit = named<DbEdit>(name, dtsFrm, field, DbEdit::Access::ReadOnly, PnlFrmPrncpal);
        edit->setFixedWidth(width);
        auto* label = new QLabel(caption, PnlFrmPrncpal);
        label->setBuddy(edit);
        line->addWidget(label);
        line->addWidget(edit);
        line->addSpacing(6);
        return edit;
    };
    DBEUsuario = addStamp("DBEUsuario", "Usuario", "act_usua", 100);
    addStamp("DBEFecha", "Fecha", "act_hora", 132);
    addStamp("DBEOperacion", "Operación", "act_esta", 28);

    m_program = new QLabel(PnlFrmPrncpal);
    m_program->setEnabled(false);
    line->addStretch();
    line->addWidget(m_program);
    return line;
}

void TfrmFormaMaestro::setPageTabOrder(const QWidgetList& controls)
{
    QWidget* previous = cmbEmpresa;
    for (QWidget* control : controls + QWidgetList{DBGFrm})
        setTabOrder(std::exchange(previous, control), control);
}

void TfrmFormaMaestro::showStatus()
{
    if (!dtsFrm->dataSet())
        return;

    const StateSign sign = signOf(record().state());
    m_state->setText(sign.text);
    tint(*m_state, sign.background);

    // A lookup writes nothing while browsing, so the clerk needs to know what comes first.
    const bool browsing = record().state() == DataSet::State::Browse && !record().isEmpty();
    m_hint->setText(browsing ? "Pulse Editar (F2) para hacer cambios" : "");

    const bool filteredOut = record().isEmpty() && DBQbe1->hasCriteria();
    QString notice;
    if (!record().isActive() && m_shown)
        notice = "No se pudieron cargar los datos. Pulse Refrescar (F5) para intentarlo de nuevo.";
    else if (record().isActive() && filteredOut)
        notice = "El registro de esta empresa no cumple la consulta. Pulse Refrescar (F5) para quitarla.";
    else if (record().isActive() && record().isEmpty())
        notice = "Esta empresa aún no tiene registro. Escriba un código o pulse Insertar para crearlo.";
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());

    DBQbe1->setEnabled(m_companyReady);
    m_query->setEnabled(m_companyReady);
    for (QAction* item : {Imprimir3, Imprimir1})
        item->setEnabled(record().isActive());
    for (QToolButton* button : {spbPreview, spbReporte})
        button->setEnabled(record().isActive());

    // A record that a query hides may well exist, so typing must not start a second one.
    dtsFrm->setEditable(!filteredOut);
}

} // namespace orvalt
