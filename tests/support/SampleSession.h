#pragma once

#include "protocol/AppServer.h"

#include <QTemporaryDir>

#include <functional>

namespace orvalt::test {

/// A SQLite file with the sample data, and a session on it whose requests can be watched and broken.
/// Companies 1 to 5 are of the countries 1, 2, 5, 6 and 11; company 6 has no record. A test that needs
/// a company of its own takes a code from 900 on.
class SampleSession {
public:
    struct Request {
        QString name; ///< Of the provider or the method; "apply" for a post.
        protocol::Query query;
    };

    SampleSession();

    QString file() const { return m_folder.filePath("sample.db"); }

    /// Runs statements over a connection of its own, as another program would.
    void execute(const QString& sql) const;
    /// Likewise; the first cell of the answer as text, or "NULL".
    QString query(const QString& sql) const;
    /// What the database holds in that column of a company's record.
    QString stored(const QString& column, int company = 1) const;

    /// The names of the requests since the last call.
    QStringList takeRequests();
    /// Makes the server fail once, at the request of that name after `skipped` others of it.
    void failAt(const QString& name, int skipped = 0);
    static constexpr char kFailure[] = "El servidor no responde.";

    QList<Request> requests;
    /// Stands in for the server's method while it is set.
    std::function<void(QVariantList& arguments)> onCall;

private:
    class WatchedServer;
    void note(Request request);

    QTemporaryDir m_folder;
    QString m_failing;
    int m_skipped = 0;
};

} // namespace orvalt::test
