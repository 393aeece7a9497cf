#pragma once

#include "protocol/AppServer.h"
#include "protocol/ServerError.h"

#include <chrono>
#include <functional>
#include <span>

namespace orvalt::server {

using protocol::RowSet;
using protocol::ServerError;

/// The only tables that a client's command text may read.
inline constexpr const char* kTables[] = {"gn_empre", "nm_conce", "nm_lirfo"};

inline constexpr std::chrono::milliseconds kStatementTimeLimit{5000};
inline constexpr std::chrono::milliseconds kLockTimeLimit{3000};
inline constexpr qsizetype kAnswerSizeLimit = qsizetype{16} * 1024 * 1024;

/// In bytes. Neither engine bounds what chained common table expressions expand to, in stack or in time.
inline constexpr qsizetype kCommandTextLimit = 4096;

/// The values of a statement's $1, $2 and so on.
using Values = std::span<const QVariant>;

/// What can be done inside Database::transact().
class Transaction {
public:
    virtual ~Transaction() = default;

    /// Runs one of the server's own statements.
    virtual RowSet run(const QString& sql, Values values) = 0;

    /// Like run(), for a SELECT whose rows nobody else may change until the transaction ends.
    virtual RowSet lock(const QString& select, Values values) = 0;

    /// Runs several statements that take no values.
    virtual void runScript(const char* sql) = 0;
};

/// One connection to a database, for one thread at a time. Every failure is a ServerError.
class Database {
public:
    virtual ~Database() = default;

    /// Runs one of the server's own SELECTs, which stays prepared. It is known by its address, so `select`
    /// must be a constant.
    virtual RowSet read(const char* select, Values values) = 0;

    /// Runs a client's text, provided that it is one read-only statement on kTables, within the limits.
    virtual RowSet runCommandText(const protocol::Query& query) = 0;

    /// Commits the work durably, or rolls it back if it throws.
    virtual void transact(const std::function<void(Transaction&)>& work) = 0;

    /// Whether the connection can take another request, as far as can be told without making one.
    virtual bool isUsable() const = 0;

    /// Whether the database is still at work on a statement that was given up for taking too long.
    virtual bool isStuck() const = 0;
};

/// The value that the query gives to a parameter; throws if it gives none.
const QVariant& paramValue(const protocol::Query& query, QStringView name);

/// Whether the value is of an integer type. A text or a double never is, whatever it holds.
bool isInteger(const QVariant& value);

/// The value as UTF-8 text that both engines read; throws if it holds a NUL, where they would cut it.
QByteArray textForm(const QVariant& value);

/// Adds up an answer while it is read.
class AnswerSize {
public:
    /// What a cell counts for before its contents.
    static constexpr qsizetype kEmptyCell = sizeof(QVariant);

    /// Counts one cell; throws once the answer is beyond kAnswerSizeLimit.
    void addCell(qsizetype bytes);

private:
    qsizetype m_bytes = 0;
};

/// The failures that the engines have in common, so that a clerk reads the same on each.
ServerError refusedStatement(const QString& reason);
ServerError refusedValue(const QString& reason);
ServerError tookTooLong();
ServerError answerTooLarge();
ServerError databaseLocked();
ServerError databaseFailed(const QString& reason);
ServerError duplicateRecord();

} // namespace orvalt::server
