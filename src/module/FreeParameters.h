#pragma once

#include <QString>

namespace orvalt {

/// The text without the blanks and control characters at its ends.
QStringView trimmed(QStringView text);

/// Splits the text into gSlParams: words end at a blank, and a double quote, wherever it stands, begins
/// a phrase. The text is left as the last item that begins with "AND" in any case, or empty.
void SepararParametros(QString& text);

} // namespace orvalt
