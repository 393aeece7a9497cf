// The help of the role labels, renewed at every company change.

#include "screen/UNmLirfo.h"

#include "framework/Ugnnorma.h"
#include "protocol/CommaText.h"

namespace orvalt {
namespace {

struct HelpKey {
    RowRef row;
    RoleRef field;
    int registration;
};

/// In the order in which the labels receive the server's entries.
// clang-format off
constexpr HelpKey kHelpKeys[] = {
    {"Lblcod_suel", "cod_suel", 1},
    {"Lblcod_con1", "cod_con1", 2},
    {"Lblcod_con2", "cod_con2", 3},
    {"Lblcod_con3", "cod_con3", 4},
    {"Lblcod_tran", "cod_tran", 5},
    {"Lblcod_alim", "cod_alim", 6},
    {"Lblcod_inte", "cod_inte", 7},
    {"Lblcod_hono", "COD_HONO", 43},
    {"Lblcod_pens", "cod_pens", 8},
    {"Lblcod_volu", "cod_volu", 9},
    {"Lblcod_salu", "cod_salu", 10},
    {"Lblcod_fons", "cod_fons", 11},
    {"Lblcod_rete", "cod_rete", 12},
    {"Lblcod_remi", "cod_remi", 29},
    {"Lblcod_rtfi", "cod_rtfi", 13},
    {"Lblcod_epsa", "cod_epsa", 32},
    {"Lblcod_pere", "cod_pere", 14},
    {"Lblcod_sare", "cod_sare", 15},
    {"Lblcod_fore", "cod_fore", 16},
    {"Lblcod_rtre", "cod_rtre", 17},
    {"Lblcod_rrmi", "cod_rmre", 30},
    {"Lblcod_reoi", "cod_reoi", 33},
    {"Lblcod_rmoi", "cod_rmoi", 34},
    {"Lblcod_reoe", "cod_reoe", 35},
    {"Lblcod_rmoe", "cod_rmoe", 36},
    {"Lblcod_vact", "cod_vact", 18},
    {"Lblcod_vacd", "cod_vacd", 19},
    {"Lblcod_vacr", "cod_vacr", 20},
    {"Lblcod_cesa", "cod_cesa", 21},
    {"Lblcod_cesd", "cod_cesd", 22},
    {"Lblcod_intc", "cod_intc", 23},
    {"Lblcod_cscg", "cod_cscg", 24},
    {"Lblcod_inde", "cod_inde", 25},
    {"Lblcod_pri1", "cod_pri1", 26},
    {"Lblcod_pri2", "cod_pri2", 27},
    {"Lblcod_rtpl", "cod_rtpl", 28},
    {"Lblcod_retmi", "cod_rmpl", 31},
    {"Lblcod_rpoi", "cod_rpoi", 37},
    {"Lblcod_rpmi", "cod_rpmi", 38},
    {"Lblcod_rpoe", "cod_rpoe", 39},
    {"Lblcod_rpme", "cod_rpme", 40},
    {"LblCodRCRC", "COD_RCRC", 41},
    {"LblCodARL", "COD_AARL", 42},
    {"LblCOD_RHRE", "COD_RHRE", 45},
    {"LblCOD_RHRM", "COD_RHRM", 46},
    {"LblCOD_RHOI", "COD_RHOI", 47},
    {"LblCOD_RHMI", "COD_RHMI", 49},
    {"LblCOD_RHOE", "COD_RHOE", 48},
    {"LblCOD_RHME", "COD_RHME", 50},
    {"LblCodHrmi", "COD_HRMI", 51},
    {"LblCOD_RIMI", "COD_RIMI", 44},
    {"LblComMixta", "COD_COMI", 52},
};
// clang-format on
static_assert(std::size(kHelpKeys) == std::size(kRoles) && listsEveryRole(kHelpKeys, &HelpKey::field));

/// The catalogue's program key, once for each label. A blank follows each comma but every fifth and the last;
/// the server ignores the blanks.
QString keysText()
{
    constexpr int count = std::size(kHelpKeys);
    const QString key = QStringLiteral("ZNmConce");
    QString text;
    for (int position = 1; position <= count; ++position)
        text += u'"' + key + (position % 5 == 0 || position == count ? "\"," : "\", ");
    return text;
}

} // namespace

void TFrmNmLirfo::assignHelpEntries()
{
    enum Argument { Keys, UserText, UserType, UserCode, Answer };

    // The user text holds the password: it goes to the server and nowhere else.
    protocol::AppServer& server = DCOMCnction->appServer();
    QVariantList arguments{
        QVariant(QVariantList{keysText()}),
        gStCodiUsua + " " + gStPassUsua + " " + gStCodiEmpr + gStTipoUsuario,
        gStTipoUsuario,
        gStCodiUsua,
        QVariant(),
    };
    server.call("BuscarPathProgramaArreglo", arguments);
    gStTipoUsuario = arguments.value(UserType, gStTipoUsuario).toString();
    gStCodiUsua = arguments.value(UserCode, gStCodiUsua).toString();

    const QVariant answer = arguments.value(Answer);
    const QVariant text = answer.typeId() == QMetaType::QVariantList ? answer.toList().value(0) : QVariant();
    if (!text.canConvert<QString>())
        throw Exception("La respuesta del servidor con las ayudas de la pantalla no es válida.");

    QList<QLabel*> labels;
    for (const HelpKey& key : kHelpKeys)
        labels << row(key.row).label;
    ZInfoAyuda1->AsignarEventosMouseDown(labels, protocol::splitCommaText(text.toString()));
}

void TFrmNmLirfo::registerHelpKeys(int first, int last)
{
    for (int registration = first; registration <= last; ++registration) {
        for (const HelpKey& key : kHelpKeys) {
            if (key.registration == registration)
                ZInfoAyuda1->CrearLlavesInformacion("cod_conc", key.field.spelling(), row(key.row).label);
        }
    }
}

} // namespace orvalt
