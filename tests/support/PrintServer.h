#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace orvalt::test {

/// A CUPS server of the test's own, so that no test reaches the machine's printers. CUPS reads its
/// server's address once, so there can be one in a process, made before anything asks for a printer.
class PrintServer {
public:
    struct Queue {
        QString name;
        bool stopped = false;
        bool rejecting = false;
    };

    /// The first queue is the default one.
    explicit PrintServer(const QList<Queue>& queues);
    ~PrintServer();

    /// The file of a job that the server has taken, counted from 1.
    QString document(int job) const;
    /// The queue of each job so far.
    QStringList jobs() const;

private:
    QTemporaryDir m_root;
    QProcess m_server;
};

} // namespace orvalt::test
