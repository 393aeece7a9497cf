#pragma once

#include "protocol/AppServer.h"
#include "protocol/ServerError.h"

#include <optional>
#include <string>

/// The messages of docs/protocol.md, to and from JSON. A decoder throws a BadRequest for a text of another
/// shape, and never quotes a value, which could be a password.
namespace orvalt::protocol::wire {

struct Credentials {
    QString user;
    QString password;
};

/// The answer to a login.
struct Grant {
    QString token;
    User user;
};

/// What an HTTP request is answered with.
struct Answer {
    int status = 200;
    std::string body;
};

std::string encode(const Credentials& credentials);
std::string encode(const Grant& grant);
std::string encode(const Query& query);
/// Nothing if it would take more bytes than the limit.
std::optional<std::string> encode(const RowSet& rows, qsizetype limit);
std::string encode(const Change& change);
std::string encode(const QVariantList& arguments);
Answer encode(const ServerError& failure);

Credentials decodeCredentials(std::string_view text);
Grant decodeGrant(std::string_view text);
Query decodeQuery(std::string_view text);
RowSet decodeRowSet(std::string_view text);
Change decodeChange(std::string_view text);
QVariantList decodeArguments(std::string_view text);

/// Never throws: a proxy in between may have answered with anything.
ServerError decodeFailure(const Answer& answer);

} // namespace orvalt::protocol::wire
