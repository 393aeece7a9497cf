#pragma once

#include <QByteArray>
#include <sodium.h>

#include <stdexcept>

namespace orvalt::server {

/// Must precede any use of libsodium; may be called any number of times.
inline void requireSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("No se pudo iniciar libsodium.");
}

/// 256 bits that nobody can guess, in hexadecimal.
inline QByteArray randomText()
{
    requireSodium();
    QByteArray bytes(32, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes.toHex();
}

} // namespace orvalt::server
