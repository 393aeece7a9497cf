#pragma once

#include "platform/report/PreparedPages.h"

#include <memory>

class QPrinter;
class QWidget;

namespace orvalt::report {

/// Where a report prints: what the clerk chose in the set-up dialog, or else the default printer.
/// The print system is not touched until it is needed.
class Printer {
public:
    Printer();
    ~Printer();

    /// Lets the clerk choose the printer for every later print, offering that paper at first.
    /// Returns whether a choice was made.
    bool setUp(const QSizeF& paper, QWidget* parent);

    /// Prints at once, but asks before it replaces a file, and returns false if it may not.
    /// Throws if there is no printer or the print fails.
    bool print(const PreparedPages& prepared) const;
    /// Asks for the printer, the pages and the copies of this print alone, then prints likewise.
    /// Returns false if the clerk cancels.
    bool askAndPrint(const PreparedPages& prepared, QWidget* parent) const;

private:
    std::unique_ptr<QPrinter> likeChosen(const QSizeF& paper) const;

    std::unique_ptr<QPrinter> m_chosen;
    QSizeF m_reportPaper; ///< The report's own, in place of which the clerk chose m_chosen's.
};

} // namespace orvalt::report
