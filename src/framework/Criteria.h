#pragma once

#include "protocol/AppServer.h"

namespace orvalt {

enum class Comparison {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    StartsWith,
    Contains,
    IsNull,
    IsNotNull
};

struct Criterion {
    QString column;
    Comparison comparison = Comparison::Equal;
    QVariant value; ///< A QDate stands for that whole day.
};

struct Condition {
    QString sql;
    QList<protocol::Param> params;
};

/// The criteria joined by AND. Every value becomes a bound parameter.
Condition conditionOf(const QList<Criterion>& criteria, Qt::CaseSensitivity texts);

} // namespace orvalt
