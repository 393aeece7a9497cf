#pragma once

#include <QSemaphore>
#include <QString>

namespace orvalt::server {

/// Adds a user to the file of logins, or gives one a new password. The file holds a line "name:hash" for
/// each, and only its owner can read it. Throws for a name that act_usua could not hold.
void addUser(const QString& file, const QString& name, const QString& password);

/// Checks passwords against that file, which is read each time: a change needs no restart.
class Logins {
public:
    /// Throws if the file cannot be read.
    explicit Logins(QString file);

    /// Takes as long for an unknown user as for a wrong password. Throws if too many are waiting to be
    /// checked. Safe on many threads.
    bool accepts(const QString& name, const QString& password);

private:
    QString m_file;
    QByteArray m_decoyHash;
    QSemaphore m_freeHashers;
};

} // namespace orvalt::server
