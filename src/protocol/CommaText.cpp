/*
 * Turns one text into a list of entries and back. splitCommaText() moves a view along the text:
 * takeQuoted() or takeBare() cuts one entry off its front, then the loop drops the comma behind
 * it. joinCommaText() puts every entry in quotes, so commas, spaces and empty entries survive the
 * way back.
 */
#include "protocol/CommaText.h"

namespace orvalt::protocol {
namespace {

void skipWhiteSpace(QStringView& rest)
{
    while (!rest.isEmpty() && rest.front() <= u' ')
        rest = rest.sliced(1);
}

QString takeQuoted(QStringView& rest)
{
    QString entry;
    qsizetype at = 1;
    while (at < rest.size()) {
        const QChar character = rest[at++];
        if (character == u'"') {
            if (at == rest.size() || rest[at] != u'"')
                break;
            ++at;
        }
        entry += character;
    }
    rest = rest.sliced(at);
    return entry;
}

QString takeBare(QStringView& rest)
{
    qsizetype length = 0;
    while (length < rest.size() && rest[length] > u' ' && rest[length] != u',')
        ++length;
    QString entry = rest.first(length).toString();
    rest = rest.sliced(length);
    return entry;
}

} // namespace

QStringList splitCommaText(QStringView text)
{
    QStringList entries;
    skipWhiteSpace(text);
    while (!text.isEmpty()) {
        // At a comma takeBare() takes nothing, so "a,,b" gives "a", "" and "b". The loop still
        // moves on, because that comma is dropped below.
        entries << (text.front() == u'"' ? takeQuoted(text) : takeBare(text));
        skipWhiteSpace(text);
        if (text.startsWith(u',')) {
            text = text.sliced(1);
            if (text.isEmpty())
                entries << QString();
            skipWhiteSpace(text);
        }
    }
    return entries;
}

QString joinCommaText(const QStringList& entries)
{
    QStringList quoted;
    for (QString entry : entries)
        quoted << u'"' + entry.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return quoted.join(u',');
}

} // namespace orvalt::protocol
