#pragma once

#include "protocol/AppServer.h"

namespace orvalt::server {

/// The user who signs in under this name. All have the same type and may see the audit stamps.
protocol::User userNamed(const QString& name);

/// Makes a late-bound call for the user. No argument is ever quoted in a failure: one holds the password.
void callMethod(const protocol::User& user, const QString& method, QVariantList& arguments);

} // namespace orvalt::server
