#pragma once

#include <QStringList>

namespace orvalt::host {

/// The host's command line. An option that was not given is empty.
struct Options {
    QString database;
    QString server;
    QString authorities;
    QString user;
    QString company;
    QString parameters;
};

/// Needs no display. Ends the process after --help or an unknown option; throws if the options
/// contradict each other.
Options parseOptions(int argc, char** argv);

} // namespace orvalt::host
