// The grid's columns and the menu that lists them.

#include "screen/UNmLirfo.h"

#include "platform/Text.h"

#include <QCollator>
#include <QMenu>

#include <set>

namespace orvalt {
namespace {

// clang-format off
constexpr RoleRef kColumnOrder[] = {
    "cod_suel", "cod_con1", "cod_con2", "cod_con3", "cod_tran", "cod_alim", "cod_inte", "cod_pens",
    "cod_volu", "cod_salu", "cod_fons", "cod_rete", "COD_REMI", "COD_REOI", "COD_RMOI", "COD_REOE",
    "COD_RMOE", "cod_vact", "cod_vacd", "cod_vacr", "COD_AARL", "cod_cesa", "cod_cesd", "cod_intc",
    "cod_inde", "cod_pri1", "cod_pri2", "cod_cscg", "cod_rtpl", "COD_RMPL", "cod_rtfi", "COD_EPSA",
    "cod_rtre", "COD_RMRE", "cod_fore", "cod_pere", "cod_sare", "COD_RPOI", "COD_RPMI", "COD_RPOE",
    "COD_RPME", "COD_RCRC", "COD_HONO", "COD_RHRE", "COD_RHRM", "COD_RHOI", "COD_RHOE", "COD_RHMI",
    "COD_RHME", "COD_HRMI", "COD_RIMI", "COD_COMI",
};
// clang-format on
static_assert(std::size(kColumnOrder) == std::size(kRoles) && listsEveryRole(kColumnOrder));

/// The items at the head of the grid's menu are the master form's.
constexpr int kInheritedItems = 5;

} // namespace

void TFrmNmLirfo::createGridColumns()
{
    QStringList fieldNames;
    for (const RoleRef& role : kColumnOrder)
        fieldNames << role->column << role->description;
    DBGFrm->setColumns(fieldNames);
    DBGFrm->setRowColours(TOrvaltDBgrid::clInfoBk, TOrvaltDBgrid::clInfoBk);
}

void TFrmNmLirfo::GenerarListaCamposGrilla()
{
    if (const DataSet* record = dtsFrm->dataSet()) {
        for (const Field* field : record->fields())
            AjustarColumnaGrilla(field->name(), field->isVisible());
    }

    QCollator alphabetical;
    alphabetical.setCaseSensitivity(Qt::CaseInsensitive);
    std::set<QString, QCollator> titles(alphabetical);
    for (int column = 0; column < DBGFrm->columnCount(); ++column) {
        if (!DBGFrm->isColumnHidden(column))
            titles.insert(DBGFrm->titleOf(column));
    }

    for (QList<QAction*> items = PpMGrilla->actions(); items.size() > kInheritedItems;)
        delete items.takeLast();
    PpMGrilla->addSeparator();
    for (const QString& title : titles) {
        auto* item = new QAction(title, this);
        item->setCheckable(true);
        item->setChecked(true);
        connect(item, &QAction::triggered, this, [this, item] { SetupColumnaGrilla(item); });
        PpMGrilla->addAction(item);
    }
}

std::optional<int> BuscarColumnaGrilla(const TOrvaltDBgrid& grid, QStringView fieldName)
{
    fieldName = fieldName.trimmed();
    for (int column = 0, count = grid.columnCount(); column < count; ++column) {
        if (const Field* field = grid.fieldOf(column); field && sameName(field->name(), fieldName))
            return column;
    }
    return std::nullopt;
}

} // namespace orvalt
