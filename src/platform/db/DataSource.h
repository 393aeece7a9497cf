#pragma once

#include "platform/db/DataSet.h"

#include <QPointer>

namespace orvalt {

/// Connects controls to a dataset, which may be named after they are created.
class DataSource : public QObject {
    Q_OBJECT

public:
    /// A control that may hold typed text which its field has not received yet.
    class Editor {
    public:
        virtual void commit() = 0;

    protected:
        ~Editor() = default;
    };

    explicit DataSource(const QString& name, QObject* parent = nullptr);

    DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(DataSet* dataSet);

    /// Whether typing in a control may begin an edit. The owner forbids it where no edit makes sense.
    bool canEdit() const { return m_editable && m_dataSet && m_dataSet->isActive(); }
    void setEditable(bool editable);

    /// Brings in the text being typed, if any. Throws if its field refuses it, or a refusal was deferred.
    void commitTypedText();
    /// Names the editor that holds typed text; none when it has been committed or dropped.
    void setTypingIn(Editor* editor) { m_typingIn = editor; }
    bool isTypingIn(const Editor* editor) const { return m_typingIn == editor; }

    /// Keeps a refusal that cannot be shown yet. `raise` throws it.
    void deferRefusal(std::function<void()> raise) { m_raiseRefusal = std::move(raise); }
    /// Throws that refusal, once. Nothing that posts, prints or leaves the record may come before it.
    void raiseDeferredRefusal();

    Event<Field*> onDataChange;

signals:
    void rowsReplaced();
    void dataChanged(orvalt::Field* field);
    void fieldRelabelled(orvalt::Field* field);

private:
    void forwardChange(Field* field);

    QPointer<DataSet> m_dataSet;
    Editor* m_typingIn = nullptr;
    std::function<void()> m_raiseRefusal;
    bool m_editable = true;
};

} // namespace orvalt
