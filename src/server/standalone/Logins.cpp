/*
 * Keeps user names with argon2id password hashes in a text file that may be rewritten while it is
 * in use. addUser hashes the password, then reads, changes and replaces the whole file under a
 * lock file. Logins answers from a cached copy: check and stillHolds both go through
 * currentHashes, which compares the file's status with the remembered one and reads the file again
 * when they differ. Trouble with the file is thrown as a runtime_error, while refused input is a
 * ServerError.
 */
#include "server/standalone/Logins.h"

#include "protocol/ServerError.h"
#include "server/standalone/Sodium.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>

namespace orvalt::server {
namespace {

using protocol::ServerError;
using Kind = ServerError::Kind;
using Hashes = Logins::Hashes;

constexpr int kWaitLimitMs = 10'000;

/// Not a ServerError: this is for the administrator to read, never for a client.
std::runtime_error fileFailure(const QString& file, const QString& reason)
{
    return std::runtime_error(
        QString("No se puede usar el archivo de usuarios «%1» (%2).").arg(file, reason).toStdString());
}

// libsodium puts a fresh salt and the cost settings into the text it returns, so hashing one
// password twice gives two different results.
QByteArray hashOf(const QByteArray& password)
{
    requireSodium();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, password.constData(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw ServerError(Kind::Unavailable, "No hay memoria para procesar la contraseña.");
    return hash;
}

Hashes readHashes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileFailure(path, file.errorString());

    Hashes hashes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArrayList parts = line.trimmed().split(':');
        // Rewriting some other file as a list of logins would destroy it.
        if (parts.size() == 2 && parts[1].startsWith(crypto_pwhash_argon2id_STRPREFIX))
            hashes[QString::fromUtf8(parts[0])] = parts[1];
        else if (!line.trimmed().isEmpty())
            throw fileFailure(path, "tiene una línea que no es de un usuario");
    }
    return hashes;
}

void writeHashes(const QString& path, const Hashes& hashes)
{
    QByteArray lines;
    for (auto login = hashes.begin(); login != hashes.end(); ++login)
        lines += login.key().toUtf8() + ':' + login.value() + '\n';

    // Unbuffered, because commit() overlooks a failure to flush and would keep a truncated file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || file.write(lines) != lines.size() ||
        !file.commit())
        throw fileFailure(path, file.errorString());
}

} // namespace

void addUser(const QString& file, const QString& name, const QString& password)
{
    static const QRegularExpression kName(R"(\A[^:\p{Z}\p{C}]{1,8}\z)");
    if (!kName.match(name).hasMatch())
        throw ServerError(Kind::BadRequest,
                          "El nombre debe tener de 1 a 8 caracteres, sin espacios ni dos puntos.");
    if (password.isEmpty())
        throw ServerError(Kind::BadRequest, "La contraseña no puede estar vacía.");

    // Hashing is slow by design, so it is done before the lock is taken.
    const QByteArray hash = hashOf(password.toUtf8());
    QLockFile lock(file + ".lock");
    if (!lock.tryLock(kWaitLimitMs))
        throw fileFailure(file, "no se pudo reservar para escribirlo");
    // Reading and writing under one lock keeps two simultaneous additions from losing one of them.
    // A missing file counts as empty.
    Hashes hashes = QFile::exists(file) ? readHashes(file) : Hashes();
    hashes[name] = hash;
    writeHashes(file, hashes);
}

Logins::Logins(QString file)
    : m_file(std::move(file))
    , m_decoyHash(hashOf(randomText()))
{
    // Reads the file at once, so that a bad one fails here and not at the first sign-in.
    currentHashes();
}

std::optional<Login> Logins::check(const QString& name, const QString& password)
{
    const Hashes hashes = currentHashes();
    // An unknown name is verified against the decoy and so costs a verification too; contains()
    // below refuses it whatever the result.
    const QByteArray hash = hashes.value(name, m_decoyHash);
    const QByteArray given = password.toUtf8();
    const bool matches =
        crypto_pwhash_argon2id_str_verify(hash.constData(), given.constData(), given.size()) == 0;
    if (!matches || !hashes.contains(name))
        return std::nullopt;
    return Login{name, hash};
}

bool Logins::stillHolds(const Login& login)
{
    // A removed user yields an empty array, which differs from any hash that check returned.
    return currentHashes().value(login.user) == login.hash;
}

Hashes Logins::currentHashes()
{
    const std::scoped_lock lock(m_mutex);
    struct stat status {};
    if (stat(QFile::encodeName(m_file), &status) != 0)
        throw fileFailure(m_file, qt_error_string());

    const Version version{status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
    if (version != m_version) {
        // The status was taken before this read, so a change in between leaves an outdated version
        // and causes another read next time. If reading throws, m_version stays as it was and the
        // next call tries again.
        m_hashes = readHashes(m_file);
        m_version = version;
    }
    return m_hashes;
}

} // namespace orvalt::server
