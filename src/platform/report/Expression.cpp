/*
 * Goes through the text once, copying what lies between matches and appending what valueOf returns
 * for each match.
 */
#include "platform/report/Expression.h"

#include <QRegularExpression>

namespace orvalt::report {

QString expand(const QString& text, const std::function<QString(const Expression&)>& valueOf)
{
    // The field form is tried first. Without its quotes, [Staff.name] is a variable called
    // "Staff.name"; empty brackets do not match and stay.
    static const QRegularExpression bracketed(
        QStringLiteral(R"re(\[(?:(?<dataSet>\w+)\."(?<field>[^"]+)"|(?<variable>[^\[\]]+))\])re"));

    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : bracketed.globalMatch(text)) {
        const QString dataSet = match.captured(u"dataSet");
        result += text.sliced(copied, match.capturedStart() - copied);
        result += valueOf({dataSet, match.captured(dataSet.isEmpty() ? u"variable" : u"field")});
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}

} // namespace orvalt::report
