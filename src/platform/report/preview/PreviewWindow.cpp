/*
 * Puts the tool bar, the outline, the pages, the find bar and a status line in one window and runs
 * the commands on them. Printing, saving and exporting work on m_prepared, the pages in view, and
 * not on the report's current data. New pages, whether from the report, a file or another page
 * layout, come in through showPages(), which hands them to the outline, the find bar and the view.
 * It also clears the status line, so a message about new pages has to be set after it.
 */
#include "platform/report/preview/PreviewWindow.h"

#include "platform/report/PagesFile.h"
#include "platform/report/PdfExport.h"
#include "platform/report/Preparation.h"
#include "platform/report/Report.h"
#include "platform/report/preview/Commands.h"
#include "platform/report/preview/FindBar.h"
#include "platform/report/preview/Outline.h"
#include "platform/report/preview/PageView.h"
#include "platform/report/preview/Questions.h"
#include "platform/report/preview/ViewControls.h"

#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvalt::report {
namespace {

constexpr QSize kPreferredSize(1140, 860); ///< A Letter page at its real size, beside the outline.
constexpr int kOutlineWidth = 260;

void showCaption(QToolBar& bar, QAction* action, const QString& caption)
{
    // The action must already be in this bar, or there is no button to style. Only the caption
    // changes: the tool tip was set from the longer text.
    action->setIconText(caption);
    qobject_cast<QToolButton*>(bar.widgetForAction(action))->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

} // namespace

PreviewWindow::PreviewWindow(Report& report, const PdfExport& filter, QWidget* parent)
    : QDialog(parent)
    , m_report(report)
    , m_filter(filter)
    , m_layout(report.reportTemplate().layout)
    , m_view(new PageView(this))
    , m_outline(new Outline(*m_view, this))
    , m_findBar(new FindBar(*m_view, this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setContentsMargins(8, 3, 8, 3);
    // The label asks for no width of its own, so a long path in a message does not widen the
    // window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_outline);
    splitter->addWidget(m_view);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(1, 1);
    // Both start equal, but the view alone has a stretch factor, so the room left over goes to it.
    splitter->setSizes({kOutlineWidth, kOutlineWidth});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(makeToolBar());
    column->addWidget(splitter, 1);
    column->addWidget(m_findBar);
    column->addWidget(m_status);

    // With 1024 x 768 available, the window becomes 942 x 707.
    resize(kPreferredSize.boundedTo(screen()->availableSize() * 0.92));
    // Comes last, since it fills the widgets made above. If preparing throws, the QDialog base
    // deletes the children already made.
    showPages(report.prepare(), report.reportTemplate().title);
}

QToolBar* PreviewWindow::makeToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setIconSize({20, 20});
    addFileCommands(*bar);

    bar->addSeparator();
    addCommand(*bar, {"find", "Buscar", Glyph::Find, Qt::CTRL | Qt::Key_F}, [this] { m_findBar->begin(); });
    QAction* outline = addCommand(*bar, {"showOutline", "Esquema", Glyph::Outline, Qt::Key_F9},
                                  [this] { m_outline->setVisible(m_outline->isHidden()); });
    // A trigger flips the check mark and the outline separately. They agree because both start out
    // on.
    outline->setCheckable(true);
    outline->setChecked(true);
    m_pageSetup = addCommand(
        *bar, {"pageSetup", "Configurar página", Glyph::PageSetup, Qt::CTRL | Qt::SHIFT | Qt::Key_P},
        [this] { setUpPage(); });

    // The three functions must have the same signature, since the loop takes its type from this
    // list.
    for (const auto addControls : {addZoomControls, addToolControls, addPageControls}) {
        bar->addSeparator();
        addControls(*bar, *m_view);
    }

    bar->addSeparator();
    QAction* close =
        addCommand(*bar, {"close", "Cerrar", Glyph::Cancel, Qt::CTRL | Qt::Key_W}, [this] { reject(); });
    showCaption(*bar, close, close->text());

    // The keys still work when a narrow window has no room for their buttons.
    addActions(bar->actions());
    return bar;
}

void PreviewWindow::addFileCommands(QToolBar& bar)
{
    QAction* printing =
        addCommand(bar, {"print", "Imprimir", Glyph::Print, Qt::CTRL | Qt::Key_P}, [this] { print(); });
    showCaption(bar, printing, printing->text());
    // Reads m_prepared when it is triggered, so it takes the pages shown at that moment.
    QAction* quickExport =
        addCommand(bar, {"ExportarPdf", "Exportar a PDF", Glyph::Pdf, Qt::CTRL | Qt::Key_E},
                   [this] { exportPages(m_prepared); });
    showCaption(bar, quickExport, QStringLiteral("PDF"));
    addCommand(bar,
               {"export", "Exportar eligiendo las páginas", Glyph::Export, Qt::CTRL | Qt::SHIFT | Qt::Key_E},
               [this] { exportRange(); });
    addCommand(bar, {"loadPages", "Abrir un informe guardado", Glyph::Open, Qt::CTRL | Qt::Key_O},
               [this] { load(); });
    addCommand(bar, {"savePages", "Guardar el informe", Glyph::Save, Qt::CTRL | Qt::Key_S},
               [this] { save(); });
}

void PreviewWindow::showPages(PreparedPages prepared, const QString& caption)
{
    m_prepared = std::move(prepared);
    setWindowTitle(QStringLiteral("Vista previa - %1").arg(caption));
    m_status->clear();
    m_findBar->setPages(m_prepared.pages);
    m_outline->setPages(m_prepared.pages);
    m_view->setPages(m_prepared);
}

void PreviewWindow::print()
{
    // An earlier message would otherwise remain when print() returns false or throws.
    m_status->clear();
    if (m_report.print(m_prepared, this))
        m_status->setText(QStringLiteral("El informe se envió a imprimir."));
}

void PreviewWindow::load()
{
    const auto path = askPagesFileToLoad(this);
    if (!path)
        return;
    // The file is read before anything shown is changed, so if that throws, the old pages stay and
    // page setup remains as it was.
    showPages(loadPages(*path), QFileInfo(*path).fileName());
    m_status->setText(
        QStringLiteral("Se muestra el informe guardado «%1», no los datos actuales.").arg(*path));
    // A new layout is prepared from the current data, which are not what the file shows.
    m_pageSetup->setEnabled(false);
}

void PreviewWindow::save()
{
    m_status->clear();
    if (const auto path = askPagesFileToSave(this, m_prepared.title)) {
        savePages(m_prepared, *path);
        m_status->setText(QStringLiteral("El informe se guardó en «%1».").arg(*path));
    }
}

void PreviewWindow::exportRange()
{
    // The range counts from 1 and includes both ends. The pages picked are a temporary, which
    // lasts until exportPages() has returned.
    if (const auto range = askPagesToExport(this, m_view->pageCount(), m_view->currentPage()))
        exportPages(m_prepared.range(range->first, range->last));
}

void PreviewWindow::exportPages(const PreparedPages& prepared)
{
    const auto path = askPdfFile(this, prepared.title);
    if (!path)
        return;

    // If write() throws, the last progress text is removed. After a success the guard is
    // dismissed, and the final message takes its place.
    auto dropProgress = qScopeGuard([this] { m_status->clear(); });
    m_filter.write(prepared, *path, [&](int done) {
        m_status->setText(
            QStringLiteral("Exportando la página %1 de %2…").arg(done).arg(prepared.pages.size()));
        // The event loop does not get to run between these calls, so a queued update would not
        // show in time.
        m_status->repaint();
    });
    dropProgress.dismiss();
    m_status->setText(QStringLiteral("El informe se exportó a «%1».").arg(*path));
}

void PreviewWindow::setUpPage()
{
    if (const auto layout = askPageLayout(this, m_layout)) {
        // m_layout changes after the new pages are shown. If preparing throws, the next dialog
        // still starts from the layout it had before.
        showPages(preparePages(m_report, *layout), m_report.reportTemplate().title);
        m_layout = *layout;
    }
}

} // namespace orvalt::report
