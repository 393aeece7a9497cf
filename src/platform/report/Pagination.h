#pragma once

#include "platform/report/PreparedPages.h"

namespace orvalt::report {

/// One printing of a band: its visible items, placed from the band's top-left corner.
struct FilledBand {
    qreal height = 0;
    QList<Item> items;
};

/// Lays the bands one below the other on pages with `room` millimetres for them, breaking only between
/// rows and never right after a heading. Blank space makes no page, but there is always a first one.
/// Throws if a row is taller than the room.
QList<Page> paginate(const QList<FilledBand>& bands, qreal room);

} // namespace orvalt::report
