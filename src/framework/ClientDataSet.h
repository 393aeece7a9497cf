#pragma once

#include "framework/Connection.h"
#include "platform/db/DataSet.h"

#include <QPointer>

namespace orvalt {

/// A dataset that a provider of the application server fills and takes posts from: one request for
/// each opening and one for each post.
class SClientDataSet : public DataSet {
    Q_OBJECT

public:
    struct IndexDef {
        QString name;
        QString fields;
        bool primary = false;
        bool unique = false;
    };

    SClientDataSet(const QString& name, QString providerName, QObject* parent);

    void setRemoteServer(SDCOMConnection* connection) { m_remoteServer = connection; }

    /// Adds the parameter if the dataset does not have it yet.
    void setParam(QStringView name, QVariant value);

    QString ProviderName;
    QString CommandText; ///< Empty for a provider that has a statement of its own.
    QList<protocol::Param> Params;
    QString SMainTable; ///< Where posts go.

    // Descriptive only: they change no request, and the server enforces the keys.
    QStringList SQL;
    QList<IndexDef> IndexDefs;
    bool SAuditFields = false;
    int Company = 0;

protected:
    Rows fetch() override;
    void store(const QVariantMap& original, const QVariantMap& values) override;

private:
    protocol::AppServer& server() const;

    QPointer<SDCOMConnection> m_remoteServer;
};

} // namespace orvalt
