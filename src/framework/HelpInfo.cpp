#include "framework/HelpInfo.h"

#include "platform/ui/Components.h"

#include <QApplication>
#include <QKeyEvent>

namespace orvalt {
namespace {

/// A note that goes away at the next click or key, and takes neither from the control it is meant for.
class HelpPopup : public QLabel {
public:
    HelpPopup(const QString& text, QWidget* parent)
        : QLabel(parent, Qt::ToolTip | Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::PlainText);
        setText(text);
        setFrameShape(QFrame::Box);
        setMargin(6);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        constexpr QEvent::Type endings[] = {QEvent::MouseButtonPress, QEvent::ShortcutOverride,
                                            QEvent::KeyPress, QEvent::Wheel, QEvent::WindowDeactivate};
        if (std::ranges::count(endings, event->type()) > 0)
            close();
        return false;
    }
};

} // namespace

TZInfoAyuda::TZInfoAyuda(DataSource* source, QWidget* form)
    : QObject(form)
    , m_source(source)
{
}

void TZInfoAyuda::AsignarEventosMouseDown(const QList<QLabel*>& labels, const QStringList& values)
{
    for (qsizetype position = 0; position < labels.size(); ++position)
        helpOf(labels[position]).entry = values.value(position);
}

void TZInfoAyuda::CrearLlavesInformacion(const QString& keyColumn, const QString& fieldName, QLabel* label)
{
    Help& help = helpOf(label);
    help.keyColumn = keyColumn;
    help.fieldName = fieldName;
}

TZInfoAyuda::Help& TZInfoAyuda::helpOf(QLabel* label)
{
    if (!m_help.contains(label)) {
        label->installEventFilter(this);
        if (label->buddy())
            label->buddy()->installEventFilter(this);
    }
    return m_help[label];
}

bool TZInfoAyuda::eventFilter(QObject* watched, QEvent* event)
{
    const bool pressed = event->type() == QEvent::MouseButtonPress;
    const bool f1 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
    if (!pressed && !f1)
        return false;

    for (auto help = m_help.keyBegin(); help != m_help.keyEnd(); ++help) {
        QLabel* label = *help;
        if (watched == (pressed ? label : label->buddy())) {
            showHelp(*label);
            return true;
        }
    }
    return false;
}

QString TZInfoAyuda::describe(QLabel& label) const
{
    const Help help = m_help[&label];
    QStringList lines{label.text().trimmed()};
    if (!help.entry.isEmpty())
        lines << help.entry;
    if (const Field* field = m_source->dataSet() ? m_source->dataSet()->findField(help.fieldName) : nullptr) {
        const QString value = field->isNull() ? QStringLiteral("(sin valor)") : field->text();
        lines << QStringLiteral("%1 = %2  (campo %3)").arg(help.keyColumn, value, help.fieldName);
    }
    return lines.join(u'\n');
}

void TZInfoAyuda::showHelp(QLabel& label) const
{
    // What the clerk types next belongs to the role that was just pressed.
    QWidget* anchor = label.buddy() ? label.buddy() : &label;
    anchor->setFocus(Qt::ShortcutFocusReason);

    auto* popup = named<HelpPopup>("helpPopup", describe(label), &label);
    popup->move(anchor->mapToGlobal(anchor->rect().bottomRight()));
    popup->show();
}

} // namespace orvalt
