#pragma once

#include "platform/report/PreparedPages.h"

#include <QTreeWidget>

namespace orvalt::report {

class PageView;

/// Lists the pages with their headings, and takes the view to the one that is picked.
class Outline : public QTreeWidget {
    Q_OBJECT

public:
    explicit Outline(PageView& view, QWidget* parent = nullptr);

    void setPages(const QList<Page>& pages);
};

} // namespace orvalt::report
