/*
 * Fills a tree of two levels, pages above their headings, and stores in each entry the page number
 * and the distance down the page that PageView::goTo() needs. The tree keeps no pointers into the
 * pages, so they need not outlive setPages().
 */
#include "platform/report/preview/Outline.h"

#include "platform/report/preview/PageView.h"

namespace orvalt::report {
namespace {

enum Role { PageRole = Qt::UserRole, TopRole };

QTreeWidgetItem* makeEntry(const QString& text, int page, qreal top)
{
    auto* entry = new QTreeWidgetItem({text});
    entry->setData(0, PageRole, page);
    entry->setData(0, TopRole, top);
    return entry;
}

} // namespace

Outline::Outline(PageView& view, QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("outline"));
    setAccessibleName(QStringLiteral("Esquema"));
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(12);

    const auto goTo = [&view](const QTreeWidgetItem* entry) {
        // The current entry is null when the tree has none.
        if (entry)
            view.goTo(entry->data(0, PageRole).toInt(), entry->data(0, TopRole).toReal());
    };
    // Arrow keys change the current entry without a click, and a click on the entry that is
    // already current does not change it, so both signals are needed.
    connect(this, &QTreeWidget::currentItemChanged, &view, goTo);
    connect(this, &QTreeWidget::itemClicked, &view, goTo);
}

void Outline::setPages(const QList<Page>& pages)
{
    clear();
    for (int number = 1; number <= pages.size(); ++number) {
        QTreeWidgetItem* page = makeEntry(QStringLiteral("Página %1").arg(number), number, 0);
        for (const Item& item : pages[number - 1]) {
            if (item.style.heading)
                page->addChild(makeEntry(item.text.trimmed(), number, item.box.top()));
        }
        addTopLevelItem(page);
    }
    expandAll();
}

} // namespace orvalt::report
