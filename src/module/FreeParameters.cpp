#include "module/FreeParameters.h"

#include "framework/Ugnnorma.h"

namespace orvalt {
namespace {

/// Takes the next item off the head of a text that is not empty.
QStringView takeItem(QStringView& rest)
{
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u' ' && rest[end] != u'"')
        ++end;
    const QStringView word = trimmed(rest.first(end));
    rest = rest.sliced(end);
    if (!word.isEmpty() || !rest.startsWith(u'"'))
        return word;

    // A phrase that is never closed is an empty item; what follows its quote is split into words.
    rest = rest.sliced(1);
    const qsizetype closing = rest.indexOf(u'"');
    const QStringView phrase = rest.first(std::max<qsizetype>(closing, 0));
    rest = rest.sliced(closing + 1);
    return trimmed(phrase);
}

} // namespace

QStringView trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

void SepararParametros(QString& text)
{
    gSlParams.clear();
    for (QStringView rest = text; !trimmed(rest).isEmpty(); rest = trimmed(rest))
        gSlParams << takeItem(rest).toString();

    text.clear();
    for (const QString& item : std::as_const(gSlParams)) {
        if (item.startsWith(u"AND", Qt::CaseInsensitive))
            text = item;
    }
}

} // namespace orvalt
