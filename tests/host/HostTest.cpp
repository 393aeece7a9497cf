/*
 * Runs the host program as a separate process in conditions it cannot work with, and opens
 * sessions inside this process to check the first run. complaintOf starts the program, expects it
 * to fail with a single line on standard error, and returns that line, so that a test can look for
 * the file or option at fault. The database tests also check that files are left as they were.
 */
#include "host/Session.h"

#include "support/Expect.h"
#include "support/SampleSession.h"

#include <QFileInfo>
#include <QProcess>
#include <SQLiteCpp/SQLiteCpp.h>

namespace orvalt::test {
namespace {

/// What the host says when it gives up, which must be one line and a failing exit status.
QString complaintOf(const QStringList& arguments, const QString& program = HOST_FILE, bool display = true)
{
    // Starts from the real environment without its display settings; the offscreen platform is
    // then chosen unless the test is about a missing display.
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    if (display)
        environment.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(program, arguments);
    EXPECT_TRUE(host.waitForFinished(120'000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), EXIT_FAILURE);
    const QString complaint = host.readAllStandardError();
    EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
    return complaint;
}

TEST(Host, ADatabaseThatCannotBeUsedGetsOneMessageAndStaysAsItWas)
{
    const SampleSession locked;
    // Keeps an exclusive lock until the end of the test, so the host finds a database that exists
    // but cannot be used.
    SQLite::Database holder(locked.file().toStdString(), SQLite::OPEN_READWRITE);
    holder.exec("pragma locking_mode = exclusive; begin exclusive");

    const QTemporaryDir folder;
    const std::pair<QString, QByteArray> files[] = {{folder.filePath("empty.db"), ""},
                                                    {folder.filePath("corrupt.db"), QByteArray(4096, 'x')}};
    for (const auto& [name, contents] : files) {
        QFile file(name);
        // Unbuffered, so the bytes are in the file before the host opens it, although this object
        // is still open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(contents);
        EXPECT_THAT(complaintOf({"--database", name}), Mentions(name));
        EXPECT_EQ(QFileInfo(name).size(), contents.size());
    }
    for (const QString& name : {locked.file(), folder.filePath("missing.db")})
        EXPECT_THAT(complaintOf({"--database", name}), Mentions(name));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing.db")));
}

TEST(Host, AMissingLibraryOrDisplayOrABadOptionGetsOneMessage)
{
    const QTemporaryDir folder;
    const QString alone = folder.filePath("orvalt-host");
    // The copy stands alone in a new folder, without the library beside it.
    ASSERT_TRUE(QFile::copy(HOST_FILE, alone));
    EXPECT_THAT(complaintOf({}, alone), Mentions("libCNmLirfo.so"));

    EXPECT_THAT(complaintOf({}, HOST_FILE, false), Mentions("pantalla"));
    EXPECT_THAT(complaintOf({"--database", ""}), Mentions("--database"));
    EXPECT_THAT(complaintOf({"--company", "uno"}), Mentions("--company"));
    EXPECT_THAT(complaintOf({"--empresa"}), Mentions("No existe la opción «empresa»"));
}

TEST(Host, TheFirstRunCreatesAPrivateSampleDatabaseAndLaterRunsLeaveItAlone)
{
    const QTemporaryDir folder;
    // Neither "new" nor "share" exists yet, so the session has to create the folders.
    qputenv("XDG_DATA_HOME", folder.filePath("new/share").toLocal8Bit());
    const host::Session first = host::openSession({});
    EXPECT_FALSE(first.user.isEmpty());
    EXPECT_TRUE(first.server.startsWith(folder.path()));
    EXPECT_FALSE(QFile::permissions(first.server) & (QFile::ReadGroup | QFile::ReadOther));

    SQLite::Database database(first.server.toStdString(), SQLite::OPEN_READWRITE);
    // Deleting more than 0 rows proves that samples were there; the count of 0 after the second
    // openSession proves that they were not loaded again.
    EXPECT_GT(database.exec("delete from nm_lirfo"), 0);
    EXPECT_EQ(host::openSession({}).server, first.server);
    EXPECT_EQ(database.execAndGet("select count(*) from nm_lirfo").getInt(), 0);
}

} // namespace
} // namespace orvalt::test
