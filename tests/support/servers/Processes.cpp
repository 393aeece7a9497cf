/*
 * Runs other programs for the tests, to their end with runProgram() or in the background with
 * Daemon. Both start them through launch(), which turns a failed start into an exception, and
 * collect them through exitCodeOf(), which limits the wait. A daemon writes to a log file, which
 * start() polls for the ready text and stop() returns.
 */
#include "support/servers/Processes.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>
#include <thread>

namespace orvalt::test {
namespace {

int exitCodeOf(QProcess& process)
{
    // A program still running after kPatienceMs is killed, so it gives -1 like one ended by a
    // signal, while a plain exit with 3 gives 3.
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(kPatienceMs)) {
        process.kill();
        process.waitForFinished();
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void launch(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(kPatienceMs))
        throw std::runtime_error(
            QString("Cannot start %1: %2").arg(program, process.errorString()).toStdString());
}

} // namespace

void Outcome::require() const
{
    if (exitCode != 0)
        throw std::runtime_error(QString("Exit code %1: %2").arg(exitCode).arg(output).toStdString());
}

QString serverProgram()
{
    return ORVALT_SERVER_PROGRAM;
}

Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input,
                   const std::function<void()>& inChild)
{
    QProcess process;
    process.setChildProcessModifier(inChild);
    launch(process, program, arguments);
    process.write(input);
    // Ends the program's input once everything is written; a program that reads to the end would
    // otherwise wait.
    process.closeWriteChannel();
    // Braces evaluate from left to right, so the output is read after the program has ended and is
    // complete.
    return {exitCodeOf(process), process.readAll()};
}

void waitUntil(const char* what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(kPatienceMs); !condition();) {
        if (deadline.hasExpired())
            throw std::runtime_error(std::string("Waited in vain for ") + what);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QByteArray contentsOf(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read " + file.toStdString());
    return source.readAll();
}

Daemon::Daemon(QString logFile, int farewell)
    : m_logFile(std::move(logFile))
    , m_farewell(farewell)
{
}

Daemon::~Daemon()
{
    // The pid is 0 when nothing runs, and kill(0, ...) would signal the test's own process group.
    if (pid() != 0)
        kill(pid(), m_farewell);
    exitCodeOf(m_process);
}

void Daemon::start(const QString& program, const QStringList& arguments, const QString& readyText,
                   const std::function<void()>& inChild)
{
    // A pipe would fill up: nobody runs an event loop to drain it.
    m_process.setStandardOutputFile(m_logFile);
    m_process.setChildProcessModifier([inChild, farewell = m_farewell] {
        if (inChild)
            inChild();
        // Last, because a change of user clears it.
        prctl(PR_SET_PDEATHSIG, farewell);
    });
    launch(m_process, program, arguments);
    waitUntil("a server to start", [&] {
        // Waits up to 1 ms and notices an early end, which is reported with the log instead of
        // after the full kPatienceMs. The exception passes straight through waitUntil().
        if (m_process.waitForFinished(1))
            throw std::runtime_error(QString("%1 ended: %2").arg(program, log()).toStdString());
        return log().contains(readyText);
    });
}

Outcome Daemon::stop(int signal)
{
    if (pid() != 0)
        kill(pid(), signal);
    return {exitCodeOf(m_process), log()};
}

} // namespace orvalt::test
