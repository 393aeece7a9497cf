/*
 * Searches the pages afresh on each change of the typed text and keeps the matches in page order.
 * Texts are compared in a folded form, without case and accents, and the current match is turned
 * into boxes that the view marks. Matches point into the bar's own list of pages, so they must be
 * dropped before that list is replaced.
 */
#include "platform/report/preview/FindBar.h"

#include "platform/report/TextBlock.h"
#include "platform/report/preview/Commands.h"
#include "platform/report/preview/PageView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace orvalt::report {
namespace {

// One character for each, so that a position in the result is a position in the text.
QString folded(QString text)
{
    // «É» decomposes into «E» and its accent; the first is kept and folded to «e».
    for (QChar& c : text)
        c = (c.decompositionTag() == QChar::Canonical ? c.decomposition().front() : c).toCaseFolded();
    return text;
}

} // namespace

FindBar::FindBar(PageView& view, QWidget* parent)
    : QToolBar(parent)
    , m_view(view)
    , m_text(new QLineEdit)
    , m_result(new QLabel)
{
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setMaximumWidth(280);
    m_result->setObjectName(QStringLiteral("findResult"));
    m_result->setContentsMargins(6, 0, 6, 0);
    auto* caption = new QLabel(QStringLiteral("&Buscar:"));
    caption->setContentsMargins(6, 0, 6, 0);
    caption->setBuddy(m_text);

    setIconSize({16, 16});
    addCommand(*this, {"endFind", "Cerrar la búsqueda", Glyph::Cancel, Qt::Key_Escape}, [this] { end(); });
    addWidget(caption);
    addWidget(m_text);
    addCommand(*this, {"findPrior", "Buscar el anterior", Glyph::Prior, Qt::SHIFT | Qt::Key_F3},
               [this] { step(-1); });
    addCommand(*this, {"findNext", "Buscar el siguiente", Glyph::Next, Qt::Key_F3}, [this] { step(1); });
    addWidget(m_result);

    connect(m_text, &QLineEdit::textChanged, this, &FindBar::search);
}

void FindBar::setPages(const QList<Page>& pages)
{
    end();
    m_pages = pages;
}

void FindBar::begin()
{
    show();
    m_text->selectAll();
    m_text->setFocus();
    // The text may be the same as before, in which case textChanged stays silent, and end() has
    // dropped the matches.
    search();
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit lets Enter through to the bar. Taken here, it does not go on to the dialog and
    // press a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        step(event->modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1);
    else
        QToolBar::keyPressEvent(event);
}

void FindBar::search()
{
    m_matches.clear();
    m_current = 0;
    const QString wanted = folded(m_text->text());
    for (int page = 1; page <= m_pages.size() && !wanted.isEmpty(); ++page) {
        for (const Item& item : m_pages.at(page - 1)) {
            const QString text = folded(item.text);
            // Goes on after the whole match: «aa» is found in «aaaa» at 0 and 2, not at 1.
            for (qsizetype at = text.indexOf(wanted); at >= 0; at = text.indexOf(wanted, at + wanted.size()))
                m_matches << Match{page, &item, at};
        }
    }
    step(0);
}

void FindBar::step(int by)
{
    if (m_matches.isEmpty()) {
        m_view.clearHighlight();
        m_result->setText(m_text->text().isEmpty() ? QString() : QStringLiteral("No se encontró el texto."));
        return;
    }
    // Adding the size keeps the remainder from being negative: one back from the first of 3 gives
    // (0 - 1 + 3) % 3 = 2, the last.
    m_current = (m_current + by + m_matches.size()) % m_matches.size();
    const Match& match = m_matches.at(m_current);
    // The typed length serves for the item's text too, because folding keeps the number of
    // characters.
    m_view.highlight(match.page, TextBlock(*match.item).boxesOf(match.start, m_text->text().size()));
    m_result->setText(QStringLiteral("%1 de %2").arg(m_current + 1).arg(m_matches.size()));
}

void FindBar::end()
{
    m_matches.clear();
    m_view.clearHighlight();
    m_view.setFocus();
    hide();
}

} // namespace orvalt::report
