/*
 * Provides tabbed pages that can be nested, with narrow tabs. A TabSheet adds itself to its tab
 * widget and reaches its caption through it; PageControl decides whether a key stays with its own
 * tabs or passes to the outer ones.
 */
#include "platform/ui/PageControl.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QTabBar>

namespace orvalt {
namespace {

class NarrowTabs : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_TabBarTabHSpace ? 10 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Climbs the parents until it meets a TabSheet; running out of parents means no.
bool liesOnAPage(const QWidget* widget)
{
    return widget && (qobject_cast<const TabSheet*>(widget) || liesOnAPage(widget->parentWidget()));
}

} // namespace

TabSheet::TabSheet(const QString& caption, QTabWidget* pages)
    : QWidget(pages)
    , m_pages(pages)
{
    pages->addTab(this, caption);
}

QString TabSheet::caption() const
{
    // Looked up by widget because a tab's index shifts when others are inserted or removed.
    return m_pages->tabText(m_pages->indexOf(this));
}

void TabSheet::setCaption(const QString& caption)
{
    if (caption != this->caption())
        m_pages->setTabText(m_pages->indexOf(this), caption);
}

PageControl::PageControl(QWidget* parent)
    : QTabWidget(parent)
{
    auto* style = new NarrowTabs;
    // setStyle() does not take ownership, so the tab bar is made the parent.
    style->setParent(tabBar());
    tabBar()->setStyle(style);
    QFont small = tabBar()->font();
    small.setPixelSize(11);
    tabBar()->setFont(small);
    tabBar()->setAttribute(Qt::WA_Hover);
}

void PageControl::hideTab(int index)
{
    setTabVisible(index, false);
    // Qt's keys and wheel skip only a disabled tab.
    tabBar()->setTabEnabled(index, false);
}

void PageControl::keyPressEvent(QKeyEvent* event)
{
    // Past the last sub-page, Ctrl+Tab goes on to the outer pages instead of round again.
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    // An index outside the tabs counts as disabled: on the last of three, Ctrl+Tab tests index 3,
    // and the ignored event goes on to the parent widget.
    if (liesOnAPage(this) && !isTabEnabled(currentIndex() + (back ? -1 : 1)))
        event->ignore();
    else
        QTabWidget::keyPressEvent(event);
}

} // namespace orvalt
