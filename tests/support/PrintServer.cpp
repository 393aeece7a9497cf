/*
 * Runs a cupsd of its own in a temporary folder that holds its configuration, spool, logs and
 * socket. The constructor writes the configuration, starts the daemon and waits for the socket
 * before it points CUPS_SERVER there. Jobs are then read back from the files that the daemon
 * leaves behind.
 */
#include "support/PrintServer.h"

#include "support/Reports.h"

#include <QRegularExpression>
#include <QTest>

namespace orvalt::test {
namespace {

// PreserveJobFiles keeps printed documents in the spool for document(), and the full access log
// gives jobs() its lines.
constexpr QStringView kServer = uR"(Listen %1/socket
Browsing No
PreserveJobFiles Yes
AccessLogLevel all
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)";

constexpr QStringView kFiles = uR"(FileDevice Yes
ServerRoot %1
StateDir %1
CacheDir %1/cache
RequestRoot %1/spool
TempDir %1/spool
AccessLog %1/access.log
ErrorLog %1/error.log
PageLog %1/page.log
Printcap %1/printcap
)";

constexpr QStringView kQueue = uR"(<%1 %2>
DeviceURI file:///dev/null
State %3
Accepting %4
</%1>
)";

} // namespace

PrintServer::PrintServer(const QList<Queue>& queues)
{
    QString printers;
    // The text is empty only for the first queue, which thus becomes the default.
    for (const Queue& queue : queues)
        printers += kQueue.arg(printers.isEmpty() ? u"DefaultPrinter" : u"Printer", queue.name,
                               queue.stopped ? u"Stopped" : u"Idle", queue.rejecting ? u"No" : u"Yes");
    QDir(m_root.path()).mkdir("spool");
    writeFile(m_root.filePath("printers.conf"), printers.toUtf8());
    writeFile(m_root.filePath("cupsd.conf"), kServer.arg(m_root.path()).toUtf8());
    writeFile(m_root.filePath("files.conf"), kFiles.arg(m_root.path()).toUtf8());

    m_server.start("/usr/sbin/cupsd",
                   {"-f", "-c", m_root.filePath("cupsd.conf"), "-s", m_root.filePath("files.conf")});
    // The socket file is the sign that the daemon is up; without it after ten seconds, its error
    // output is thrown.
    if (!QTest::qWaitFor([this] { return QFile::exists(m_root.filePath("socket")); }, 10'000))
        throw std::runtime_error("cupsd did not start: " + m_server.readAllStandardError().toStdString());
    qputenv("CUPS_SERVER", m_root.filePath("socket").toUtf8());
}

PrintServer::~PrintServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QString PrintServer::document(int job) const
{
    // Job 7 is spool/d00007-001, the first document of that job.
    return m_root.filePath(QString::asprintf("spool/d%05d-001", job));
}

QStringList PrintServer::jobs() const
{
    static const QRegularExpression taken(R"(/printers/(\S+) .* Create-Job successful-ok)");
    QStringList queues;
    for (const auto& match : taken.globalMatch(QString::fromUtf8(readFile(m_root.filePath("access.log")))))
        queues << match.captured(1);
    return queues;
}

} // namespace orvalt::test
