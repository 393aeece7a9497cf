#include "server/http/HeadCheck.h"

#include <algorithm>
#include <utility>

namespace orvalt::server {
namespace {

constexpr qsizetype kRangeLimit = 64;

bool consistsOf(const QByteArray& text, char lowest, char highest)
{
    return !text.isEmpty() && std::ranges::all_of(text, [=](char c) { return c >= lowest && c <= highest; });
}

} // namespace

bool HeadCheck::admits(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        // CR and LF come together or not at all.
        if (m_line.endsWith('\r') != (byte == '\n'))
            return false;
        if (byte != '\n')
            m_line += byte;
        else if (!admitsLine(std::exchange(m_line, {}).chopped(1).toLower()))
            return false;
    }
    return true;
}

bool HeadCheck::admitsLine(const QByteArray& line)
{
    if (!std::exchange(m_inFields, true) || line.isEmpty())
        return true;

    const qsizetype colon = line.indexOf(':');
    const QByteArray name = line.left(colon);
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length")
        return !std::exchange(m_framed, true) && consistsOf(value, '0', '9');
    if (name == "transfer-encoding")
        return !std::exchange(m_framed, true) && value == "chunked";
    if (name == "range")
        return line.size() <= kRangeLimit;
    return colon > 0 && consistsOf(name, '!', '~');
}

} // namespace orvalt::server
