/*
 * Builds a tool bar whose buttons act on the dataset behind a DataSource. Each command joins an
 * action, a test that tells whether it applies and a function that carries it out: addCommand()
 * keeps the first two in m_commands and connects the third to the action. updateCommands() repeats
 * the tests when the source reports a change, when the edit commands are added and when the
 * single-record mode is switched.
 */
#include "framework/Navigator.h"

#include "platform/ui/Components.h"
#include "platform/ui/Messages.h"

namespace orvalt {
namespace {

bool canGoBack(const DataSet& rows)
{
    return !rows.isEditing() && rows.recordIndex() > 0;
}

bool canGoOn(const DataSet& rows)
{
    // On the last of three rows the index is 2, and 2 + 1 < 3 fails, so there is nothing to go on
    // to. An empty dataset fails the test too, since its count is 0.
    return !rows.isEditing() && rows.recordIndex() + 1 < rows.recordCount();
}

} // namespace

TZNavegador::TZNavegador(DataSource* source, QWidget* parent)
    : QToolBar(parent)
    , m_source(source)
{
    setMovable(false);
    setIconSize({16, 16});
    addCommand("Primero", Glyph::First, {}, canGoBack, [](DataSet& rows) { rows.moveTo(0); });
    addCommand("Anterior", Glyph::Prior, {}, canGoBack,
               [](DataSet& rows) { rows.moveTo(rows.recordIndex() - 1); });
    addCommand("Siguiente", Glyph::Next, {}, canGoOn,
               [](DataSet& rows) { rows.moveTo(rows.recordIndex() + 1); });
    addCommand("Último", Glyph::Last, {}, canGoOn,
               [](DataSet& rows) { rows.moveTo(rows.recordCount() - 1); });
    connect(source, &DataSource::dataChanged, this, &TZNavegador::updateCommands);
    updateCommands();
}

QList<QAction*> TZNavegador::addEditCommands()
{
    const auto canInsert = [this](const DataSet& rows) {
        return m_source->canEdit() && !rows.isEditing() && (rows.isEmpty() || !m_singleRecord);
    };
    const auto canEdit = [this](const DataSet& rows) {
        return m_source->canEdit() && !rows.isEditing() && !rows.isEmpty();
    };
    const auto always = [](const DataSet&) { return true; };
    const auto post = [this](DataSet& rows) {
        // A shortcut does not move the focus out of the control being typed in, so the typed text
        // is committed explicitly before the row is posted.
        m_source->commitTypedText();
        rows.post();
    };
    const auto cancel = [this](DataSet& rows) {
        rows.cancel();
        if (rows.mayBeOutdated())
            onRefresh();
    };

    addSeparator();
    // A braced list is evaluated from left to right, so the buttons stand on the bar in the order
    // of the returned list.
    const QList<QAction*> commands{
        addCommand("Insertar", Glyph::Insert, Qt::CTRL | Qt::Key_N, canInsert, &DataSet::insert),
        addCommand("Editar", Glyph::Edit, Qt::Key_F2, canEdit, &DataSet::edit),
        addCommand("Guardar", Glyph::Save, Qt::CTRL | Qt::Key_S, &DataSet::isEditing, post),
        // Not plain Escape: one press too many on a message would throw the whole edit away.
        addCommand("Cancelar", Glyph::Cancel, Qt::SHIFT | Qt::Key_Escape, &DataSet::isEditing, cancel),
        addCommand("Refrescar", Glyph::Refresh, Qt::Key_F5, always, [this](DataSet&) { onRefresh(); }),
    };
    updateCommands();
    return commands;
}

void TZNavegador::setSingleRecord(bool single)
{
    m_singleRecord = single;
    updateCommands();
}

QAction* TZNavegador::addCommand(const QString& name, Glyph glyph, const QKeySequence& shortcut,
                                 std::function<bool(const DataSet&)> applies,
                                 std::function<void(DataSet&)> run)
{
    auto* action = named<QAction>(name, icon(glyph), name, this);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(name, shortcut.toString(QKeySequence::NativeText)));
    }
    // The dataset is dereferenced unchecked. This relies on updateCommands() having disabled the
    // actions while there is none, because a disabled action does not trigger.
    connect(action, &QAction::triggered, this,
            guardedSlot([this, run = std::move(run)] { run(*m_source->dataSet()); }));
    addAction(action);
    m_commands.append({action, std::move(applies)});
    return action;
}

void TZNavegador::updateCommands()
{
    const DataSet* rows = m_source->dataSet();
    // Without a dataset the test is not even called, so refresh, whose test is true for every
    // dataset, is disabled as well.
    for (const Command& command : std::as_const(m_commands))
        command.action->setEnabled(rows && command.applies(*rows));
}

} // namespace orvalt
