// Whole runs of the real host, watched by the paint probe.

#include "Catalogues.h"
#include "Figures.h"

#include <QFileInfo>
#include <QProcess>

namespace orvalt::bench {
namespace {

/// Runs the program until the probe ends it, and returns its peak memory in MiB.
double runProbed(const QString& program, const QStringList& arguments = {}, bool withLookup = false)
{
    // LD_PRELOAD cannot hold a path with a blank in it.
    const QFileInfo probe(PROBE_FILE);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", "./" + probe.fileName());
    if (withLookup)
        environment.insert("PROBE_LOOKUP", "1");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(probe.path());
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().trimmed().toDouble() / 1024;
}

} // namespace

Comparison start()
{
    const SampleFile file(kSmallCatalogue);
    return compare(31, timed([&file] {
                       runProbed(HOST_FILE, {"--database", file.path()});
                   }),
                   timed([] { runProbed(EMPTY_WINDOW_FILE); }));
}

Comparison memory()
{
    const SampleFile file(kFullCatalogue);
    return compare(
        5,
        [&file] {
            return runProbed(HOST_FILE, {"--database", file.path()}, true);
        },
        [] { return runProbed(EMPTY_WINDOW_FILE); }, "MiB");
}

} // namespace orvalt::bench
