/*
 * Rewrites command text in one pass from left to right, copying what lies between tokens unchanged
 * and listing the names in the order of their numbers. Quoted text and `::` casts are tokens only
 * so that a colon inside them is not taken for a placeholder.
 */
#include "server/postgres/Placeholders.h"

#include <QRegularExpression>

namespace orvalt::server {

NumberedText numberPlaceholders(const QString& commandText)
{
    static const QRegularExpression kToken(
        R"('[^']*+'|"[^"]*+"|::|(?<comment>--[^\r\n]*+|/\*.*?(?:\*/|\z))|:(?<name>[A-Za-z_]\w*+))",
        QRegularExpression::DotMatchesEverythingOption);

    NumberedText numbered;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& token : kToken.globalMatch(commandText)) {
        numbered.sql += QStringView(commandText).sliced(copied, token.capturedStart() - copied);
        copied = token.capturedEnd();
        if (token.hasCaptured(u"name")) {
            // One number for each use lets PostgreSQL infer each one's type from where it stands.
            numbered.names << token.captured(u"name");
            // The size after the append is the number: `:a = :b or :a` becomes `$1 = $2 or $3`,
            // with the names a, b, a.
            numbered.sql += QString(" $%1").arg(numbered.names.size());
        } else {
            numbered.sql += token.hasCaptured(u"comment") ? u" " : token.capturedView();
        }
    }
    numbered.sql += QStringView(commandText).sliced(copied);

    while (!numbered.sql.isEmpty() && (numbered.sql.back().isSpace() || numbered.sql.back() == u';'))
        numbered.sql.chop(1);
    return numbered;
}

} // namespace orvalt::server
