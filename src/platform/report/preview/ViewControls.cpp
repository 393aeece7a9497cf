/*
 * Puts controls on a tool bar that steer a PageView and follow it. Commands and typed values go to
 * the view's methods, and its zoomChanged and positionChanged signals come back to refresh the
 * zoom box, the page number, the page count and the arrows. The callbacks hold the view by
 * reference, so it has to be alive whenever one of them runs.
 */
#include "platform/report/preview/ViewControls.h"

#include "platform/report/preview/Commands.h"
#include "platform/report/preview/PageView.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>

namespace orvalt::report {
namespace {

// Rounds to a whole per cent: 1.25 becomes "125 %" and 0.873 becomes "87 %".
QString percentage(qreal zoom)
{
    return QStringLiteral("%1 %").arg(qRound(zoom * 100));
}

QComboBox* makeZoomBox(PageView& view)
{
    auto* box = new QComboBox;
    box->setObjectName(QStringLiteral("zoom"));
    box->setAccessibleName(QStringLiteral("Zoom"));
    box->setToolTip(box->accessibleName());
    for (const qreal step : PageView::kZoomSteps)
        box->addItem(percentage(step), step);

    // findData() gives -1 for a zoom that is not among the steps, which deselects the box and so
    // lets the placeholder show.
    const auto follow = [box, &view] {
        box->setPlaceholderText(percentage(view.zoom())); // Shown for a zoom between two steps.
        box->setCurrentIndex(box->findData(view.zoom()));
        box->update();
    };
    follow();
    QObject::connect(&view, &PageView::zoomChanged, box, follow);
    // Qt emits activated for the user's choice but not for setCurrentIndex(), so follow() cannot
    // send a zoom back to the view.
    QObject::connect(box, &QComboBox::activated, &view,
                     [box, &view] { view.setZoom(box->currentData().toReal()); });
    return box;
}

} // namespace

void addZoomControls(QToolBar& bar, PageView& view)
{
    addCommand(bar, {"zoomOut", "Alejar", Glyph::ZoomOut, Qt::CTRL | Qt::Key_Minus},
               [&view] { view.zoomOut(); });
    bar.addWidget(makeZoomBox(view));
    addCommand(bar, {"zoomIn", "Acercar", Glyph::ZoomIn, Qt::CTRL | Qt::Key_Plus},
               [&view] { view.zoomIn(); });
    addCommand(bar, {"fitWidth", "Ancho de página", Glyph::FitWidth, Qt::CTRL | Qt::Key_2},
               [&view] { view.fitWidth(); });
    addCommand(bar, {"fitPage", "Página completa", Glyph::FitPage, Qt::CTRL | Qt::Key_0},
               [&view] { view.fitPage(); });
}

void addToolControls(QToolBar& bar, PageView& view)
{
    // A QActionGroup is exclusive by default: checking one tool unchecks the other.
    auto* tools = new QActionGroup(&bar);
    // The inner callback copies the tool because it outlives this call, whose parameters are gone
    // by then.
    const auto addTool = [&](const Command& command, PageView::Tool tool) {
        tools->addAction(addCommand(bar, command, [&view, tool] { view.setTool(tool); }))->setCheckable(true);
    };
    addTool({"handTool", "Mano: arrastra la página", Glyph::Hand, Qt::CTRL | Qt::Key_M},
            PageView::Tool::Hand);
    addTool({"zoomTool", "Lupa: el botón izquierdo acerca y el derecho aleja", Glyph::Magnifier,
             Qt::CTRL | Qt::Key_L},
            PageView::Tool::Zoom);
    tools->actions().constFirst()->setChecked(true);
}

void addPageControls(QToolBar& bar, PageView& view)
{
    auto* number = new QSpinBox;
    number->setObjectName(QStringLiteral("pageNumber"));
    number->setAccessibleName(QStringLiteral("Página"));
    number->setToolTip(number->accessibleName());
    number->setButtonSymbols(QSpinBox::NoButtons);
    number->setAlignment(Qt::AlignCenter);
    // Without tracking, typing 12 reports 12 once, on Enter or on leaving, instead of turning to
    // page 1 on the way.
    number->setKeyboardTracking(false);
    auto* count = new QLabel;
    count->setContentsMargins(4, 0, 4, 0);

    QAction* first = addCommand(bar, {"firstPage", "Primera página", Glyph::First, Qt::CTRL | Qt::Key_Home},
                                [&view] { view.goTo(1); });
    QAction* prior =
        addCommand(bar, {"priorPage", "Página anterior", Glyph::Prior, Qt::CTRL | Qt::Key_PageUp},
                   [&view] { view.goTo(view.currentPage() - 1); });
    bar.addWidget(number);
    bar.addWidget(count);
    QAction* next =
        addCommand(bar, {"nextPage", "Página siguiente", Glyph::Next, Qt::CTRL | Qt::Key_PageDown},
                   [&view] { view.goTo(view.currentPage() + 1); });
    QAction* last = addCommand(bar, {"lastPage", "Última página", Glyph::Last, Qt::CTRL | Qt::Key_End},
                               [&view] { view.goTo(view.pageCount()); });

    QObject::connect(number, &QSpinBox::valueChanged, &view, [&view](int page) { view.goTo(page); });
    // The widget and action pointers are copied, since these locals end with the function while
    // the connection lives on.
    QObject::connect(&view, &PageView::positionChanged, number, [=, &view] {
        // setRange() may clamp the old number and report it. Going from page 8 of 10 to a report
        // of 3 pages would call goTo(3) before the view's own page is read below.
        const QSignalBlocker blocker(number);
        number->setRange(1, view.pageCount());
        number->setValue(view.currentPage());
        count->setText(QStringLiteral("de %1").arg(view.pageCount()));
        // On page 1 of 3 the two backward arrows are disabled and the forward ones work; on page 1
        // of 1 all four are disabled.
        for (QAction* back : {first, prior})
            back->setEnabled(view.currentPage() > 1);
        for (QAction* forward : {next, last})
            forward->setEnabled(view.currentPage() < view.pageCount());
    });
}

} // namespace orvalt::report
