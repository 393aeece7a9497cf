/*
 * Follows a request's head byte by byte, in whatever pieces it arrives, and judges each line when
 * its CR comes. The line so far and the flags live in the object, so each request needs a new one
 * that sees its bytes once and in order.
 */
#include "server/http/HeadCheck.h"

#include <algorithm>
#include <utility>

namespace orvalt::server {
namespace {

constexpr qsizetype kRangeLimit = 64;

bool consistsOf(QByteArrayView text, char lowest, char highest)
{
    return !text.isEmpty() && std::ranges::all_of(text, [=](char c) { return c >= lowest && c <= highest; });
}

bool isWord(QByteArrayView text, QByteArrayView word)
{
    return text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

bool HeadCheck::admits(std::span<const char> bytes)
{
    for (const char byte : bytes) {
        // CR and LF come together or not at all.
        if (std::exchange(m_lineEnding, byte == '\r') != (byte == '\n'))
            return false;
        if (byte == '\n')
            m_line.clear();
        else if (byte != '\r')
            m_line += byte;
        else if (!admitsLine(m_line))
            return false;
    }
    return true;
}

bool HeadCheck::admitsLine(QByteArrayView line)
{
    // The request line is left to httplib, and the empty line ends the head.
    if (!std::exchange(m_inFields, true) || line.isEmpty())
        return true;

    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return false;
    const QByteArrayView name = line.first(colon);
    const QByteArrayView value = line.sliced(colon + 1).trimmed();
    // Both framing fields share m_framed, so a second one of either kind is refused.
    if (isWord(name, "Content-Length"))
        return !std::exchange(m_framed, true) && consistsOf(value, '0', '9');
    if (isWord(name, "Transfer-Encoding"))
        return !std::exchange(m_framed, true) && isWord(value, "chunked");
    if (isWord(name, "Range"))
        return line.size() <= kRangeLimit;
    // Excludes spaces, so "Content-Length :" cannot pass as some other field.
    return consistsOf(name, '!', '~');
}

} // namespace orvalt::server
