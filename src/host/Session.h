#pragma once

#include "host/Options.h"

namespace orvalt::host {

/// What the host hands to a module when it loads it.
struct Session {
    QString protocol;
    QString alias;
    QString server;
    QString user;
    QString password;
    QString company;
    QString parameters;
    QString versionAndDate;
};

/// Makes the data that the options name reachable for a module, and tries the way to it, so that a
/// wrong file or password is reported before any window opens. Throws Abort if the clerk gives up at
/// the password.
Session openSession(const Options& options);

} // namespace orvalt::host
