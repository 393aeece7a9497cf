#pragma once

#include "platform/report/PreparedPages.h"

#include <QPageLayout>

#include <functional>

class QPagedPaintDevice;

namespace orvalt::report {

/// Told how many pages are done, after each.
using Progress = std::function<void(int)>;

/// Draws a page for the preview, the printer or the PDF. The painter's unit is the millimetre.
void drawPage(QPainter& painter, const Page& page);

/// Draws each page on a sheet of a device whose origin is the sheet's corner, reduced only if the sheet
/// is smaller. Returns whether the device took them all.
[[nodiscard]] bool drawPages(QPagedPaintDevice& device, const PreparedPages& prepared,
                             const Progress& progress = {});

/// That paper in Qt's terms: a named size, upright or on its side, without margins.
QPageLayout sheetFor(const QSizeF& paper);

} // namespace orvalt::report
