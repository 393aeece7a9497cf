// The request that each lookup button carries, and the handlers that give it its query and run it.

#include "screen/UNmLirfo.h"

#include "data/DNmLirfo.h"
#include "lookup/DLLUFORM.h"
#include "platform/ui/Application.h"
#include "platform/ui/Components.h"

namespace orvalt {
namespace {

constexpr bool kInline = true;
constexpr bool kNotShown = false;

struct Request {
    const char* button;
    RoleRef destination;
    struct {
        const char* click;
        const char* fill;            ///< Writes the query; none on some inline buttons.
        bool writesOwnQuery = false; ///< Otherwise the click handler calls the fill handler.
    } handlers;
    const char* caption;
    const char* titles[2];
    struct {
        const char* text = "";
        bool shown = true;
    } hint;
    const char* nameDestination = nullptr; ///< The field that receives the concept's name, if any does.
};

// clang-format off
constexpr Request kRequests[] = {
    {"ZPFCodSuel", "cod_suel", {"ZPFCodSuelClick", "ZPFCodSuelAssignSQL"},
     " Lista de Sueldo Básico", {"Sueldo", "Descripción Sueldo Básico"}, {"Lupa"}},
    {"ZPFCodCon1", "cod_con1", {"ZPFCodCon1Click", "ZPFCodCon1AssignSQL"},
     " Lista de Conceptos Fijo 1", {"Concepto Fijo 1", "Descripción Concepto Fijo 1"},
     {"Lupa de Ayuda Concepto Fijo 1"}},
    {"ZPFCodCon2", "cod_con2", {"ZPFCodCon2Click", "ZPFCodCon2AssignSQL"},
     " Lista de Conceptos Fijos 2", {"Concepto Fijo 2", "Descripción Concepto Fijo 2"},
     {"Lupa de Ayuda Concepto Fijo 2"}},
    {"ZPFCodCon3", "cod_con3", {"ZPFCodCon3Click", "ZPFCodCon3AssignSQL"},
     " Lista de Conceptos Fijo 3", {"Concepto Fijo 3", "Descripción Concepto Fijo 3"},
     {"Lupa de Ayuda Concepto Fijo 3"}},
    {"ZPFCodTran", "cod_tran", {"ZPFCodTranClick", "ZPFCodTranAssignSQL"},
     " Lista de Transporte", {"Transporte", "Descripción Transporte"}, {"Lupa de Ayuda Transporte"}},
    {"ZPFCodAlim", "cod_alim", {"ZPFCodAlimClick", "ZPFCodAlimAssignSQL"},
     " Lista de Alimentación", {"Alimentación", "Descripción de Alimentación"},
     {"Lupa de Ayuda Alimentación"}},
    {"ZPFCodInte", "cod_inte", {"ZPFCodInteClick", "ZPFCodInteAssignSQL"},
     " Lista de Salario Integral", {"Salario Integral", "Descripción Salario Integral"},
     {"Lupa de Ayuda Salario Integral"}},
    {"ZPFCodHono", "cod_hono", {"ZPFCodHonoClick", "ZPFCodHonoAssignSQL"},
     " Lista de Honorarios", {"Honorarios", "Descripción Honorarios"}, {"Lupa de Ayuda Honorarios"}},
    {"ZPFCodPens", "cod_pens", {"ZPFCodPensClick", "ZPFCodPensAssignSQL"},
     " Lista de Pensión", {"Pensión", "Descripción Pensión"}, {"Lupa de Ayuda Pensión"}},
    {"ZPFCodVolu", "cod_volu", {"ZPFCodVoluClick", "ZPFCodVoluAssignSQL"},
     " Lista de Aportes Voluntarios de Pensión",
     {"Aporte Voluntario de Pensión", "Descripción de Aporte Voluntario de Pensión"},
     {"Lupa de Ayuda Aporte Voluntario de Pensión"}},
    {"ZPFCodSalu", "cod_salu", {"ZPFCodSaluClick", "ZPFCodSaluAssignSQL"},
     " Lista de Salud", {"Salud", "Descripción Salud"}, {"Lupa de Ayuda Salud"}},
    {"ZPFCodFons", "cod_fons", {"ZPFCodFonsClick", "ZPFCodFonsAssignSQL"},
     " Lista de Fondo de Solidaridad", {"Fondo de Solidaridad", "DEscripción Fondo de Solidaridad"},
     {"Lupa de Ayuda Fondo de Solidaridad"}},
    {"ZPFCodRete", "cod_rete", {"ZPFCodReteClick", "ZPFCodReteAssignSQL"},
     " Lista de Retención", {"Retención", "Descripción de Retención"}, {"Lupa de Ayuda Retención"}},
    {"ZPFCodRtfi", "cod_rtfi", {"ZPFCodRtfiClick", "ZPFCodRtfiAssignSQL"},
     " Lista de Retención Indemnización",
     {"Retención Indemnización", "Descripción de Retención Indemnización"},
     {"Lupa de Ayuda Retención Indemnización"}},
    {"ZPFCodReMi", "cod_remi", {"ZPFCodReMiClick", "ZPFCodReMiAssignSQL"},
     " Lista de Valores", {"Retención Mínima", "Descripción Retención Mínima"},
     {"Lupa de Ayuda Retención Mínima"}},
    {"ZPFCodEPSA", "COD_EPSA", {"ZPFCodEPSAClick", "ZPFCodEPSAAssignSQL"},
     " Lista de EPS Adicional", {"EPS Adicional", "Descripción EPS Adicional  "}, {"Lupa de Ayuda"}},
    {"ZPFRCRC", "COD_RCRC", {"ZPFRCRCClick", nullptr, kInline},
     " Lista de Valores", {"Código", "Nombre"}, {}, "DtfNmbRcrc"},
    {"ZPFAARL", "COD_AARL", {"ZPFAARLClick", nullptr, kInline},
     " Lista de Valores", {"Código", "Nombre"}, {}, "DtfNmbAarl"},
    {"ZPFHRMI", "COD_HRMI", {"ZPFHRMIClick", "ZPFHRMIAssignSQL", kInline},
     " Lista de Valores", {"Código", "Nombre"}, {}, "DtfNmbHRMi"},
    {"ZPFCOD_RIMI", "COD_RIMI", {"ZPFCOD_RIMIClick", nullptr, kInline},
     " Lista de Conceptos", {"Código", "Nombres"}, {}},
    {"ZPFCodCscg", "cod_cscg", {"ZPFCodCscgClick", "ZPFCodCscgAssignSQL"},
     " Lista de Fondos de Subsistencia Pensional",
     {"Fondo de Subsistencia Pensional", "Descripción de Fondo de Subsistencia Pensional"},
     {"Lupa de Ayuda Fondo de Subsistencia Pensional"}},
    {"ZPFldComi", "COD_COMI", {"ZPFldComiClick", "ZPFldComiAssignSQL"},
     " Lista de Valores", {"Código", "Nombre"}, {}, "DtfNmbCOMI"},
    {"ZPFCodPere", "cod_pere", {"ZPFCodPereClick", "ZPFCodPereAssignSQL"},
     " Lista de Reajuste de Pensión", {"Reajuste de Pensión", "Descripción de Reajuste de Pensión"},
     {"Lupa de Ayuda Reajuste de Pensión"}},
    {"ZPFCodSare", "cod_sare", {"ZPFCodSareClick", "ZPFCodSareAssignSQL"},
     " Lista de Reajuste de Salud", {"Reajuste de Salud", "Descripción de Reajuste de Salud"},
     {"Lupa de Ayuda Reajuste de Salud"}},
    {"ZPFCodFore", "cod_fore", {"ZPFCodForeClick", "ZPFCodForeAssignSQL"},
     " Lista de Reajuste de Fondo de Solidaridad",
     {"Reajuste de Fondo de Solidaridad", "Descripción Reajuste de Fondo de Solidaridad"},
     {"Lupa de Ayuda Reajuste de Fondo de Solidaridad"}},
    {"ZPFCodRtre", "cod_rtre", {"ZPFCodRtreClick", "ZPFCodRtreAssignSQL"},
     " Lista de Reajuste de Retención Ordinaria en la Fuente",
     {"Reajuste de Retención Ordinaria en la Fuente", "Descripción Reajuste Retención Ordinaria en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención en la Fuente"}},
    {"ZPFCodRM", "cod_rmre", {"ZPFCodRMClick", "ZPFCodRMAssignSQL"},
     " Lista de Reajuste de Retención Mínima en la Fuente",
     {"Reajuste de Retención Mínima en la Fuente", "Descripción Reajuste Retención Mínima en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención Mínima"}},
    {"ZPFCodREOI", "cod_reoi", {"ZPFCodREOIClick", "ZPFCodREOIAssingSQL"},
     " Lista de Reclasificación Ordinaria Ingreso",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Ingreso", kNotShown}},
    {"ZPFCodRMOI", "cod_rmoi", {"ZPFCodRMOIClick", "ZPFCodRMOIAssingSQL"},
     " Lista de Reclasificación Mínima Ingreso",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Ingreso", kNotShown}},
    {"ZPFCodREOE", "cod_reoe", {"ZPFCodREOEClick", "ZPFCodREOEAssingSQL"},
     " Lista de Reclasificación Ordinaria Egreso",
     {"Reclasificación Ordinaria Egreso", "Descripción Reclasificación Ordinaria Egreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Egreso", kNotShown}},
    {"ZPFCodRMOE", "cod_rmoe", {"ZPFCodRMOEClick", "ZPFCodRMOEAssingSQL"},
     " Lista de Reclasificación Mínima Egreso",
     {"Reclasificación Mínima Egreso", "Descripción Reclasificación Mínima Egreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Egreso", kNotShown}},
    {"ZPFCodRtreHon", "COD_RHRE", {"ZPFCodRtreHonClick", "ZPFCodRtreHonAssignSQL"},
     " Lista de Reajuste de Retención Ordinaria en la Fuente Honorarios",
     {"Reajuste de Retención Ordinaria en la Fuente", "Descripción Reajuste Retención Ordinaria en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención en la Fuente Honorarios"}},
    {"ZPFCodRMHon", "COD_RHRM", {"ZPFCodRMHonClick", "ZPFCodRMHonAssignSQL"},
     " Lista de Reajuste de Retención Mínima en la Fuente Honorarios",
     {"Reajuste de Retención Mínima en la Fuente", "Descripción Reajuste Retención Mínima en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención Mínima Honorarios"}},
    {"ZPFCodREOIHon", "COD_RHOI", {"ZPFCodREOIHonClick", "ZPFCodREOIHonAssignSQL"},
     " Lista de Reclasificación Ordinaria Ingreso Honorarios",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Ingreso Honorarios ", kNotShown}},
    {"ZPFCodRMOIHon", "COD_RHMI", {"ZPFCodRMOIHonClick", "ZPFCodRMOIHonAssignSQL"},
     " Lista de Reclasificación Mínima Ingreso Honorarios",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Ingreso Honorarios", kNotShown}},
    {"ZPFCodREOEHon", "COD_RHOE", {"ZPFCodREOEHonClick", "ZPFCodREOEHonAssignSQL"},
     " Lista de Reclasificación Ordinaria Egreso Honorarios",
     {"Reclasificación Ordinaria Egreso", "Descripción Reclasificación Ordinaria Egreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Egreso Honorarios", kNotShown}},
    {"ZPFCodRMOEHon", "COD_RHME", {"ZPFCodRMOEHonClick", "ZPFCodRMOEHonAssignSQL"},
     " Lista de Reclasificación Mínima Egreso Honorarios",
     {"Reclasificación Mínima Egreso", "Descripción Reclasificación Mínima Egreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Egreso Honorarios", kNotShown}},
    {"ZPFCodVact", "cod_vact", {"ZPFCodVactClick", "ZPFCodVactAssignSQL"},
     " Lista de Vacaciones Tiempo", {"Vacaciones Tiempo", "Descripción de Vacaciones Tiempo"},
     {"Lupa de Ayuda Vacaciones Tiempo"}},
    {"ZPFCodVacd", "cod_vacd", {"ZPFCodVacdClick", "ZPFCodVacdAssignSQL"},
     " Lista de Vacaciones Dinero", {"Vacaciones Dinero", "Descripción de Vacaciones Dinero"},
     {"Lupa de Ayuda Vacaciones Dinero"}},
    {"ZPFCodVacr", "cod_vacr", {"ZPFCodVacrClick", "ZPFCodVacrAssignSQL"},
     " Lista de Vacaciones en Retiro", {"Vacaciones en Retiro", "Descripción Vacaciones en Retiro"},
     {"Lupa de Ayuda Vacaciones en Retiro"}},
    {"ZPFCodCesa", "cod_cesa", {"ZPFCodCesaClick", "ZPFCodCesaAssignSQL"},
     " Lista de Cesantías", {"Cesantías", "Descripción de Cesantías"}, {"Lupa de Ayuda Cesantías"}},
    {"ZPFCodCesd", "cod_cesd", {"ZPFCodCesdClick", "ZPFCodCesdAssignSQL"},
     " Lista de Cesantías Definitivas", {"Cesantías Definitivas", "Descripción de Cesantías Definitivas"},
     {"Lupa de Ayuda Cesantías Definitivas"}},
    {"ZPFCodIntc", "cod_intc", {"ZPFCodIntcClick", "ZPFCodIntcAssignSQL"},
     " Lista de Intereses a las Cesantías",
     {"Intereses a las Cesantías", "DEscripción de Intereses a las Cesantías"},
     {"Lupa de Ayuda Intereses a las Cesantías"}},
    {"ZPFCodInde", "cod_inde", {"ZPFCodIndeClick", "ZPFCodIndeAssignSQL"},
     " Lista de Indemnización", {"Indemnización", "Descripción de Indemnización"},
     {"Lupa de Ayuda Indemnización"}},
    {"ZPFCodAarl", "cod_aarl", {"ZPFCodAarlClick", "ZPFCodAarlAssignSQL"},
     " Lista de Aplazamiento de Vacaciones",
     {"Aplazamiento Vacaciones", "Descripción de Aplazamiento Vacaciones"},
     {"Lupa de Ayuda Aplazamiento de Vacaciones"}},
    {"ZPFCodPri1", "cod_pri1", {"ZPFCodPri1Click", "ZPFCodPri1AssignSQL"},
     " Lista de Prima 1", {"Prima 1", "Descripción Prima 1"}, {"Lupa de Ayuda Prima 1"}},
    {"ZPFCodPri2", "cod_pri2", {"ZPFCodPri2Click", "ZPFCodPri2AssignSQL"},
     " Lista de Prima 2", {"Prima 2", "Descripción Prima 2"}, {"Lupa de Ayuda Prima 2"}},
    {"ZPFCodRtpl", "cod_rtpl", {"ZPFCodRtplClick", "ZPFCodRtplAssignSQL"},
     " Lista de Retención Ordinaria Prima Legal",
     {"Retención Ordinaria Prima Legal", "Descripción Retención Ordinaria Prima Legal"},
     {"Lupa de Ayuda Retención Prima Legal"}},
    {"ZPFCodRemp", "COD_RMPL", {"ZPFCodRempClick", "ZPFCodRempAssingSQL"},
     " Lista de Retención Mínima Prima Legal",
     {"Retención Mínima Prima Legal", "Descripción Retención Mínima Prima Legal"},
     {"Lupa de Ayuda Retención Mínima Prima Legal"}},
    {"ZPFCodRPOI", "cod_rpoi", {"ZPFCodRPOIClick", "ZPFCodRPOIAssingSQL"},
     "Lista de Reclasificación Prima Ordinaria Ingreso",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Prima Ordinaria Ingreso", kNotShown}},
    {"ZPFCodRPMI", "cod_rpmi", {"ZPFCodRPMIClick", "ZPFCodRPMIAssingSQL"},
     " Lista de Reclasificación Prima Mínima Ingreso",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Prima Mínima Ingreso", kNotShown}},
    {"ZPFCodRPOE", "cod_rpoe", {"ZPFCodRPOEClick", "ZPFCodRPOEAssingSQL"},
     " Lista de Conceptos Ingreso Prenómina",
     {"Concepto Ingreso Prenómina", "Descripción Concepto Ingreso Prenómina"},
     {"Lupa de Ayuda Concepto Ingreso Prenómina", kNotShown}},
    {"ZPFCodRPME", "cod_rpme", {"ZPFCodRPMEClick", "ZPFCodRPMEAssingSQL"},
     " Lista de Conceptos Descuento Novedades",
     {"Concepto Descuentos Novedades", "Descripción Concepto Descuentos Novedades"},
     {"Lupa de Ayuda Concepto Descuento Novedades", kNotShown}},
};
// clang-format on
static_assert(std::size(kRequests) == std::size(kRoleRows) &&
              listsEveryRole(kRequests, &Request::destination));

// In both forms the company comes last, because the dialog appends its conditions to the text.
void fillQuery(TZPField& button)
{
    button.SQL = {
        "select cod_conc, nom_conc",
        button.objectName() == u"ZPFCodRtfi" ? "from nm_conce " : "from nm_conce",
        "where cod_empr = " + QString::number(application().Tag),
    };
}

void fillAndLookUp(TZPField& button, const Event<QObject*>::Handler& fill, QObject* sender)
{
    fill(sender);
    EjecutarCaptura(button);
}

void lookUpInline(TZPField& button)
{
    button.SQL = {
        "SELECT COD_CONC, NOM_CONC FROM",
        "NM_CONCE WHERE",
        "COD_EMPR = " + QString::number(application().Tag),
    };
    EjecutarCaptura(button);
}

void publish(HandlerTable<QObject*>& handlers, const Request& request, TZPField& button)
{
    const auto& [click, fill, writesOwnQuery] = request.handlers;
    if (fill)
        handlers.add(fill, [&button](QObject*) { fillQuery(button); });
    if (writesOwnQuery)
        handlers.add(click, [&button](QObject*) { lookUpInline(button); });
    else
        handlers.add(click, std::bind_front(fillAndLookUp, std::ref(button), handlers[fill]));
}

void describe(TZPField& button, const Request& request, const HandlerTable<QObject*>& handlers,
              SDCOMConnection* connection)
{
    button.Connection = connection;
    button.DataBaseName = "DBOrvalt";
    button.DataSet = DtmNmLirfo->QryNmLirfo;
    button.Variables = {"cod_conc"};
    button.Destino = {request.destination.spelling()};
    if (request.nameDestination) {
        button.Variables = {"COD_CONC", "NOM_CONC"};
        button.Destino << request.nameDestination;
    }
    button.Titulo = request.caption;
    button.Titulos = {request.titles[0], request.titles[1]};
    button.setHint(request.hint.text, request.hint.shown);
    button.setAccessibleName(button.Titulo.trimmed());

    handlers.bind(button.OnClick, request.handlers.click);
    if (request.handlers.fill)
        handlers.bind(button.AssignSQL, request.handlers.fill);
}

} // namespace

void TFrmNmLirfo::describeLookupButtons()
{
    // It shares the request and the handlers of another button, and lies beneath the main panel.
    auto* ZPField1 = named<TZPField>("ZPField1", this);
    ZPField1->move(485, 253);
    ZPField1->setFocusPolicy(Qt::NoFocus);
    ZPField1->lower();

    for (const Request& request : kRequests) {
        auto& button = component<TZPField>(*this, request.button);
        publish(m_handlers, request, button);
        describe(button, request, m_handlers, DCOMCnction);
        if (button.objectName() == u"ZPFCodCesa")
            describe(*ZPField1, request, m_handlers, DCOMCnction);
    }
    for (const char* name : {"ZPFCodRM", "ZPFCodRMHon"})
        component<TZPField>(*this, name).Valores = {""};
}

} // namespace orvalt
