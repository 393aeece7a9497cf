#pragma once

#include <QString>

#include <functional>

namespace orvalt::report {

/// What stands between brackets in a memo: a variable, as in [Date], or a field, as in [Staff."name"].
struct Expression {
    QString dataSet; ///< Empty for a variable.
    QString name;
};

/// The text with each expression replaced by its value. A value is never read as an expression in turn.
QString expand(const QString& text, const std::function<QString(const Expression&)>& valueOf);

} // namespace orvalt::report
