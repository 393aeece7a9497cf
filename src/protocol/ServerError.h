#pragma once

#include <QString>

#include <stdexcept>

namespace orvalt::protocol {

/// A failure of the application server or of the way to it. The message is for the clerk.
class ServerError : public std::runtime_error {
public:
    enum class Kind {
        BadRequest,   ///< Malformed, not allowed, or beyond a limit.
        Unauthorized, ///< The login or the token is not valid.
        NotFound,     ///< No such provider or method.
        Conflict,     ///< Someone else wrote the row first.
        Unavailable,  ///< The server or its database did not answer; worth another try.
    };

    ServerError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString())
        , m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace orvalt::protocol
