#pragma once

#include <QDebug>
#include <QVariant>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

namespace orvalt::test {

/// The message that the action fails with; a null text if it succeeds.
template <typename Action>
QString failureOf(Action&& action)
{
    try {
        action();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
    return {};
}

/// Matches a QString that holds the given text.
MATCHER_P(Mentions, part, "")
{
    return arg.contains(part);
}

} // namespace orvalt::test
