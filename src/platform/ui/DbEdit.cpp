#include "platform/ui/DbEdit.h"

#include "platform/ui/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace orvalt {
namespace {

/// Swallows the clerk's input to the whole program while it lives.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->isInputEvent() || event->type() == QEvent::Shortcut ||
               event->type() == QEvent::InputMethod;
    }
};

} // namespace

DbEdit::DbEdit(DataSource* source, QString dataField, Access access, QWidget* parent)
    : QLineEdit(parent)
    , m_source(source)
    , m_dataField(std::move(dataField))
    , m_access(access)
{
    if (access == Access::ReadOnly) {
        setFocusPolicy(Qt::ClickFocus);
        QPalette shaded = palette();
        shaded.setColor(QPalette::Base, shaded.color(QPalette::Window));
        setPalette(shaded);
    }
    connect(source, &DataSource::rowsReplaced, this, &DbEdit::bindField);
    connect(source, &DataSource::dataChanged, this, &DbEdit::follow);
    connect(this, &QLineEdit::textEdited, this, guardedSlot([this] { beginTyping(); }));
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { commitOnLeaving(now); });
    bindField();
    showValue();
}

DbEdit::~DbEdit()
{
    // QWidget's destructor gives up the focus before QObject's would end the connection.
    qApp->disconnect(this);
    if (isTyping())
        m_source->setTypingIn(nullptr);
}

void DbEdit::bindField()
{
    const DataSet* dataSet = m_source->dataSet();
    if (!m_field || m_field->parent() != dataSet)
        m_field = dataSet ? dataSet->findField(m_dataField) : nullptr;
}

void DbEdit::follow(const Field* changed)
{
    // Typed text outlives everything but the end of the edit and a write to this very field.
    if (isTyping() && m_field && changed != m_field && m_source->dataSet()->isEditing())
        return;
    showValue();
}

void DbEdit::showValue()
{
    if (isTyping())
        m_source->setTypingIn(nullptr);

    const bool readOnly = m_access == Access::ReadOnly || !m_field || !m_source->canEdit();
    if (readOnly != isReadOnly())
        setReadOnly(readOnly);

    const QString value = m_field ? m_field->text() : QString();
    if (value == text())
        return;
    setText(value);
    if (window()->focusWidget() == this && !readOnly)
        selectAll();
    else
        setCursorPosition(0);
}

bool DbEdit::isTyping() const
{
    return m_source && m_source->isTypingIn(this);
}

void DbEdit::beginTyping()
{
    if (isTyping())
        return;
    auto undo = qScopeGuard([this] { showValue(); });

    // Text can be dropped here while another edit is being typed in, whose commit refreshes this one.
    const QString typed = text();
    m_source->commitTypedText();
    m_source->setTypingIn(this);
    if (text() != typed)
        setText(typed);

    m_source->dataSet()->edit();
    undo.dismiss();
}

void DbEdit::store()
{
    try {
        m_field->setText(text());
    } catch (const Exception&) {
        showValue();
        throw;
    }
}

void DbEdit::commit()
{
    auto refused = qScopeGuard([this] { reclaimFocus(); });
    store();
    refused.dismiss();
}

void DbEdit::reclaimFocus()
{
    QWidgetList ancestors;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        ancestors.prepend(ancestor);

    // Outermost first: turning to a page may itself choose among that page's sub-pages.
    for (QWidget* ancestor : std::as_const(ancestors)) {
        auto* pages = qobject_cast<QTabWidget*>(ancestor);
        for (int page = 0; pages && page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(this))
                pages->setCurrentIndex(page);
        }
    }
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void DbEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // As after a Tab: on a page just turned to, digits must replace the value, not go in front of it.
    if (event->reason() == Qt::OtherFocusReason && !isReadOnly())
        selectAll();
}

void DbEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isTyping() && enter) {
        guarded([this] { commit(); });
        selectAll();
    } else if (isTyping() && event->key() == Qt::Key_Escape) {
        showValue();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void DbEdit::commitOnLeaving(const QWidget* focused)
{
    // The clerk who turns to a menu or to another window has not left yet.
    if (!isTyping() || !focused || focused == this || focused->window() != window() ||
        qobject_cast<const QMenuBar*>(focused))
        return;

    try {
        store();
    } catch (const std::exception&) {
        // Qt is in the middle of moving the focus, so the message has to wait; and neither the click that
        // took the focus away nor the keys typed ahead may go on to do what they were meant for.
        m_source->deferRefusal(
            [this, hold = std::make_shared<InputHold>(), failure = std::current_exception()] {
                reclaimFocus();
                std::rethrow_exception(failure);
            });
        QMetaObject::invokeMethod(this, guardedSlot([this] { m_source->raiseDeferredRefusal(); }),
                                  Qt::QueuedConnection);
    }
}

} // namespace orvalt
