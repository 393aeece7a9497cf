#pragma once

#include <QMap>
#include <QString>

#include <mutex>
#include <optional>
#include <tuple>

namespace orvalt::server {

/// Adds a user to the file of logins, or gives one a new password. The file holds a line "name:hash" for
/// each, and only its owner can read it. Throws for a name that act_usua could not hold.
void addUser(const QString& file, const QString& name, const QString& password);

/// The line of that file under which someone signed in.
struct Login {
    QString user;
    QByteArray hash;
};

/// Checks passwords against that file, which is read again whenever it has changed. Safe on many threads.
class Logins {
public:
    using Hashes = QMap<QString, QByteArray>;

    /// Throws if the file cannot be read.
    explicit Logins(QString file);

    /// Takes as long for an unknown user as for a wrong password.
    std::optional<Login> check(const QString& name, const QString& password);

    /// False once the user was removed or given a new password. Cheap enough for every request.
    bool stillHolds(const Login& login);

private:
    using Version =
        std::tuple<quint64, qint64, qint64, qint64>; ///< The file's inode, size and time of change.

    Hashes currentHashes();

    QString m_file;
    QByteArray m_decoyHash;
    std::mutex m_mutex;
    Version m_version{};
    Hashes m_hashes;
};

} // namespace orvalt::server
