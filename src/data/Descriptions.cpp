// The names that stand beside the codes. They are asked for afresh in every pass and never stored.

#include "data/DNmLirfo.h"

namespace orvalt {
namespace {

// clang-format off
constexpr RoleRef kLookupOrder[] = {
    "cod_suel", "cod_con1", "cod_con2", "cod_con3", "cod_tran", "cod_alim", "cod_inte", "COD_HONO",
    "cod_pens", "cod_volu", "cod_salu", "cod_fons", "cod_rete", "COD_REMI", "cod_rtfi", "cod_pere",
    "cod_sare", "cod_fore", "cod_rtre", "COD_RMRE", "COD_RPOI", "COD_RPMI", "COD_RPOE", "COD_RPME",
    "cod_vact", "cod_vacd", "cod_vacr", "cod_cesa", "cod_cesd", "cod_intc", "cod_cscg", "cod_inde",
    "cod_pri1", "cod_pri2", "cod_rtpl", "COD_RMPL", "COD_EPSA", "COD_REOI", "COD_RMOI", "COD_REOE",
    "COD_RMOE", "COD_RCRC", "COD_AARL", "COD_RHRE", "COD_RHRM", "COD_RHOI", "COD_RHOE", "COD_RHMI",
    "COD_RHME", "COD_HRMI", "COD_RIMI", "COD_COMI",
};
// clang-format on
static_assert(std::size(kLookupOrder) == std::size(kRoles) && listsEveryRole(kLookupOrder));

} // namespace

// Makes one request for each role that has a code, so a full record costs 52, and a code used by
// two roles is asked for twice.
void TDtmNmLirfo::QryNmLirfoCalcFields(DataSet&)
{
    // This field object stays the same while findConcept reopens its dataset, so its value is that
    // of the concept just found.
    const Field& conceptName = QryNmConce->fieldByName(u"nom_conc");
    for (const RoleRef& role : kLookupOrder) {
        const Field& code = codeField(role);
        // A null code makes no request, and with a code that the catalogue lacks the description
        // is not set either.
        if (!code.isNull() && findConcept(code.toInt()))
            descriptionField(role).setValue(conceptName.value());
    }
    QryNmLirfo->fieldByName(u"DtfNmbEmpresa").setValue(QryGnEmpre->fieldByName(u"NOM_EMPR").value());
}

} // namespace orvalt
