// How the lookup dialog looks. It has one size and one font, so its controls have fixed places.

#include "lookup/DLLUFORM.h"

#include "framework/Navigator.h"
#include "platform/ui/Components.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvalt {
namespace {

// The extra arguments go to named<T>() unchanged, and each call ends them with the parent widget.
// The rectangle is therefore measured from that parent's top left corner, not from the dialog's.
template <typename T, typename... Args>
T* placed(const char* name, const QRect& geometry, Args&&... arguments)
{
    T* control = named<T>(name, std::forward<Args>(arguments)...);
    control->setGeometry(geometry);
    return control;
}

// The height is in pixels, not points, so the text doesn't grow with the screen's logical
// resolution and outgrow the fixed rectangles. Qt takes the first family it can find.
QFont fontOf(const QStringList& families, int height)
{
    QFont font(families);
    font.setPixelSize(height);
    return font;
}

QFrame* loweredPanel(const char* name, const QRect& geometry, QWidget* parent)
{
    auto* panel = placed<QFrame>(name, geometry, parent);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return panel;
}

} // namespace

// The controls are created in their tab order.
void TCaptura::createControls()
{
    // The rectangles given to children of the dialog are laid out within these 721 by 409 pixels,
    // so a new size means placing them again.
    setFixedSize(721, 409);
    setFont(fontOf({"MS Sans Serif", "Liberation Sans"}, 11));

    // Qt's default tab order follows creation, so the panel's buttons come before the search
    // controls. Moving this call would change the order in which Tab visits them.
    createButtonPanel();
    createCreditPanel();

    CmbCampos = placed<TZsCmbCodigo>("CmbCampos", {13, 23, 190, 21}, this);
    CmbCampos->setMaxVisibleItems(15);
    edtBusqueda = placed<QLineEdit>("edtBusqueda", {203, 23, 356, 21}, this);
    edtValor = placed<QLineEdit>("edtValor", {560, 23, 121, 21}, this);
    // The captions hold no ampersand, so a buddy adds no shortcut key here; it still links each
    // caption to its control for accessibility tools.
    placed<QLabel>("Label3", {13, 7, 190, 13}, "Campo", this)->setBuddy(CmbCampos);
    placed<QLabel>("Label4", {203, 7, 356, 13}, "Busqueda Incremental", this)->setBuddy(edtBusqueda);
    placed<QLabel>("Label5", {560, 7, 121, 13}, "Busqueda por Valor", this)->setBuddy(edtValor);

    SpeedButton1 = placed<QToolButton>("SpeedButton1", {681, 19, 28, 28}, this);
    SpeedButton1->setIcon(icon(Glyph::Magnifier));
    SpeedButton1->setAutoRaise(true);
    // The button shows only an icon, so a screen reader needs this name.
    SpeedButton1->setAccessibleName("Buscar el valor");

    auto* navigator = placed<TZNavegador>("ZNavegador1", {291, 378, 268, 28}, Datos1, this);
    for (QAction* move : navigator->actions())
        navigator->widgetForAction(move)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The grid ends at x = 13 + 546 = 559, level with the search box and the navigator, and at y =
    // 50 + 327 = 377, one pixel above the navigator.
    DBGrid1 = placed<TOrvaltDBgrid>("DBGrid1", {13, 50, 546, 327}, Datos1, this);
    DBGrid1->setRowColours(TOrvaltDBgrid::clWhite, TOrvaltDBgrid::clInfoBk);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
}

void TCaptura::createButtonPanel()
{
    QFrame* panel = loweredPanel("Panel2", {565, 50, 145, 148}, this);
    // Buttons are placed within the panel. Each is 29 high, so the one at 13 ends at 42 and the
    // next can start at 44.
    const auto at = [](int top) { return QRect(26, top, 92, 29); };

    BitBtnAceptar = placed<QPushButton>("BitBtnAceptar", at(13), icon(Glyph::Accept), "Aceptar", panel);
    // Qt lets the default button answer an Enter that reaches the dialog while no other push
    // button has the focus.
    BitBtnAceptar->setDefault(true);
    BitBtn2 = placed<QPushButton>("BitBtn2", at(44), icon(Glyph::Cancel), "Cancelar", panel);

    ZSDBQbe1 = placed<TZSDBQbe>("ZSDBQbe1", at(76), panel);
    ZSDBQbe1->setText("Query     ");
    ZSDBQbe1->setToolTip("Query By Example");
    ZSDBQbe1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ZSDBQbe1->PermiteFiltro = false;
    ZSDBQbe1->Refrescar = true;
    ZSDBQbe1->SQLUpperCase = true;

    placed<QPushButton>("BitBtn3", at(107), icon(Glyph::Help), "Ayuda", panel);
}

void TCaptura::createCreditPanel()
{
    QFrame* panel = loweredPanel("sistemas", {565, 199, 145, 117}, this);

    auto* logo = placed<QLabel>("ImgOrvalt", {3, 15, 138, 48}, panel);
    // Passing the pixel ratio gives a pixmap with enough pixels for a dense screen while it still
    // takes up 48 by 48 logical pixels.
    logo->setPixmap(icon(Glyph::Logo).pixmap(QSize(48, 48), devicePixelRatio()));
    logo->setAlignment(Qt::AlignCenter);
    logo->setToolTip("Orvalt");

    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, QColorConstants::Svg::navy);
    // Lines are 12 high and start 15 apart, so the last, at 98, ends at 110 within the panel's
    // 117. The label is returned so that a caller can keep it.
    const auto addLine = [&](const char* name, int top, const char* text) {
        auto* line = placed<QLabel>(name, {3, top, 138, 12}, text, panel);
        line->setAlignment(Qt::AlignCenter);
        line->setFont(fontOf({"Arial"}, 9));
        line->setPalette(navy);
        return line;
    };
    addLine("Label1", 68, "Orvalt");
    // Starts empty and, unlike the other two lines, is kept in a member, so its text can be set
    // after the layout is built.
    LblVersion = addLine("LblVersion", 83, "");
    addLine("LblNmVersion", 98, "Recursos Humanos y Nómina");
}

} // namespace orvalt
