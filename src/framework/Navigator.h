#pragma once

#include "platform/db/DataSource.h"
#include "platform/ui/Icons.h"

#include <QToolBar>

namespace orvalt {

/// The buttons that move through a dataset and, if asked for, edit it. Each is enabled only while it
/// applies. There is no delete.
class TZNavegador : public QToolBar {
    Q_OBJECT

public:
    /// Starts with the buttons first, prior, next and last.
    TZNavegador(DataSource* source, QWidget* parent);

    /// Adds insert, edit, post, cancel and refresh, and returns them in that order.
    QList<QAction*> addEditCommands();

    /// Allows an insert only into an empty dataset.
    void setSingleRecord(bool single);

    /// How to read the rows again is the owner's business.
    Event<> onRefresh;

private:
    struct Command {
        QAction* action;
        std::function<bool(const DataSet&)> applies;
    };

    QAction* addCommand(const QString& name, Glyph glyph, const QKeySequence& shortcut,
                        std::function<bool(const DataSet&)> applies, std::function<void(DataSet&)> run);
    void updateCommands();

    DataSource* m_source;
    QList<Command> m_commands;
    bool m_singleRecord = false;
};

} // namespace orvalt
