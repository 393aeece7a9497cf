// The tabbed pages and their role rows.

#include "screen/UNmLirfo.h"

#include "platform/ui/Components.h"

#include <QBoxLayout>
#include <QScrollArea>

#include <map>

namespace orvalt {
namespace {

constexpr int kCodeWidth = 64;
constexpr int kDescriptionWidth = 244;
// Minimum for the two columns that share the Descuentos Legales page; the other places use
// kDescriptionWidth.
constexpr int kTwoColumnDescriptionWidth = 240;
constexpr int kWidestDescription = 480;

// Returns the horizontal layout inside the framed panel, not the sheet's outer one. Its
// parentWidget() is therefore the panel, which createPages takes as the parent of the nested page
// control.
QBoxLayout* fillWithPanel(TabSheet& sheet)
{
    auto* panel = new QFrame(&sheet);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* around = new QVBoxLayout(&sheet);
    around->setContentsMargins(2, 2, 2, 2);
    around->addWidget(panel);

    auto* columns = new QHBoxLayout(panel);
    columns->setContentsMargins(8, 5, 4, 2);
    columns->setSpacing(8);
    return columns;
}

} // namespace

void TFrmNmLirfo::RowControls::setVisible(bool visible) const
{
    // The element type is spelled out because the four pointers have different classes, so no list
    // type could be deduced from them.
    for (QWidget* control : std::initializer_list<QWidget*>{label, code, description, button})
        control->setVisible(visible);
}

// Builds the pages first and the rows second, because a row needs its column. The order of the
// calls fixes the tab positions: Reajustes comes third, at index 2, and so does Retención
// Honorarios inside it. kAdjustmentsPage and kFeesSubPage in UNmLirfo.cpp rely on that.
void TFrmNmLirfo::createPages()
{
    std::map<Place, QBoxLayout*> columns;
    const auto addPage = [&](QTabWidget* pages, const char* name, const char* caption,
                             std::initializer_list<Place> places) {
        auto* sheet = named<TabSheet>(name, caption, pages);
        QBoxLayout* panel = fillWithPanel(*sheet);
        for (const Place place : places) {
            QBoxLayout* column = columns[place] = new QVBoxLayout;
            column->setSpacing(3);
            // Joining the panel's layout gives the column a parentWidget(), which createRow needs
            // for its controls.
            panel->addLayout(column, 1);
        }
        auto* note = new QLabel("Esta página no tiene conceptos en el país de la empresa.");
        // Inserting the note also makes the panel its parent, the link by which markEmptyPages
        // pairs it with rows. When shown, its stretch of 100 outweighs the 1 of each column.
        panel->insertWidget(0, note, 100, Qt::AlignCenter);
        note->hide();
        m_emptyPageNotes << note;
        return sheet;
    };

    PagCtlPrincipal = named<PageControl>("PagCtlPrincipal", ScBFrm);
    ScBFrm->setWidget(PagCtlPrincipal);
    TabShtPagos = addPage(PagCtlPrincipal, "TabShtPagos", "Pagos", {Place::Payments});
    addPage(PagCtlPrincipal, "TabSheet2", "Descuentos Legales",
            {Place::DeductionsLeft, Place::DeductionsRight});
    QBoxLayout* adjustments =
        fillWithPanel(*named<TabSheet>("TabShtReajustes", "Reajustes", PagCtlPrincipal));
    TabSheet4 = addPage(PagCtlPrincipal, "TabSheet4", " Vacaciones - Cesantías ", {Place::Vacations});
    TabSheet3 = addPage(PagCtlPrincipal, "TabSheet3", "Primas", {Place::Premiums});
    addPage(PagCtlPrincipal, "TbShtConceptosBalanceNetoNomina", "Conceptos Balance Neto Nomina ",
            {Place::NetBalance});

    PagCtlReajustes = named<PageControl>("PagCtlReajustes", adjustments->parentWidget());
    adjustments->addWidget(PagCtlReajustes);
    TabShtReajSegSocial =
        addPage(PagCtlReajustes, "TabShtReajSegSocial", "Seguridad Social", {Place::SocialSecurity});
    addPage(PagCtlReajustes, "TabShtReajRete", "Retención", {Place::Withholding});
    addPage(PagCtlReajustes, "TabShtReajReteHon", "Retención Honorarios", {Place::Fees});

    QWidgetList tabOrder{PagCtlPrincipal, PagCtlReajustes};
    for (const RoleRow& definition : kRoleRows) {
        const bool narrow =
            definition.place == Place::DeductionsLeft || definition.place == Place::DeductionsRight;
        // One entry for each table row, in table order, so that the index in a RowRef fits m_rows.
        // The next emplace_back may move the entries, so the reference is used only within this
        // pass.
        const RowControls& controls =
            m_rows.emplace_back(createRow(definition, *columns.at(definition.place),
                                          narrow ? kTwoColumnDescriptionWidth : kDescriptionWidth));
        tabOrder << controls.code << controls.button;
    }
    // Added after the rows, so that spare height gathers below them.
    for (const auto& [place, column] : columns)
        column->addStretch(1);
    setPageTabOrder(tabOrder);
}

// A layout whose controls are all hidden takes no room, so a hidden row leaves no hole.
TFrmNmLirfo::RowControls TFrmNmLirfo::createRow(const RoleRow& definition, QBoxLayout& column,
                                                int descriptionWidth)
{
    QWidget* panel = column.parentWidget();
    const RowControls controls{
        named<QLabel>(definition.label, definition.caption, panel),
        named<DbEdit>(definition.codeEdit, dtsFrm, definition.role.spelling(), DbEdit::Access::ReadWrite,
                      panel),
        named<DbEdit>(definition.descriptionEdit, dtsFrm, definition.role->description,
                      DbEdit::Access::ReadOnly, panel),
        named<TZPField>(definition.button, panel),
    };
    controls.label->setBuddy(controls.code);
    controls.code->setFixedWidth(kCodeWidth);
    controls.description->setMinimumWidth(descriptionWidth);
    controls.description->setMaximumWidth(kWidestDescription);
    // A hidden row is still built and stored; leaving it out would shift the index of every later
    // row.
    if (!definition.shown)
        controls.setVisible(false);

    auto* edits = new QHBoxLayout;
    edits->setSpacing(2);
    edits->addWidget(controls.code);
    // Only the description has a stretch factor, so it takes the spare width up to
    // kWidestDescription. What is left then goes to the spacer at the end, which keeps the button
    // beside the text.
    edits->addWidget(controls.description, 1);
    edits->addWidget(controls.button);
    edits->addStretch();

    auto* lines = new QVBoxLayout;
    lines->setSpacing(1);
    lines->addWidget(controls.label, 0, Qt::AlignLeft);
    lines->addLayout(edits);
    column.addLayout(lines);
    return controls;
}

void TFrmNmLirfo::markEmptyPages()
{
    for (QLabel* note : std::as_const(m_emptyPageNotes)) {
        // isHidden() tells whether the label itself was hidden. isVisible() would also be false
        // for a row on a tab that is not in front, and its page would wrongly count as empty.
        note->setVisible(std::ranges::none_of(m_rows, [note](const RowControls& controls) {
            return controls.label->parent() == note->parent() && !controls.label->isHidden();
        }));
    }
}

} // namespace orvalt
