/*
 * Declares the parameter record's fields and adds them in a fixed order. The definitions are
 * gathered in a hash by name, five for the record itself and two for each role. A separate list of
 * names then decides the sequence, taking each definition out as it is used. Names must match
 * exactly, upper and lower case included, since the hash compares them so.
 */
#include "data/RecordFields.h"

#include "data/Roles.h"

namespace orvalt {
namespace {

// clang-format off
constexpr const char* kFieldOrder[] = {
    "cod_empr", "cod_suel", "cod_con1", "cod_con2", "cod_con3", "cod_tran", "cod_alim", "cod_inte",
    "cod_pens", "cod_volu", "cod_salu", "cod_fons", "cod_rete", "cod_vact", "cod_vacd", "cod_vacr",
    "COD_AARL", "cod_cesa", "cod_cesd", "cod_intc", "cod_inde", "cod_pri1", "cod_pri2", "cod_cscg",
    "cod_rtpl", "cod_rtfi", "cod_rtre", "cod_fore", "cod_pere", "cod_sare", "act_usua", "act_hora",
    "act_esta", "DtfNmbEmpresa", "DtfSueldo", "DtfVariable1", "DtfVariable2", "DtfVariable3",
    "DtfTransporte", "DtfAlim", "DtfIntegral", "DtfPension", "DtfAvolunta", "DtfSalud", "DtfFondoS",
    "DtfRetencion", "DtfVacatiem", "DtfVacdine", "DtfVacReti", "DtfNmbAarl", "DtfCesantias",
    "DtfNmbCesanDef", "DtfIntereses", "DtfIndemnizacion", "DtfPrima1", "DtfPrima2", "DtfNmbReajRTF",
    "COD_REMI", "DtfNmbRetencionM", "COD_RMRE", "DtfNmbReteMin", "COD_RMPL", "DtfNmbRtMin",
    "DtfNmbReajFondoSol", "DtfNmbReajPension", "DtfNmbReajSalud", "DtfNmbCscg", "DtfNmbRtpl",
    "DtfNmbRtfi", "COD_EPSA", "DtfNmbEPSA", "COD_REOI", "DtfNmbReoi", "COD_RMOI", "DtfNmbRmoi",
    "COD_REOE", "DtfNmbReoe", "COD_RMOE", "DtfNmbRmoe", "COD_RPOI", "DtfNmbRpoi", "COD_RPMI",
    "DtfNmbRpmi", "COD_RPOE", "DtfNmbRpoe", "COD_RPME", "DtfNmbRpme", "COD_RCRC", "DtfNmbRcrc",
    "COD_HONO", "DtfNmbHono", "COD_RHRE", "DtfNmbRteH", "COD_RHRM", "DtfNmbHMin", "COD_RHOI",
    "DtfNmbHOIngr", "COD_RHMI", "DtfNmbHMIng", "COD_RHOE", "DtfNmbHOEgr", "COD_RHME", "DtfNmbHMEgr",
    "COD_HRMI", "DtfNmbHRMi", "COD_RIMI", "DtfNmbRIMI", "COD_COMI", "DtfNmbComi",
};
// clang-format on

struct Declaration {
    FieldDef definition;
    const char* label = nullptr;
    bool shown = true;
};

QHash<QString, Declaration> declarations()
{
    // A hash keeps no order and a second insert under one name replaces the first, so the sequence
    // has to come from kFieldOrder.
    QHash<QString, Declaration> byName;
    const auto declare = [&byName](const Declaration& field) { byName.insert(field.definition.name, field); };

    declare({{"cod_empr", FieldType::SmallInt}, "Código Empresa"});
    declare({{"act_usua", FieldType::Text, 8}, "Usuario"});
    declare({{"act_hora", FieldType::DateTime}, "Fecha"});
    declare({{"act_esta", FieldType::Text, 1}, "Operación"});
    declare({{.name = "DtfNmbEmpresa", .size = 80, .calculated = true}, "Nombre Empresa"});
    // Each role gives a stored code and a calculated description. Both take the role's shown flag,
    // so they are visible or hidden together.
    for (const Role& role : kRoles) {
        declare({{role.column, FieldType::SmallInt}, role.label, role.shown});
        declare({{.name = role.description, .size = role.width, .calculated = true},
                 role.descriptionLabel,
                 role.shown});
    }
    return byName;
}

} // namespace

void addRecordFields(DataSet& record)
{
    // With 52 roles this is 5 + 2 × 52 = 109 names. As the loop below rejects unknown and repeated
    // names, an equal count also means that no declared field is left out.
    static_assert(std::size(kFieldOrder) == 5 + 2 * std::size(kRoles),
                  "Every field has its place in the order");

    auto remaining = declarations();
    for (const char* name : kFieldOrder) {
        if (!remaining.contains(name))
            throw Exception(QStringLiteral("El campo «%1» no está declarado, o está dos veces.").arg(name));
        // Taking the definition removes it, so a name listed twice is no longer found the second
        // time and raises the exception above.
        const Declaration declared = remaining.take(name);
        Field& field = record.addField(declared.definition);
        field.setDisplayLabel(declared.label);
        field.setVisible(declared.shown);
    }

    // Two components are not named after their fields.
    record.fieldByName(u"DtfNmbRetencionM").setObjectName("QryNmLirfoDBEDtfRetencionM");
    // Changes only the component's name, and needs the field to have been added already.
    record.fieldByName(u"DtfNmbHMIng").setObjectName("QryNmLirfoDtfNmbHMIngr");
}

} // namespace orvalt
