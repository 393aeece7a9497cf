#include "platform/ui/PageControl.h"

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

} // namespace

TabSheet::TabSheet(const QString& caption, QTabWidget* pages)
    : QWidget(pages)
    , m_pages(pages)
{
    pages->addTab(this, caption);
}

QString TabSheet::caption() const
{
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
    style->setParent(tabBar());
    tabBar()->setStyle(style);
    QFont small = tabBar()->font();
    small.setPixelSize(11);
    tabBar()->setFont(small);
    tabBar()->setAttribute(Qt::WA_Hover);
}

} // namespace orvalt
