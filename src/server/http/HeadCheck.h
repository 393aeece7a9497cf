#pragma once

#include <QByteArrayView>

#include <span>
#include <string>

namespace orvalt::server {

/// Judges the head of one request as it arrives. httplib skips the lines that it cannot read and takes any
/// text for a length, so that a body could pass for the next request; and it parses a Range, before any hook
/// sees the request, with 600 bytes of stack for each character.
class HeadCheck {
public:
    /// Takes the next bytes. False if httplib must not see them.
    bool admits(std::span<const char> bytes);

private:
    bool admitsLine(QByteArrayView line);

    std::string m_line;
    bool m_lineEnding = false; ///< The last byte was a CR.
    bool m_inFields = false;
    bool m_framed = false; ///< A field has said where the body ends.
};

} // namespace orvalt::server
