// Keeps codes that the company's catalogue lacks out of the record. A role that is not listed here takes
// any code.

#include "data/DNmLirfo.h"

namespace orvalt {
namespace {

// Ties a role to the check of its code field. No assertion asks for completeness, so a role is
// left unchecked simply by having no line, as with COD_AARL and COD_COMI.
struct Validation {
    // Any case will do for the column, but one that kRoles lacks stops the build.
    RoleRef role;
    // The name under which the check is bound to the field's onValidate. The spelling is kept as
    // it stands, including the small v in the one for COD_RMRE.
    const char* handler;
    // Has to begin with the bracket that closes the one opened before the code. For code 999 in
    // cod_suel the message reads: El Código [999] de Sueldo ... No Existe.
    const char* ending; ///< Of the refusal. It is the same in every country, whatever the role's label.
};

// clang-format off
constexpr Validation kValidations[] = {
    {"cod_suel", "QryNmLirfocod_suelValidate", "] de Sueldo ... No Existe."},
    {"cod_con1", "QryNmLirfocod_con1Validate", "] de Concepto Fijo 1 ... No Existe."},
    {"cod_con2", "QryNmLirfocod_con2Validate", "] de Concepto Fijo 2 ... No Existe."},
    {"cod_con3", "QryNmLirfocod_con3Validate", "] de Concepto Fijo 3 ... No Existe."},
    {"cod_tran", "QryNmLirfocod_tranValidate", "] de Transporte ... No Existe."},
    {"cod_alim", "QryNmLirfocod_alimValidate", "] de Alimentación ... No Existe."},
    {"cod_inte", "QryNmLirfocod_inteValidate", "] de Salario Integral ... No Existe."},
    {"cod_pens", "QryNmLirfocod_pensValidate", "] de Pensión ... No Existe."},
    {"cod_volu", "QryNmLirfocod_voluValidate", "] de Aporte Voluntario de Pensión ... No Existe."},
    {"cod_salu", "QryNmLirfocod_saluValidate", "] de Salud ... No Existe."},
    {"cod_fons", "QryNmLirfocod_fonsValidate", "] de Fondo de Solidaridad ... No Existe."},
    {"cod_rete", "QryNmLirfocod_reteValidate", "] de Retención ... No Existe."},
    {"cod_vact", "QryNmLirfocod_vactValidate", "] de Vacaciones Tiempo ... No Existe."},
    {"cod_vacd", "QryNmLirfocod_vacdValidate", "] de Vacaciones Dinero ... No Existe."},
    {"cod_vacr", "QryNmLirfocod_vacrValidate", "] de Vacaciones en Retiro ... No Existe."},
    {"cod_cesa", "QryNmLirfocod_cesaValidate", "] de Cesantías ... No Existe."},
    {"cod_cesd", "QryNmLirfocod_cesdValidate", "] de Cesantías Definitivas ... No Existe."},
    {"cod_intc", "QryNmLirfocod_intcValidate", "] de Intereses a las  Cesantías ... No Existe."},
    {"cod_inde", "QryNmLirfocod_indeValidate", "] de Indemnización ... No Existe."},
    {"cod_pri1", "QryNmLirfocod_pri1Validate", "] de Prima 1 ... No Existe."},
    {"cod_pri2", "QryNmLirfocod_pri2Validate", "] de Prima 2 ... No Existe."},
    {"cod_cscg", "QryNmLirfocod_cscgValidate", "] de Cesantías Congeladas ... No Existe."},
    {"cod_rtpl", "QryNmLirfocod_rtplValidate", "] de Retención Prima Legal ... No Existe."},
    {"cod_rtfi", "QryNmLirfocod_rtfiValidate", "] de Retencion Indemnización ... No Existe."},
    {"cod_rtre", "QryNmLirfocod_rtreValidate", "] de Reajuste de Retención en la Fuente ... No Existe."},
    {"cod_fore", "QryNmLirfocod_foreValidate", "] de Reajuste Fondo de Solidaridad ... No Existe."},
    {"cod_pere", "QryNmLirfocod_pereValidate", "] de Reajuste de Pensión ... No Existe."},
    {"cod_sare", "QryNmLirfocod_sareValidate", "] de Reajuste de Salud ... No Existe."},
    {"COD_REMI", "QryNmLirfoCOD_REMIValidate", "] de Retención Mínima ... No Existe."},
    {"COD_RMRE", "QryNmLirfoCOD_RMREvalidate", "] de Reajuste de Retención Mínima ... No Exite."},
    {"COD_RMPL", "QryNmLirfoCOD_RMPLValidate", "] de Retención Mínima de Prima Legal ... No Existe."},
    {"COD_EPSA", "QryNmLirfoCOD_EPSAValidate", "] de EPS Adicional ... No Exite."},
    {"COD_REOI", "QryNmLirfoCOD_REOIValidate", "] de Reclasificación Ordinaria Ingreso ... No Exite."},
    {"COD_RMOI", "QryNmLirfoCOD_RMOIValidate", "] de Reclasificación Mínima Ingreso ... No Exite."},
    {"COD_REOE", "QryNmLirfoCOD_REOEValidate", "] de Reclasificación Ordinaria Egreso ... No Exite."},
    {"COD_RMOE", "QryNmLirfoCOD_RMOEValidate", "] de Reclasificación Mínima Egreso ... No Exite."},
    {"COD_RPOI", "QryNmLirfoCOD_RPOIValidate", "] de Reajuste Prima Ordinaria Ingreso ... No Exite."},
    {"COD_RPMI", "QryNmLirfoCOD_RPMIValidate", "] de Reajuste Prima Mínima Ingreso ... No Exite."},
    {"COD_RPOE", "QryNmLirfoCOD_RPOEValidate", "] de Reajuste Prima Ordinaria Egreso ... No Exite."},
    {"COD_RPME", "QryNmLirfoCOD_RPMEValidate", "] de Reajuste Prima Mínima Egreso ... No Exite."},
    {"COD_HONO", "QryNmLirfoCOD_HONOValidate", "] de Honorarios ... No Existe."},
};
// clang-format on

} // namespace

// Gives the code field of each listed role its own handler. The handlers call back into this
// object, so they must not run after it is gone.
void TDtmNmLirfo::bindValidations()
{
    // The handler keeps a reference to the table's line and not a copy. That holds up after the
    // loop because kValidations lasts as long as the program. A local table or a temporary line
    // would leave the handler with a dangling reference.
    for (const Validation& rule : kValidations)
        codeField(rule.role).onValidate.bind(
            rule.handler, [this, &rule](Field& proposed) { requireInCatalogue(proposed, rule.ending); });
}

// Returns quietly if the value may stand and throws if it may not. It changes neither the field
// nor the record, and the same check serves all the listed roles, with only the ending of the
// message differing.
void TDtmNmLirfo::requireInCatalogue(const Field& proposed, const char* ending)
{
    // A null passes, so a role can be left without a concept. The test for null has to come first,
    // as it keeps an empty field from being looked up as a number. Zero is not null: it is looked
    // up like any other code and refused if the catalogue lacks it.
    if (!proposed.isNull() && !findConcept(proposed.toInt()))
        throw Exception("El Código [" + proposed.text() + ending);
}

} // namespace orvalt
