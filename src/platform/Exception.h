#pragma once

#include <QString>

#include <stdexcept>

namespace orvalt {

/// A failure whose message is for the clerk.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

/// A value or a text that is not of the type asked for.
class ConversionError : public Exception {
public:
    using Exception::Exception;
};

/// Ends the running command without a message.
class Abort : public std::exception {};

} // namespace orvalt
