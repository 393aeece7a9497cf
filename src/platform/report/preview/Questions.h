#pragma once

#include "platform/report/Template.h"

#include <optional>

class QWidget;

// What the preview asks the clerk. Each gives no answer if its dialog is cancelled.
namespace orvalt::report {

struct PageRange {
    int first = 1;
    int last = 1;
};

std::optional<PageRange> askPagesToExport(QWidget* parent, int pageCount, int currentPage);
std::optional<PageLayout> askPageLayout(QWidget* parent, const PageLayout& current);

/// Offers a file named after the title. An existing file is accepted without a further question.
std::optional<QString> askPdfFile(QWidget* parent, const QString& title);
/// Offers a file named after the title, and asks before it accepts an existing one.
std::optional<QString> askPagesFileToSave(QWidget* parent, const QString& title);
std::optional<QString> askPagesFileToLoad(QWidget* parent);

} // namespace orvalt::report
