#pragma once

#include "protocol/RowSet.h"

namespace orvalt::protocol {

/// The class identifier and the name by which clients ask for the application server.
inline constexpr char16_t kServerGuid[] = u"{A6E1CEAE-4A9F-43F6-84AD-0CBA170703BD}";
inline constexpr char16_t kServerName[] = u"ZNmLirfo.ZNmLirfoDmr";

/// The value of a `:name` in a statement. Names are matched without regard to case.
struct Param {
    QString name;
    QVariant value;
};

struct Query {
    QString commandText; ///< Empty for a provider that has a statement of its own.
    QList<Param> params;
};

/// One posted row. Table and column names are matched without regard to case.
struct Change {
    enum class Kind { Insert, Update };

    Kind kind = Kind::Insert;
    QString table;
    QVariantMap original; ///< For an update: the row as the client read it.
    QVariantMap values;   ///< The row as it is to be.
};

/// Who is signed in.
struct User {
    QString code;
    QString type;
    bool auditor = false;
};

/// One user's session with the application server. Every call blocks until it is answered, runs no
/// event loop meanwhile, and throws ServerError when it fails.
class AppServer {
public:
    virtual ~AppServer() = default;

    virtual User user() const = 0;

    virtual RowSet open(const QString& provider, const Query& query) = 0;

    /// Stores the change durably, whole or not at all.
    virtual void apply(const QString& provider, const Change& change) = 0;

    /// Calls a method by name. Arguments passed by reference come back changed; an array is a QVariantList.
    virtual void call(const QString& method, QVariantList& arguments) = 0;
};

} // namespace orvalt::protocol
