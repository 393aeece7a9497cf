/*
 * Describes at compile time the row of controls that edits each role: its column, its object
 * names, its caption and whether it starts visible. createPages walks the table once and appends
 * one RowControls for each entry, so an entry's position here is also its position in the form's
 * m_rows. RowRef turns a label into that position during compilation, and TFrmNmLirfo::row() uses
 * it to fetch the controls. Code that refers to rows by label therefore survives a reordering of
 * the table, whereas a stored number would not.
 */
#pragma once

#include "data/Roles.h"

namespace orvalt {

/// A column of rows on a page.
enum class Place {
    // Each place used in the table needs a page in createPages, which looks the column up with
    // at() and would throw for a place it never added.
    Payments,
    // The two deduction places stand side by side on one page, and their descriptions get a
    // slightly smaller minimum width.
    DeductionsLeft,
    DeductionsRight,
    // This place and the next two are not top-level pages: each fills one tab of the page control
    // nested in Reajustes.
    SocialSecurity,
    Withholding,
    // Every row of this place starts hidden, and FormCreate hides its tab as well.
    Fees,
    Vacations,
    Premiums,
    NetBalance,
};

/// The four controls that edit a role, by name.
struct RoleRow {
    // Rows of one place are stacked in table order. The keyboard order follows the whole table, so
    // rows of a place should stay together.
    Place place;
    // Supplies the fields of both edits: its spelling for the code and its description for the
    // read-only text. It does not identify a row, since COD_AARL occurs twice: under
    // DeductionsLeft, where it starts hidden, and under Vacations, where it starts visible.
    RoleRef role;
    // Object name of the label and the key that RowRef searches for. It must be unique, because
    // the search stops at the first match and a second row with the same label could not be
    // reached. It cannot be derived from the role: COD_RMPL goes with Lblcod_retmi.
    const char* label;
    const char* caption;
    // Object name of the code's edit, written out because the names follow no single pattern:
    // DBEcod_suel, DBEdtcod_tran and DBEdit3 all occur.
    const char* codeEdit;
    const char* descriptionEdit;
    const char* button;
    // Only the starting state. createRow builds the controls either way, so a row that starts
    // hidden can be shown later. Entries that leave the value out start visible.
    bool shown = true;
};

/// In reading order, as they are before any country's layout.
// clang-format off
inline constexpr RoleRow kRoleRows[] = {
    {Place::Payments, "cod_suel", "Lblcod_suel", "Sueldo Básico", "DBEcod_suel", "DBEDtfSueldo", "ZPFCodSuel"},
    {Place::Payments, "cod_con1", "Lblcod_con1", "Concepto Fijo 1", "DBEcod_con1", "DBEDtfVariable1", "ZPFCodCon1"},
    {Place::Payments, "cod_con2", "Lblcod_con2", "Concepto Fijo 2", "DBEcod_con2", "DBEDtfVariable2", "ZPFCodCon2"},
    {Place::Payments, "cod_con3", "Lblcod_con3", "Concepto Fijo 3", "DBEcod_con3", "DBEDtfVariable3", "ZPFCodCon3"},
    {Place::Payments, "cod_tran", "Lblcod_tran", "Transporte", "DBEdtcod_tran", "DBEDtfTransporte", "ZPFCodTran"},
    {Place::Payments, "cod_alim", "Lblcod_alim", "Alimentación", "DBEdtcod_alim", "DBEDtfAlim", "ZPFCodAlim"},
    {Place::Payments, "cod_inte", "Lblcod_inte", "Salario Integral", "DBEdtcod_inte", "DBEDtfIntegral", "ZPFCodInte"},
    {Place::Payments, "COD_HONO", "Lblcod_hono", "Honorarios", "DBEdtcod_hono", "DBEDtfHonorarios", "ZPFCodHono", false},

    {Place::DeductionsLeft, "cod_pens", "Lblcod_pens", "Pensión", "DBEcod_pens", "DBEDtfPension", "ZPFCodPens"},
    {Place::DeductionsLeft, "cod_volu", "Lblcod_volu", "Aporte Voluntario de Pensión", "DBEcod_volu", "DBEDtfAvolunta", "ZPFCodVolu"},
    {Place::DeductionsLeft, "cod_salu", "Lblcod_salu", "Salud", "DBEcod_salu", "DBEDtfSalud", "ZPFCodSalu"},
    {Place::DeductionsLeft, "cod_fons", "Lblcod_fons", "Fondo de Solidaridad", "DBEcod_fons", "DBEDtfFondoS", "ZPFCodFons"},
    {Place::DeductionsLeft, "cod_cscg", "Lblcod_cscg", "Fondo de Subsistencia Pensional", "DBEcod_cscg", "DBEDtfNmbCscg", "ZPFCodCscg"},
    {Place::DeductionsLeft, "COD_EPSA", "Lblcod_epsa", "EPS Adicional ", "DBECOD_EPSA", "DBEDtfNmbEPSA", "ZPFCodEPSA"},
    {Place::DeductionsLeft, "COD_AARL", "LblCodARL", "Concepto ARL", "DBEdit3", "DBEdit4", "ZPFAARL", false},

    {Place::DeductionsRight, "cod_rete", "Lblcod_rete", "Retención Ordinaria", "DBEcod_rete", "DBEDtfRetencion", "ZPFCodRete"},
    {Place::DeductionsRight, "cod_remi", "Lblcod_remi", "Retención Mínima", "DBEcod_remi", "DBEDtfRetencionM", "ZPFCodReMi"},
    {Place::DeductionsRight, "cod_rtfi", "Lblcod_rtfi", "Retencion Indemnización Ordinaria", "DBEcod_rtfi", "DBEDtfNmbRtfi", "ZPFCodRtfi"},
    {Place::DeductionsRight, "COD_RIMI", "LblCOD_RIMI", "Retención  Indemnización Mínima", "DBEdit5", "DBEdit6", "ZPFCOD_RIMI"},
    {Place::DeductionsRight, "COD_RCRC", "LblCodRCRC", "Retención Contratistas/Honorarios", "DBEdit1", "DBEdit2", "ZPFRCRC", false},
    {Place::DeductionsRight, "COD_HRMI", "LblCodHrmi", "Retención Mínima Contratista/Honorarios", "DBECodHrmi", "DBEDtfNmbHRMi", "ZPFHRMI", false},
    {Place::DeductionsRight, "COD_COMI", "LblComMixta", "Comisión Mixta", "DBECodComi", "DBEDtfNmbComi", "ZPFldComi", false},

    {Place::SocialSecurity, "cod_pere", "Lblcod_pere", "Reajuste de Pensión", "DBEdtcod_pere", "DBEDtfNmbReajPension", "ZPFCodPere"},
    {Place::SocialSecurity, "cod_sare", "Lblcod_sare", "Reajuste de Salud", "DBEdtcod_sare", "DBEDtfNmbReajSalud", "ZPFCodSare"},
    {Place::SocialSecurity, "cod_fore", "Lblcod_fore", "Reajuste de Fondo de Solidaridad", "DBEdtcod_fore", "DBEDtfNmbReajFondoSol", "ZPFCodFore"},

    {Place::Withholding, "cod_rtre", "Lblcod_rtre", "Reajuste de Retención Ordinaria", "DBEdtcod_rtre", "DBEDtfNmbReajRTF", "ZPFCodRtre"},
    {Place::Withholding, "COD_RMRE", "Lblcod_rrmi", "Reajuste de Retención Mínima", "DBEdtcod_remi", "DBEDtfNmbReteMin", "ZPFCodRM"},
    {Place::Withholding, "COD_REOI", "Lblcod_reoi", "Reclasificación Ordinaria Ingreso", "DBECOD_REOI", "DBEDtfNmbReoi", "ZPFCodREOI"},
    {Place::Withholding, "COD_RMOI", "Lblcod_rmoi", "Reclasificación Mínima Ingreso", "DBECOD_RMOI", "DBEDtfNmbRmoi", "ZPFCodRMOI"},
    {Place::Withholding, "COD_REOE", "Lblcod_reoe", "Reclasificación Ordinaria Egreso", "DBECOD_REOE", "DBEDtfNmbReoe", "ZPFCodREOE"},
    {Place::Withholding, "COD_RMOE", "Lblcod_rmoe", "Reclasificación Mínima Egreso", "DBECOD_RMOE", "DBEDtfNmbRmoe", "ZPFCodRMOE"},

    {Place::Fees, "COD_RHRE", "LblCOD_RHRE", "Reajuste de Retención Ordinaria Honorarios", "DBEdtCOD_RHRE", "DBEdtDtfNmbRteH", "ZPFCodRtreHon", false},
    {Place::Fees, "COD_RHRM", "LblCOD_RHRM", "Reajuste de Retención Mínima Honorarios", "DBEdtCOD_RHRM", "DBEdtDtfNmbHMin", "ZPFCodRMHon", false},
    {Place::Fees, "COD_RHOI", "LblCOD_RHOI", "Reclasificación Ordinaria Ingreso Honorarios", "DBEdtCOD_RHOI", "DBEdtDtfNmbHOIngr", "ZPFCodREOIHon", false},
    {Place::Fees, "COD_RHMI", "LblCOD_RHMI", "Reclasificación Mínima Ingreso Honorarios", "DBEdtCOD_RHMI", "DBEdtDtfNmbHMIng", "ZPFCodRMOIHon", false},
    {Place::Fees, "COD_RHOE", "LblCOD_RHOE", "Reclasificación Ordinaria Egreso Honorarios", "DBEdtCOD_RHOE", "DBEdtDtfNmbHOEgr", "ZPFCodREOEHon", false},
    {Place::Fees, "COD_RHME", "LblCOD_RHME", "Reclasificación Mínima Egreso Honorarios", "DBEdtCOD_RHME", "DBEdtDtfNmbHMEgr", "ZPFCodRMOEHon", false},

    {Place::Vacations, "cod_vact", "Lblcod_vact", "Vacaciones Tiempo", "DBEcod_vact", "DBEDtfVacatiem", "ZPFCodVact"},
    {Place::Vacations, "cod_vacd", "Lblcod_vacd", "Vacaciones Dinero", "DBEcod_vacd", "DBEDtfVacdine", "ZPFCodVacd"},
    {Place::Vacations, "cod_vacr", "Lblcod_vacr", "Vacaciones en Retiro", "DBEcod_vacr", "DBEDtfVacReti", "ZPFCodVacr"},
    {Place::Vacations, "COD_AARL", "Label1", "Aplazamiento de Vacaciones (Liq. definitiva) ", "DBEcod_aarl", "DBEDtfVacAarl", "ZPFCodAarl"},
    {Place::Vacations, "cod_cesa", "Lblcod_cesa", "Cesantías", "DBEcod_cesa", "DBEDtfCesantias", "ZPFCodCesa"},
    {Place::Vacations, "cod_cesd", "Lblcod_cesd", "Cesantías Definitivas", "DBEdtcod_cesd", "DBEDtfNmbCesanDef", "ZPFCodCesd"},
    {Place::Vacations, "cod_intc", "Lblcod_intc", "Intereses a las Cesantías", "DBEcod_intc", "DBEDtfIntereses", "ZPFCodIntc"},
    {Place::Vacations, "cod_inde", "Lblcod_inde", "Indemnización", "DBEcod_inde", "DBEDtfIndemnizacion", "ZPFCodInde"},

    {Place::Premiums, "cod_pri1", "Lblcod_pri1", "Prima 1", "DBEcod_pri1", "DBEDtfPrima1", "ZPFCodPri1"},
    {Place::Premiums, "cod_pri2", "Lblcod_pri2", "Prima 2", "DBEcod_pri2", "DBEDtfPrima2", "ZPFCodPri2"},
    {Place::Premiums, "cod_rtpl", "Lblcod_rtpl", "Retención Ordinaria Prima Legal", "DBEcod_rtpl", "DBEDtfNmbRtpl", "ZPFCodRtpl"},
    {Place::Premiums, "COD_RMPL", "Lblcod_retmi", "Retención Mínima Prima Legal", "DBEcod_rmpl", "DBEDtfNmbRtMin", "ZPFCodRemp"},
    {Place::Premiums, "COD_RPOI", "Lblcod_rpoi", "Reclasificación Prima Ordinaria Ingreso", "DBECOD_RPOI", "DBEDtfNmbRpoi", "ZPFCodRPOI"},
    {Place::Premiums, "COD_RPMI", "Lblcod_rpmi", "Reclasificación Prima Mínima Ingreso", "DBECOD_RPMI", "DBEDtfNmbRpmi", "ZPFCodRPMI"},

    {Place::NetBalance, "COD_RPOE", "Lblcod_rpoe", "Concepto Ingreso Prenómina", "DBECOD_RPOE", "DBEDtfNmbRpoe", "ZPFCodRPOE"},
    {Place::NetBalance, "COD_RPME", "Lblcod_rpme", "Concepto Descuento Novedades", "DBECOD_RPME", "DBEDtfNmbRpme", "ZPFCodRPME", false},
};
// clang-format on
static_assert(listsEveryRole(kRoleRows, &RoleRow::role));

/// How other tables name a row: by its label. A misspelt label does not compile.
class RowRef {
public:
    // Searches the table from the start and leaves m_index at the match. For "Lblcod_con1", entry
    // 0 is Lblcod_suel and differs, so m_index becomes 1, where the label matches and the loop
    // ends. The constructor is not explicit, so a plain literal can be passed where a RowRef is
    // expected, as in row("Lblcod_con1"). Being consteval, it accepts only labels known to the
    // compiler.
    consteval RowRef(const char* label)
    {
        // The string_view makes this a comparison of characters, case included; two bare pointers
        // would be compared by address.
        while (std::string_view(kRoleRows[m_index].label) != label) {
            // The bound is checked right after the increment, before the loop condition reads the
            // next entry. Reaching the throw during constant evaluation is what makes the compiler
            // reject the label.
            if (++m_index == std::size(kRoleRows))
                throw "No row has this label";
        }
    }

    // Fits m_rows only once createPages has filled it; until then the vector is empty.
    constexpr std::size_t index() const { return m_index; }

private:
    // Must start at 0, where the search begins. A finished RowRef holds an index below the table's
    // size, because a failed search does not compile.
    std::size_t m_index = 0;
};

} // namespace orvalt
