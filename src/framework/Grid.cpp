#include "framework/Grid.h"

#include "platform/ui/Messages.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace orvalt {
namespace {

constexpr int kNumberWidth = 64;
constexpr int kTextWidth = 240;
constexpr int kTitlePadding = 16;

} // namespace

TOrvaltDBgrid::TOrvaltDBgrid(DataSource* source, QWidget* parent)
    : QTableView(parent)
    , m_source(source)
    , m_model(new DataSetModel(source, this))
{
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(20);

    connect(source, &DataSource::dataChanged, this, &TOrvaltDBgrid::followRecord);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { fitColumns(0, columnCount() - 1); });
    connect(m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation header, int first, int last) {
                if (header == Qt::Horizontal)
                    fitColumns(first, last);
            });
}

QString TOrvaltDBgrid::titleOf(int column) const
{
    return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void TOrvaltDBgrid::setRowColours(const QColor& ColorFilaA, const QColor& ColorFilaB)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ColorFilaA);
    colours.setColor(QPalette::AlternateBase, ColorFilaB);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

// Widths come from the title and the type, never from the rows, of which there may be thousands. A
// width that the clerk has dragged lasts as long as the title does.
void TOrvaltDBgrid::fitColumns(int first, int last)
{
    m_fittedTitles.resize(columnCount());
    for (int column = first; column <= last; ++column) {
        const Field* field = fieldOf(column);
        if (!field || std::exchange(m_fittedTitles[column], field->displayLabel()) == field->displayLabel())
            continue;
        const int title = horizontalHeader()->fontMetrics().horizontalAdvance(field->displayLabel());
        setColumnWidth(column,
                       std::max(title + kTitlePadding, field->isNumeric() ? kNumberWidth : kTextWidth));
    }
}

void TOrvaltDBgrid::followRecord()
{
    const DataSet* dataSet = m_source->dataSet();
    if (!dataSet || dataSet->isEmpty() || currentIndex().row() == dataSet->recordIndex())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : std::max(0, columnAt(0));
    setCurrentIndex(m_model->index(dataSet->recordIndex(), column));
}

void TOrvaltDBgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !guarded([&] { m_source->dataSet()->moveTo(current.row()); }))
        followRecord();
}

// The highlight is always on the current record: no click takes it away.
QItemSelectionModel::SelectionFlags TOrvaltDBgrid::selectionCommand(const QModelIndex& index,
                                                                    const QEvent*) const
{
    using Selection = QItemSelectionModel;
    if (!index.isValid())
        return Selection::NoUpdate;
    return Selection::ClearAndSelect |
           (selectionBehavior() == SelectRows ? Selection::Rows : Selection::NoUpdate);
}

void TOrvaltDBgrid::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers().testFlag(Qt::ControlModifier))
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab); // NOLINT(bugprone-parent-virtual-call)
    else
        QTableView::keyPressEvent(event);
}

// Tab walks the cells but does not wrap around, so that the keyboard can leave the grid.
QModelIndex TOrvaltDBgrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    const bool wraps =
        (action == MoveNext && next < currentIndex()) || (action == MovePrevious && currentIndex() < next);
    return wraps ? currentIndex() : next;
}

} // namespace orvalt
