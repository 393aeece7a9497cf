/*
 * Holds, as constant tables, which payroll rows and captions a screen has in each country.
 * layoutOfCountry() picks one CountryLayout by number, and each layout refers to the arrays above
 * it. Two tables stand outside that choice and are exported by themselves: kPrologue, and
 * kCountry2, which has a type of its own. The strings starting with "Lbl" name the rows and are
 * the keys that tie the tables together, so they must be spelled alike throughout.
 */
#include "screen/Countries.h"

namespace orvalt {
namespace {

// Names for the bare bool in a RowSetting, so that a long table can be read down its second
// column.
constexpr bool kShown = true;
constexpr bool kHidden = false;

// clang-format off
constexpr RowSetting kPrologueRows[] = {
    {"Lblcod_suel", kShown, "Sueldo Básico", "Descripción Sueldo Básico"},
    {"Lblcod_inde", kShown, "Indemnización", "Descrípción Indemnización"},
};

// ---- Default

constexpr RowRef kDefaultShown[] = {
    "Lblcod_volu", "Lblcod_fons", "Lblcod_rtfi", "Lblcod_fore", "Lblcod_intc", "Lblcod_cscg", "Lblcod_rtpl",
};
// The first entry names its fields because captionOnly comes after a text it leaves out, the one
// country 5 fills as its third value. The other two entries leave captionOnly at its default.
constexpr DirectTexts kDefaultTexts[] = {
    {.row = "Lblcod_epsa", .caption = "EPS Adicional", .captionOnly = true},
    {"Lblcod_vacd", "Vacaciones Dinero"},
    {"Lblcod_vacr", "Vacaciones en Retiro"},
};
constexpr RoleRef kDefaultExcluded[] = {"COD_EPSA"};
// An entry with only a name and kShown leaves its texts at their defaults. Lblcod_epsa is such a
// row, and its caption stands in kDefaultTexts instead. Lblcod_volu is the one row of
// kDefaultShown that has no entry here.
constexpr RowSetting kDefaultRows[] = {
    {"Lblcod_salu", kShown, "Salud", "Descripción Salud"},
    {"Lblcod_pens", kShown, "Pensión", "Descripción Pensión"},
    {"Lblcod_fons", kShown, "Fondo de Solidaridad", "Descripción Fondo de Solidaridad"},
    {"Lblcod_cscg", kShown, "Fondo de Subsistencia Pensional", "Descripción Fondo de Subsistencia Pensional"},
    {"Lblcod_inte", kShown},
    {"Lblcod_rete", kShown, "Retención Ordinaria", "Descripción Retención Ordinaria"},
    {"Lblcod_remi", kShown, "Retención Mínima", "Descripción Retención Mínima"},
    {"Lblcod_rtfi", kShown},
    {"LblCOD_RIMI", kShown, "Retención Indemnización Mínima"},
    {"Lblcod_epsa", kShown},
    {"Lblcod_pere", kShown, "Reajuste de Pensión", "Descrípción Reajuste de Pensión"},
    {"Lblcod_sare", kShown, "Reajuste de Salud", "Descrípción Reajuste de Salud"},
    {"Lblcod_fore", kShown, "Reajuste de Fondo de Solidaridad", "Descrípción Reajuste de Fondo de Solidaridad"},
    {"Lblcod_rtre", kShown, "Reajuste de Retención Ordinaria", "Descrípción Reajuste de Retención Ordinaria"},
    {"Lblcod_rrmi", kShown, "Reajuste de Retención Mínima"},
    {"Lblcod_reoi", kShown},
    {"Lblcod_rmoi", kShown},
    {"Lblcod_reoe", kShown},
    {"Lblcod_rmoe", kShown},
    {"Lblcod_cesa", kShown, "Cesantías", "Descrípción Cesantías"},
    {"Lblcod_cesd", kShown, "Cesantías Definitivas", "Descrípción Cesantías Definitivas"},
    {"Lblcod_intc", kShown},
    {"Lblcod_pri1", kShown, "Prima 1", "Descrípción Prima 1"},
    {"Lblcod_pri2", kShown, "Prima 2", "Descrípción Prima 2"},
    {"Lblcod_rtpl", kShown, "Retención Ordinaria Prima Legal", "Descrípción Retención Ordinaria Prima Legal"},
    {"Lblcod_retmi", kShown, "Retención Mínima Prima Legal"},
    {"Lblcod_rpoi", kShown},
    {"Lblcod_rpmi", kShown},
    {"Lblcod_rpoe", kShown},
    {"Lblcod_rpme", kShown},
    {"LblComMixta", kHidden},
};
// The only layout that sets clearsExclusions or shownOnForm. It serves every number without a case
// in layoutOfCountry(), so a change here reaches all those countries.
constexpr CountryLayout kDefault{
    .shownOnForm = kDefaultShown,
    .texts = kDefaultTexts,
    .TabSheet4 = "Vacaciones – Cesantías",
    .TabSheet3 = "Primas",
    .clearsExclusions = true,
    .excluded = kDefaultExcluded,
    .rows = kDefaultRows,
};

// ---- Country 2

constexpr Relabelling::Row kCountry2Rows[] = {
    {"Lblcod_cesa", "Fondo de Reserva Depósito", "Fondo de Reserva Depósito", "Descrípción Fondo de Reserva Depósito"},
    {"Lblcod_cesd", "Fondo de Reserva empleado", "Fondo de reserva empleado", "Descrípción Fondo de reserva empleado"},
    {"Lblcod_pri1", "Decimo Cuarto", "Decimo Cuarto", "Descrípción Decimo Cuarto"},
    {"Lblcod_pri2", "Decimo tercero", "Decimo tercero", "Descrípción Decimo tercero"},
    {"Lblcod_rtpl", "Desahucio", "Desahucio", "Descrípción Desahucio"},
};

// ---- Country 5

constexpr DirectTexts kCountry5Texts[] = {
    {"Lblcod_alim", "Prima Dominical", "Descripción Prima Dominical"},
};
// Changes the texts of a single row. All other fields keep the defaults of CountryLayout, not the
// values of kDefault: nothing is inherited between layouts.
constexpr CountryLayout kCountry5{.texts = kCountry5Texts};

// ---- Country 6

constexpr RowRef kCountry6Hidden[] = {
    "Lblcod_volu", "Lblcod_fore", "Lblcod_intc", "Lblcod_rtpl", "Lblcod_reoi", "Lblcod_rmoi", "Lblcod_reoe",
    "Lblcod_rmoe", "Lblcod_rpoi", "Lblcod_rpmi", "Lblcod_rpoe", "Lblcod_rpme", "Lblcod_hono",
};
// These eight rows appear neither in kCountry6Rows nor in kCountry6Hidden, so each row of this
// country is described in one place.
constexpr DirectTexts kCountry6Texts[] = {
    {"Lblcod_rete", "Renta Quinta Categoría"},
    {"Lblcod_rtre", "Reajuste Renta Quinta Categoría"},
    {"Lblcod_vacd", "Venta Vacaciones"},
    {"Lblcod_vacr", "Vacaciones Truncas"},
    {"Lblcod_cesa", "CTS"},
    {"Lblcod_cesd", "CTS Trunca"},
    {"Lblcod_pri1", "Gratificación por Fiestas Patrias"},
    {"Lblcod_pri2", "Gratificación Navidad"},
};
// One role for each of the 13 rows in kCountry6Hidden: the row's name without "Lbl", as in
// Lblcod_hono and COD_HONO. The order and the letter case differ between the lists, so compare
// them by name when adding or removing a row.
constexpr RoleRef kCountry6Excluded[] = {
    "COD_REOI", "COD_RMOI", "COD_REOE", "COD_RMOE", "COD_RPOI", "COD_RPMI", "COD_RPOE", "COD_RPME", "COD_HONO",
    "cod_volu", "cod_fore", "cod_intc", "cod_rtpl",
};
// LblComMixta is shown here and hidden by the tables of the default and of country 11.
constexpr RowSetting kCountry6Rows[] = {
    {"Lblcod_fons", kShown, "Comisión AFP", "Nombre de Comisión AFP"},
    {"Lblcod_cscg", kShown, "Prima de Seguro AFP", "Nombre de Prima de Seguro AFP"},
    {"Lblcod_rtfi", kShown, "Retencion Indemnización Ordinaria"},
    {"Lblcod_remi", kHidden},
    {"LblCOD_RIMI", kHidden},
    {"Lblcod_rrmi", kHidden},
    {"Lblcod_retmi", kHidden},
    {"LblComMixta", kShown},
};
constexpr CountryLayout kCountry6{
    .hiddenOnForm = kCountry6Hidden,
    .texts = kCountry6Texts,
    .TabSheet4 = "Vacaciones – CTS",
    .TabSheet3 = "Gratificaciones",
    .excluded = kCountry6Excluded,
    .rows = kCountry6Rows,
};

// ---- Country 11

constexpr RowSetting kCountry11Rows[] = {
    {"Lblcod_salu", kShown, "Caja de Salud", "Descripción Caja de Salud"},
    {"Lblcod_pens", kShown, "AFP", "Descripción AFP"},
    {"Lblcod_fons", kShown, "Aporte Laboral Solidario", "Descripción Aporte Laboral Solidario"},
    {"Lblcod_cscg", kShown, "Aporte Nacional Solidario", "Descripción Aporte Nacional Solidario"},
    {"Lblcod_suel", kShown, "Haber Básico", "Descripción Haber Básico"},
    {"Lblcod_inte", kHidden},
    {"Lblcod_rete", kShown, "RC-IVA", "Descripción RC-IVA"},
    {"Lblcod_remi", kShown, "Deducible Formulario 110", "Descripción Deducible Formulario 110"},
    {"Lblcod_rtfi", kHidden},
    {"LblCOD_RIMI", kHidden},
    {"Lblcod_epsa", kHidden},
    {"Lblcod_pere", kShown, "Reajuste de AFP", "Descrípción Reajuste de AFP"},
    {"Lblcod_sare", kShown, "Reajuste de Caja de Salud", "Descrípción Reajuste de Caja de Salud"},
    {"Lblcod_fore", kShown, "Reajuste de Aporte Laboral Solidario", "Descrípción Reajuste de Aporte Laboral Solidario"},
    {"Lblcod_rtre", kShown, "Reajuste de Retención RC-IVA", "Descrípción Reajuste de Retención RC-IVA"},
    {"Lblcod_rrmi", kHidden},
    {"Lblcod_reoi", kHidden},
    {"Lblcod_rmoi", kHidden},
    {"Lblcod_reoe", kHidden},
    {"Lblcod_rmoe", kHidden},
    {"Lblcod_cesa", kShown, "Indemnización", "Descrípción Indemnización"},
    {"Lblcod_cesd", kShown, "Indemnización Definitivas", "Descrípción Indemnización Definitivas"},
    {"Lblcod_inde", kShown, "Desahucio Empleador", "Descrípción Desahucio Empleador"},
    {"Lblcod_intc", kHidden},
    {"Lblcod_pri1", kShown, "Primer Aguinaldo", "Descrípción Primer Aguinaldo"},
    {"Lblcod_pri2", kShown, "Segundo Aguinaldo", "Descrípción Segundo Aguinaldo"},
    {"Lblcod_rtpl", kShown, "Retención RC-IVA Utilidades", "Descrípción Retención RC-IVA Utilidades"},
    {"Lblcod_retmi", kHidden},
    {"Lblcod_rpoi", kHidden},
    {"Lblcod_rpmi", kHidden},
    {"Lblcod_rpoe", kHidden},
    {"Lblcod_rpme", kHidden},
    {"LblComMixta", kHidden},
};
// Has no texts or form lists, because its rows say everything. They cover each row of
// kDefaultRows, plus Lblcod_suel and Lblcod_inde, which have other texts in kPrologue. Go by the
// row's name, not its caption: "Indemnización" belongs to Lblcod_inde in kPrologue, but to
// Lblcod_cesa here.
constexpr CountryLayout kCountry11{
    .TabSheet4 = "Vacaciones – Indemnizaciones por Despido",
    .TabSheet3 = "Aguinaldos",
    .rows = kCountry11Rows,
};
// clang-format on

} // namespace

// The span hides the length of the array, so rows can be added without touching its users.
// constinit makes the compiler refuse a value that would need work at start-up, so other static
// initialisers can already read it.
constinit const std::span<const RowSetting> kPrologue = kPrologueRows;

// Not reachable through layoutOfCountry(), which answers 2 with kDefault; code that wants these
// texts has to use this table itself. Each row carries three texts, and the first two may differ,
// as in the capital letter of "Reserva" for Lblcod_cesd.
constinit const Relabelling kCountry2{
    .TabSheet4 = "Vacaciones - Fondo de reserva",
    .TabSheet3 = "Decimos - Desahucio",
    .rows = kCountry2Rows,
};

// Never fails: 6 gives kCountry6, while 0, 2 or a negative number gives kDefault. The reference is
// to a constant that lives as long as the program, so callers may keep it. A new country needs its
// own constant and a case here.
const CountryLayout& layoutOfCountry(int country)
{
    switch (country) {
    case 5:
        return kCountry5;
    case 6:
        return kCountry6;
    case 11:
        return kCountry11;
    default:
        return kDefault;
    }
}

} // namespace orvalt
