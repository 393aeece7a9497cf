// The request that each lookup button carries, and the handlers that give it its query and run it.

#include "screen/UNmLirfo.h"

#include "data/DNmLirfo.h"
#include "lookup/DLLUFORM.h"
#include "platform/ui/Application.h"
#include "platform/ui/Components.h"

namespace orvalt {
namespace {

/// A button's handlers are named after it.
enum class Handlers {
    Pair,           ///< "Click" calls "AssignSQL", which writes the query.
    PairAssing,     ///< The same, spelled "AssingSQL".
    Inline,         ///< "Click" writes the query itself.
    InlineWithFill, ///< The same, with an "AssignSQL" whose query "Click" overwrites.
};

constexpr bool kNotShown = false;

struct Request {
    const char* button;
    RoleRef destination;
    const char* caption;
    const char* titles[2];
    struct {
        const char* text = "";
        bool shown = true;
    } hint;
    Handlers handlers = Handlers::Pair;
    const char* nameDestination = nullptr; ///< The field that receives the concept's name, if any does.
};

// clang-format off
constexpr Request kRequests[] = {
    {"ZPFCodSuel", "cod_suel", " Lista de Sueldo Básico", {"Sueldo", "Descripción Sueldo Básico"}, {"Lupa"}},
    {"ZPFCodCon1", "cod_con1", " Lista de Conceptos Fijo 1",
     {"Concepto Fijo 1", "Descripción Concepto Fijo 1"}, {"Lupa de Ayuda Concepto Fijo 1"}},
    {"ZPFCodCon2", "cod_con2", " Lista de Conceptos Fijos 2",
     {"Concepto Fijo 2", "Descripción Concepto Fijo 2"}, {"Lupa de Ayuda Concepto Fijo 2"}},
    {"ZPFCodCon3", "cod_con3", " Lista de Conceptos Fijo 3",
     {"Concepto Fijo 3", "Descripción Concepto Fijo 3"}, {"Lupa de Ayuda Concepto Fijo 3"}},
    {"ZPFCodTran", "cod_tran", " Lista de Transporte", {"Transporte", "Descripción Transporte"},
     {"Lupa de Ayuda Transporte"}},
    {"ZPFCodAlim", "cod_alim", " Lista de Alimentación", {"Alimentación", "Descripción de Alimentación"},
     {"Lupa de Ayuda Alimentación"}},
    {"ZPFCodInte", "cod_inte", " Lista de Salario Integral",
     {"Salario Integral", "Descripción Salario Integral"}, {"Lupa de Ayuda Salario Integral"}},
    {"ZPFCodHono", "cod_hono", " Lista de Honorarios", {"Honorarios", "Descripción Honorarios"},
     {"Lupa de Ayuda Honorarios"}},
    {"ZPFCodPens", "cod_pens", " Lista de Pensión", {"Pensión", "Descripción Pensión"},
     {"Lupa de Ayuda Pensión"}},
    {"ZPFCodVolu", "cod_volu", " Lista de Aportes Voluntarios de Pensión",
     {"Aporte Voluntario de Pensión", "Descripción de Aporte Voluntario de Pensión"},
     {"Lupa de Ayuda Aporte Voluntario de Pensión"}},
    {"ZPFCodSalu", "cod_salu", " Lista de Salud", {"Salud", "Descripción Salud"}, {"Lupa de Ayuda Salud"}},
    {"ZPFCodFons", "cod_fons", " Lista de Fondo de Solidaridad",
     {"Fondo de Solidaridad", "DEscripción Fondo de Solidaridad"}, {"Lupa de Ayuda Fondo de Solidaridad"}},
    {"ZPFCodRete", "cod_rete", " Lista de Retención", {"Retención", "Descripción de Retención"},
     {"Lupa de Ayuda Retención"}},
    {"ZPFCodRtfi", "cod_rtfi", " Lista de Retención Indemnización",
     {"Retención Indemnización", "Descripción de Retención Indemnización"},
     {"Lupa de Ayuda Retención Indemnización"}},
    {"ZPFCodReMi", "cod_remi", " Lista de Valores", {"Retención Mínima", "Descripción Retención Mínima"},
     {"Lupa de Ayuda Retención Mínima"}},
    {"ZPFCodEPSA", "COD_EPSA", " Lista de EPS Adicional", {"EPS Adicional", "Descripción EPS Adicional  "},
     {"Lupa de Ayuda"}},
    {"ZPFRCRC", "COD_RCRC", " Lista de Valores", {"Código", "Nombre"}, {}, Handlers::Inline, "DtfNmbRcrc"},
    {"ZPFAARL", "COD_AARL", " Lista de Valores", {"Código", "Nombre"}, {}, Handlers::Inline, "DtfNmbAarl"},
    {"ZPFHRMI", "COD_HRMI", " Lista de Valores", {"Código", "Nombre"},
     {}, Handlers::InlineWithFill, "DtfNmbHRMi"},
    {"ZPFCOD_RIMI", "COD_RIMI", " Lista de Conceptos", {"Código", "Nombres"}, {}, Handlers::Inline},
    {"ZPFCodCscg", "cod_cscg", " Lista de Fondos de Subsistencia Pensional",
     {"Fondo de Subsistencia Pensional", "Descripción de Fondo de Subsistencia Pensional"},
     {"Lupa de Ayuda Fondo de Subsistencia Pensional"}},
    {"ZPFldComi", "COD_COMI", " Lista de Valores", {"Código", "Nombre"}, {}, Handlers::Pair, "DtfNmbCOMI"},
    {"ZPFCodPere", "cod_pere", " Lista de Reajuste de Pensión",
     {"Reajuste de Pensión", "Descripción de Reajuste de Pensión"}, {"Lupa de Ayuda Reajuste de Pensión"}},
    {"ZPFCodSare", "cod_sare", " Lista de Reajuste de Salud",
     {"Reajuste de Salud", "Descripción de Reajuste de Salud"}, {"Lupa de Ayuda Reajuste de Salud"}},
    {"ZPFCodFore", "cod_fore", " Lista de Reajuste de Fondo de Solidaridad",
     {"Reajuste de Fondo de Solidaridad", "Descripción Reajuste de Fondo de Solidaridad"},
     {"Lupa de Ayuda Reajuste de Fondo de Solidaridad"}},
    {"ZPFCodRtre", "cod_rtre", " Lista de Reajuste de Retención Ordinaria en la Fuente",
     {"Reajuste de Retención Ordinaria en la Fuente", "Descripción Reajuste Retención Ordinaria en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención en la Fuente"}},
    {"ZPFCodRM", "cod_rmre", " Lista de Reajuste de Retención Mínima en la Fuente",
     {"Reajuste de Retención Mínima en la Fuente", "Descripción Reajuste Retención Mínima en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención Mínima"}},
    {"ZPFCodREOI", "cod_reoi", " Lista de Reclasificación Ordinaria Ingreso",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Ingreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRMOI", "cod_rmoi", " Lista de Reclasificación Mínima Ingreso",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Ingreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodREOE", "cod_reoe", " Lista de Reclasificación Ordinaria Egreso",
     {"Reclasificación Ordinaria Egreso", "Descripción Reclasificación Ordinaria Egreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Egreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRMOE", "cod_rmoe", " Lista de Reclasificación Mínima Egreso",
     {"Reclasificación Mínima Egreso", "Descripción Reclasificación Mínima Egreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Egreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRtreHon", "COD_RHRE", " Lista de Reajuste de Retención Ordinaria en la Fuente Honorarios",
     {"Reajuste de Retención Ordinaria en la Fuente", "Descripción Reajuste Retención Ordinaria en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención en la Fuente Honorarios"}},
    {"ZPFCodRMHon", "COD_RHRM", " Lista de Reajuste de Retención Mínima en la Fuente Honorarios",
     {"Reajuste de Retención Mínima en la Fuente", "Descripción Reajuste Retención Mínima en la Fuente"},
     {"Lupa de Ayuda Reajuste de Retención Mínima Honorarios"}},
    {"ZPFCodREOIHon", "COD_RHOI", " Lista de Reclasificación Ordinaria Ingreso Honorarios",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Ingreso Honorarios ", kNotShown}},
    {"ZPFCodRMOIHon", "COD_RHMI", " Lista de Reclasificación Mínima Ingreso Honorarios",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Ingreso Honorarios", kNotShown}},
    {"ZPFCodREOEHon", "COD_RHOE", " Lista de Reclasificación Ordinaria Egreso Honorarios",
     {"Reclasificación Ordinaria Egreso", "Descripción Reclasificación Ordinaria Egreso"},
     {"Lupa de Ayuda Reclasificación Ordinaria Egreso Honorarios", kNotShown}},
    {"ZPFCodRMOEHon", "COD_RHME", " Lista de Reclasificación Mínima Egreso Honorarios",
     {"Reclasificación Mínima Egreso", "Descripción Reclasificación Mínima Egreso"},
     {"Lupa de Ayuda Reclasificación Mínima Ordinaria Egreso Honorarios", kNotShown}},
    {"ZPFCodVact", "cod_vact", " Lista de Vacaciones Tiempo",
     {"Vacaciones Tiempo", "Descripción de Vacaciones Tiempo"}, {"Lupa de Ayuda Vacaciones Tiempo"}},
    {"ZPFCodVacd", "cod_vacd", " Lista de Vacaciones Dinero",
     {"Vacaciones Dinero", "Descripción de Vacaciones Dinero"}, {"Lupa de Ayuda Vacaciones Dinero"}},
    {"ZPFCodVacr", "cod_vacr", " Lista de Vacaciones en Retiro",
     {"Vacaciones en Retiro", "Descripción Vacaciones en Retiro"}, {"Lupa de Ayuda Vacaciones en Retiro"}},
    {"ZPFCodCesa", "cod_cesa", " Lista de Cesantías", {"Cesantías", "Descripción de Cesantías"},
     {"Lupa de Ayuda Cesantías"}},
    {"ZPFCodCesd", "cod_cesd", " Lista de Cesantías Definitivas",
     {"Cesantías Definitivas", "Descripción de Cesantías Definitivas"},
     {"Lupa de Ayuda Cesantías Definitivas"}},
    {"ZPFCodIntc", "cod_intc", " Lista de Intereses a las Cesantías",
     {"Intereses a las Cesantías", "DEscripción de Intereses a las Cesantías"},
     {"Lupa de Ayuda Intereses a las Cesantías"}},
    {"ZPFCodInde", "cod_inde", " Lista de Indemnización", {"Indemnización", "Descripción de Indemnización"},
     {"Lupa de Ayuda Indemnización"}},
    {"ZPFCodAarl", "cod_aarl", " Lista de Aplazamiento de Vacaciones",
     {"Aplazamiento Vacaciones", "Descripción de Aplazamiento Vacaciones"},
     {"Lupa de Ayuda Aplazamiento de Vacaciones"}},
    {"ZPFCodPri1", "cod_pri1", " Lista de Prima 1", {"Prima 1", "Descripción Prima 1"},
     {"Lupa de Ayuda Prima 1"}},
    {"ZPFCodPri2", "cod_pri2", " Lista de Prima 2", {"Prima 2", "Descripción Prima 2"},
     {"Lupa de Ayuda Prima 2"}},
    {"ZPFCodRtpl", "cod_rtpl", " Lista de Retención Ordinaria Prima Legal",
     {"Retención Ordinaria Prima Legal", "Descripción Retención Ordinaria Prima Legal"},
     {"Lupa de Ayuda Retención Prima Legal"}},
    {"ZPFCodRemp", "COD_RMPL", " Lista de Retención Mínima Prima Legal",
     {"Retención Mínima Prima Legal", "Descripción Retención Mínima Prima Legal"},
     {"Lupa de Ayuda Retención Mínima Prima Legal"}, Handlers::PairAssing},
    {"ZPFCodRPOI", "cod_rpoi", "Lista de Reclasificación Prima Ordinaria Ingreso",
     {"Reclasificación Ordinaria Ingreso", "Descripción Reclasificación Ordinaria Ingreso"},
     {"Lupa de Ayuda Reclasificación Prima Ordinaria Ingreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRPMI", "cod_rpmi", " Lista de Reclasificación Prima Mínima Ingreso",
     {"Reclasificación Mínima Ingreso", "Descripción Reclasificación Mínima Ingreso"},
     {"Lupa de Ayuda Reclasificación Prima Mínima Ingreso", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRPOE", "cod_rpoe", " Lista de Conceptos Ingreso Prenómina",
     {"Concepto Ingreso Prenómina", "Descripción Concepto Ingreso Prenómina"},
     {"Lupa de Ayuda Concepto Ingreso Prenómina", kNotShown}, Handlers::PairAssing},
    {"ZPFCodRPME", "cod_rpme", " Lista de Conceptos Descuento Novedades",
     {"Concepto Descuentos Novedades", "Descripción Concepto Descuentos Novedades"},
     {"Lupa de Ayuda Concepto Descuento Novedades", kNotShown}, Handlers::PairAssing},
};
// clang-format on
static_assert(std::size(kRequests) == std::size(kRoleRows));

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

QString clickHandler(const Request& request)
{
    return request.button + QStringLiteral("Click");
}

/// Empty for a button that has none.
QString fillHandler(const Request& request)
{
    if (request.handlers == Handlers::Inline)
        return {};
    return request.button + QString(request.handlers == Handlers::PairAssing ? "AssingSQL" : "AssignSQL");
}

void publish(HandlerTable<QObject*>& handlers, const Request& request, TZPField& button)
{
    const QString fill = fillHandler(request);
    if (!fill.isEmpty())
        handlers.add(fill, [&button](QObject*) { fillQuery(button); });

    if (request.handlers == Handlers::Pair || request.handlers == Handlers::PairAssing)
        handlers.add(clickHandler(request), std::bind_front(fillAndLookUp, std::ref(button), handlers[fill]));
    else
        handlers.add(clickHandler(request), [&button](QObject*) { lookUpInline(button); });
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

    handlers.bind(button.OnClick, clickHandler(request));
    if (const QString fill = fillHandler(request); !fill.isEmpty())
        handlers.bind(button.AssignSQL, fill);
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
