#pragma once

#include <QProcess>

#include <functional>

namespace orvalt::test {

/// Long enough for a loaded machine under the sanitizers; only a failure ever waits it out.
inline constexpr int kPatienceMs = 60'000;

struct Outcome {
    int exitCode = 0; ///< -1 if a signal ended the program.
    QString output;   ///< Standard output and standard error.

    /// Throws, with the output, unless the program succeeded.
    void require() const;
};

/// The path of the orvalt-server of this build.
QString serverProgram();

/// Runs a program to its end. `inChild` runs between fork and exec.
Outcome runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                   const std::function<void()>& inChild = {});

/// Returns once the condition holds. Throws, naming what was awaited, if it does not within kPatienceMs.
void waitUntil(const char* what, const std::function<bool()>& condition);

/// Throws if the file cannot be read.
QByteArray contentsOf(const QString& file);

/// A program that runs in the background. It does not outlive the thread that started it, even in a crash.
class Daemon {
public:
    /// `farewell` is the signal that ends it, and whatever it has started, at once.
    Daemon(QString logFile, int farewell);
    ~Daemon();
    Q_DISABLE_COPY_MOVE(Daemon)

    /// Returns when the program has written `readyText`; throws, with its log, if it ends before.
    void start(const QString& program, const QStringList& arguments, const QString& readyText,
               const std::function<void()>& inChild = {});

    /// Sends the signal and waits for the end.
    Outcome stop(int signal);

    qint64 pid() const { return m_process.processId(); }

    /// What it has written since its last start.
    QString log() const { return contentsOf(m_logFile); }

private:
    QString m_logFile;
    int m_farewell;
    QProcess m_process;
};

} // namespace orvalt::test
