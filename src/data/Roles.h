/*
 * Holds the one list of payroll roles, and the means for other tables to refer to it with checks
 * at compile time. A RoleRef turns a column name into an index into kRoles during compilation and
 * keeps the spelling it was given, so that a table can reach the role's label and description
 * without repeating them. A table that must cover the whole list asserts it with listsEveryRole,
 * so a role added to kRoles stops the build until that table has a line for it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>

namespace orvalt {

/// A part that one concept of the company's catalogue plays in the payroll.
struct Role {
    // Also the key by which RoleRef finds the role. It must be unique even when case is ignored,
    // because the search stops at the first match and a second role with the same column could
    // never be reached.
    const char* column; ///< Holds the concept's code.
    const char* label;
    // The report binds its description memo to this name and derives the memo's name from it, so a
    // change here changes both.
    const char* description; ///< The calculated field with the concept's name.
    int width;               ///< Of the description, in characters.
    const char* descriptionLabel;
    // A line that leaves this out gets true. The lines that end in false start with both fields
    // hidden.
    bool shown = true; ///< Both fields, until a country's layout says otherwise.
};

// clang-format off
inline constexpr Role kRoles[] = {
    {"cod_suel", "Sueldo Básico", "DtfSueldo", 40, "Descripción Sueldo Básico"},
    {"cod_con1", "Concepto Fijo 1", "DtfVariable1", 40, "Descripción Concepto Fijo 1"},
    {"cod_con2", "Concepto Fijo 2", "DtfVariable2", 40, "Descripción Concepto Fijo 2"},
    {"cod_con3", "Concepto Fijo 3", "DtfVariable3", 40, "Descripción Concepto Fijo 3"},
    {"cod_tran", "Transporte", "DtfTransporte", 40, "Descripción Transporte"},
    {"cod_alim", "Alimentación", "DtfAlim", 40, "Descripción Alimentación"},
    {"cod_inte", "Salario Integral", "DtfIntegral", 40, "Descripción Salario Integral"},
    {"cod_pens", "Pensión", "DtfPension", 40, "Descripción Pensión"},
    {"cod_volu", "Aporte Voluntario de Pensión", "DtfAvolunta", 40, "Descripción Aporte Voluntario"},
    {"cod_salu", "Salud", "DtfSalud", 40, "Descripción Salud"},
    {"cod_fons", "Fondo de Solidaridad", "DtfFondoS", 40, "Descripción Fondo de Solidaridad"},
    {"cod_rete", "Retención", "DtfRetencion", 40, "Descripción RTF"},
    {"cod_vact", "Vacaciones Tiempo", "DtfVacatiem", 40, "Descripción Vacaciones en Tiempo"},
    {"cod_vacd", "Vacaciones Dinero", "DtfVacdine", 40, "Descripción Vacaciones en Dinero"},
    {"cod_vacr", "Vacaciones en Retiro", "DtfVacReti", 40, "Descripción Descripción Vacaciones en Retiro"},
    {"cod_cesa", "Cesantías", "DtfCesantias", 40, "Descripción Cesantias"},
    {"cod_cesd", "Cesantías Definitivas", "DtfNmbCesanDef", 40, "Descripción Nombre Cesantías Definitivas"},
    {"cod_intc", "Intereses a las Cesantías", "DtfIntereses", 40, "Descripción Intereses a las Cesantías"},
    {"cod_inde", "Indemnización", "DtfIndemnizacion", 40, "Descripción Indemnizacion"},
    {"cod_pri1", "Prima 1", "DtfPrima1", 40, "Descripción Prima 1"},
    {"cod_pri2", "Prima 2", "DtfPrima2", 40, "Descripción Prima 2"},
    {"cod_cscg", "Fondo de Subsistencia Pensional", "DtfNmbCscg", 40, "Descripción Fondo de Subsistencia Pensional"},
    {"cod_rtpl", "Retencion Prima Legal", "DtfNmbRtpl", 40, "Descripción Retención Prima Legal"},
    {"cod_rtfi", "Retencion Indemnización Ordinaria", "DtfNmbRtfi", 40, "Descripción Retención Indemnización Ordinaria"},
    {"cod_rtre", "Reajuste Retención en la Fuente", "DtfNmbReajRTF", 40, "Descripción Reajuste RTF"},
    {"cod_fore", "Reajuste Fondo de Solidaridad", "DtfNmbReajFondoSol", 40, "Descripción Reajuste Fondo de Solidaridad"},
    {"cod_pere", "Reajuste de Pensión", "DtfNmbReajPension", 40, "Descripción Reajuste Pensión"},
    {"cod_sare", "Reajuste de Salud", "DtfNmbReajSalud", 40, "Descripción Reajuste Salud"},
    {"COD_REMI", "Retención Mínima", "DtfNmbRetencionM", 40, "Descripción Retención Mínima"},
    {"COD_RMRE", "Reajuste Retención Mínima", "DtfNmbReteMin", 40, "Descripción Reajuste Retención Mínima"},
    {"COD_RMPL", "Retención Mínima Prima Legal ", "DtfNmbRtMin", 40, "Descripción Retención Mínima Prima Legal"},
    {"COD_EPSA", "EPS Adicional", "DtfNmbEPSA", 40, "Descripción EPS Adicional"},
    {"COD_REOI", "Reclasificación Ordinaria Ingreso", "DtfNmbReoi", 40, "Descripción Reclasificación Ordinaria Ingreso"},
    {"COD_RMOI", "Reclasificación Mínima Ingreso", "DtfNmbRmoi", 40, "Descripción Reclasificación Mínima Ingreso"},
    {"COD_REOE", "Reclasificación Ordinaria Egreso", "DtfNmbReoe", 40, "Descripción Reclasificación Ordinaria Egreso"},
    {"COD_RMOE", "Reclasificación Mínima Egreso", "DtfNmbRmoe", 40, "Descripción Reclasificación Mínima Egreso"},
    {"COD_RPOI", "Reclasificación Prima Ordinaria Ingreso", "DtfNmbRpoi", 40, "Descripción Reclasificación Prima Ordinaria Ingreso"},
    {"COD_RPMI", "Reclasificación Prima Mínima Ingreso", "DtfNmbRpmi", 40, "Descripción Reclasificación Prima Mínima Ingreso"},
    {"COD_RPOE", "Concepto Ingreso Prenómina", "DtfNmbRpoe", 40, "Descripción Concepto Ingreso Prenómina"},
    {"COD_RPME", "Concepto Descuento Novedades", "DtfNmbRpme", 40, "Descripción Concepto Descuento Novedades"},
    {"COD_RCRC", "Retención Contratistas/Honorarios", "DtfNmbRcrc", 65, "Descripción Retención Contratistas/Honorarios", false},
    {"COD_AARL", "Aplazamiento de Vacaciones (Liq. definitiva) ", "DtfNmbAarl", 65, "Descripción Aplazamiento de Vacaciones (Liq. definitiva) "},
    {"COD_HONO", "Honorarios", "DtfNmbHono", 65, "Descripción Concepto Honorarios", false},
    {"COD_RHRE", "Retención Ordinaria Honorarios", "DtfNmbRteH", 65, "Descripción Retención por Honorarios", false},
    {"COD_RHRM", "Retención Mínima por Honorarios", "DtfNmbHMin", 65, "Descripción Retención Mínima por Honorarios", false},
    {"COD_RHOI", "Reclasificación Ingreso Ordinaria Honorarios", "DtfNmbHOIngr", 65, "Descripción Ingreso Ordinaria Honorarios", false},
    {"COD_RHMI", "Reclasificación Mínima Ingreso Honorarios", "DtfNmbHMIng", 65, "Descripción Mínima Ingreso Honorarios", false},
    {"COD_RHOE", "Reclasificación Egreso Ordinaria Honorarios", "DtfNmbHOEgr", 65, "Descripción Egreso Ordinaria Honorarios", false},
    {"COD_RHME", "Reclasificación Mínima Egreso Honorarios", "DtfNmbHMEgr", 65, "Descripción Mínima Egreso Honorarios", false},
    {"COD_HRMI", "Retención Mínima Contratista/Honorarios", "DtfNmbHRMi", 65, "Descripción Retención Mínima Contratista/Honorarios", false},
    {"COD_RIMI", "Retención  Indemnización Mínima", "DtfNmbRIMI", 40, "Descripción Retención  Indemnización Mínima"},
    {"COD_COMI", "Comisión Mixta", "DtfNmbComi", 40, "Nombre Comisión Mixta"},
};
// clang-format on

/// How other tables name a role: by its column, in any case. A misspelt column does not compile.
class RoleRef {
public:
    // Being consteval, it runs only in the compiler and costs nothing when the program runs. It is
    // not explicit, so a table can write a plain string such as "COD_SUEL" where a RoleRef is
    // expected. The argument has to be a constant, which rules out a column name that is read or
    // put together at run time.
    consteval RoleRef(const char* column)
        : m_spelling(column)
    {
        // Changes only the letters a to z and leaves digits and the underscore alone. The cast is
        // needed because the arithmetic yields an int, while the other branch yields a char.
        constexpr auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        // Both sides go through upper, so "COD_SUEL" finds "cod_suel" at index 0. The whole text
        // has to match: "cod_con" is no match for "cod_con1", as the lengths differ.
        while (!std::ranges::equal(std::string_view(kRoles[m_index].column), std::string_view(column), {},
                                   upper, upper)) {
            // Steps on before it tests, so the loop condition never reads past the last role.
            // Reaching the throw is not allowed in a constant expression, and that is what turns
            // an unknown column into a compile error.
            if (++m_index == std::size(kRoles))
                throw "No role has this column";
        }
    }

    // Gives access to the role's members, as in role->label. The pointer leads into kRoles, which
    // lives as long as the program, so it may be kept.
    constexpr const Role* operator->() const { return &kRoles[m_index]; }
    // The way to compare two references. Their spellings may differ in case for the same role, and
    // comparing those pointers would not compare the text.
    constexpr std::size_t index() const { return m_index; }
    /// The column as the referring table writes it.
    constexpr const char* spelling() const { return m_spelling; }

private:
    // The search starts from this 0, so the initializer is part of the constructor's work.
    std::size_t m_index = 0;
    // Points to the text in the referring table and copies nothing. A string literal lasts for the
    // whole program, so the pointer stays valid.
    const char* m_spelling;
};

/// For the static_assert of a table that needs a line for each role. `roleOf` gives a line's RoleRef.
template <typename Table, typename RoleOf = std::identity>
consteval bool listsEveryRole(const Table& table, RoleOf roleOf = {})
{
    // One flag for each role, all false at first. A role that is listed twice sets the same flag
    // again, so duplicates pass here. A table that must not have them also has to compare its size
    // with that of kRoles, as the report's does.
    bool listed[std::size(kRoles)] = {};
    for (const auto& line : table)
        listed[std::invoke(roleOf, line).index()] = true;
    // One flag still false makes the result false, and with it the caller's assertion. Lines may
    // come in any order, since only the index of each is looked at.
    return std::ranges::all_of(listed, std::identity());
}

} // namespace orvalt
