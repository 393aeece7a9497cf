/*
 * Turns a template and the data of the moment into finished pages. A run first fills the data band
 * once for each record, then has the filled bands paginated, and then fills the header and footer
 * anew for each page. Boxes stay relative to their band until place() moves them to their spot on
 * the sheet. The record being filled and the page number are state that the text and picture
 * lookups read, so this order must hold.
 */
#include "platform/report/Preparation.h"

#include "platform/Text.h"
#include "platform/report/Expression.h"
#include "platform/report/Pagination.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"

#include <QDateTime>
#include <QPainter>

#include <optional>

namespace orvalt::report {
namespace {

// Millimetres by which a box may pass the right margin, since adding an origin to a width can
// leave a tiny floating-point excess.
constexpr qreal kRounding = 0.01;

// Flattens a picture to a format without transparency. The fill must come first, because a new
// QImage holds undefined pixels that would show through the clear parts.
QImage onWhite(const QImage& image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return opaque;
}

/// Gives a text the blank space beside it, or below it if it stretches, so that a long one prints whole.
void claimBlankSpace(Item& item, const QList<Item>& neighbours, const QSizeF& band)
{
    // The designed box stays at hand here while item.box grows.
    const QRectF box = item.box;
    qreal right = band.width();
    qreal bottom = band.height();
    for (const Item& neighbour : neighbours) {
        const QRectF& other = neighbour.box;
        // Only what begins further right and shares some height sets a limit. In a band 190 wide,
        // a text from 10 to 40 with a neighbour at 60 grows to 60, and without one to 190. The
        // item is itself among the neighbours, but the strict comparison skips it.
        if (other.left() > box.left() && other.top() < box.bottom() && other.bottom() > box.top())
            right = std::min(right, other.left());
        if (other.top() > box.top() && other.left() < box.right() && other.right() > box.left())
            bottom = std::min(bottom, other.top());
    }
    // The maximum keeps a text from shrinking when a neighbour already overlaps it. A framed or
    // filled text does not widen, as its frame or background is drawn from the same box.
    if (item.style.stretched)
        item.box.setBottom(std::max(box.bottom(), bottom));
    else if (!item.style.framed && !item.style.filled)
        item.box.setRight(std::max(box.right(), right));
}

/// One run of a report.
class Preparation {
public:
    Preparation(const Report& report, const PageLayout& layout)
        : m_report(report)
        , m_template(report.reportTemplate())
        , m_layout(layout)
    {
    }

    PreparedPages run()
    {
        // What the header and footer leave for rows. A printable area from 10 to 287 with a header
        // of 20 and a footer of 10 gives a body from 30 to 277, and the footer begins at its lower
        // edge. The heights are the template's, so a band that the hook hides still keeps its
        // room.
        const QRectF body =
            m_layout.printable().adjusted(0, m_template.header.height, 0, -m_template.footer.height);

        PreparedPages prepared{.title = m_template.title, .paper = m_layout.paper};
        // All rows are filled before the first page begins, and the number rises before the header
        // is filled, so that Page# counts from 1.
        for (const Page& rows : paginate(fillDataBands(), body.height())) {
            ++m_pageNumber;
            Page& page = prepared.pages.emplace_back();
            place(page, fill(m_template.header).items, m_layout.printable().topLeft());
            place(page, rows, body.topLeft());
            place(page, fill(m_template.footer).items, body.bottomLeft());
        }
        return prepared;
    }

private:
    QList<FilledBand> fillDataBands()
    {
        QList<FilledBand> bands;
        const qsizetype count = m_report.dataSet(m_template.dataSet).open().recordCount();
        for (qsizetype record = 0; record < count; ++record) {
            m_record = record;
            bands << fill(m_template.data);
        }
        // From here on, headers and footers read each dataset's own current record, and Page# has
        // a value.
        m_record.reset();
        return bands;
    }

    void place(Page& page, const QList<Item>& items, QPointF origin) const
    {
        for (const Item& item : items) {
            // The page gets a copy of the item, whose box then becomes relative to the sheet.
            const QRectF box = page.emplace_back(item).box = item.box.translated(origin);
            // A template may begin an object a little inside the left margin.
            if (box.left() < 0)
                throw Exception(QStringLiteral(
                    "El informe se sale de la hoja por la izquierda. Aumente el margen izquierdo."));
            // The right side is held to the margin, whereas the left may reach the edge of the
            // sheet.
            if (box.right() > m_layout.printable().right() + kRounding)
                throw Exception(QStringLiteral(
                    "El informe no cabe a lo ancho con ese papel y esos márgenes. Ajuste los márgenes o elija un papel más ancho."));
        }
    }

    // The hook gets a copy of the band, so that what it changes lasts for this printing alone.
    FilledBand fill(Band band) const
    {
        // A hidden band takes no height, and its objects are not announced at all.
        if (!announce(band))
            return {};

        QList<Item> pictures;
        for (Picture& picture : band.pictures) {
            if (!announce(picture))
                continue;
            // A picture without a readable image must not become an item, because drawPage() takes
            // an item with a null image for a text.
            if (const QImage image = imageOf(picture); !image.isNull())
                pictures << Item{.box = picture.box, .image = onWhite(image)};
        }
        QList<Item> texts;
        for (Memo& memo : band.memos) {
            if (announce(memo))
                texts << Item{.box = memo.box, .text = textOf(memo), .style = memo.style};
        }

        // Taken before any text grows, so that the result does not depend on the order of the
        // texts. Hidden objects and missing pictures are not in it, so a text may spread over
        // their place.
        const QList<Item> designed = pictures + texts;
        for (Item& text : texts)
            claimBlankSpace(text, designed, {m_layout.printable().width(), band.height});
        // Pictures go first because items are drawn in this order, which leaves the texts on top.
        return {band.height, pictures + texts};
    }

    /// Returns whether the object is to be printed.
    bool announce(ReportObject& object) const
    {
        m_report.onBeforePrint(object);
        return object.visible;
    }

    QImage imageOf(const Picture& picture) const
    {
        const Field& field = m_report.dataSet(picture.dataSet).field(picture.dataField);
        return QImage::fromData(field.valueAt(recordOf(picture.dataSet)).toByteArray());
    }

    // A data field takes precedence over the memo's own text. An expression without a dataset is a
    // variable.
    QString textOf(const Memo& memo) const
    {
        if (!memo.dataField.isEmpty())
            return fieldText(memo.dataSet, memo.dataField);
        return expand(memo.text, [this](const Expression& expression) {
            return expression.dataSet.isEmpty() ? variableText(expression.name)
                                                : fieldText(expression.dataSet, expression.name);
        });
    }

    QString fieldText(const QString& dataSet, const QString& name) const
    {
        return m_report.dataSet(dataSet).field(name).textAt(recordOf(dataSet));
    }

    // Only the data band's own dataset is walked, and by index, without moving its position. While
    // the third record is filled this gives 2 for that dataset, but the current index for another
    // one.
    qsizetype recordOf(const QString& dataSet) const
    {
        const bool walked = m_record && sameName(dataSet, m_template.dataSet);
        return walked ? *m_record : m_report.dataSet(dataSet).open().recordIndex();
    }

    QString variableText(const QString& name) const
    {
        // The data band is filled before it is known which page it falls on.
        if (sameName(name, u"Page#") && !m_record)
            return QString::number(m_pageNumber);
        if (sameName(name, u"Date"))
            return m_started.toString(u"dd/MM/yyyy");
        if (sameName(name, u"Time"))
            return m_started.toString(u"HH:mm:ss");
        // Page# in the data band gets this far too, and throws unless the template declares a
        // variable of that name.
        if (!m_template.variables.contains(name, Qt::CaseInsensitive))
            throw Exception(QStringLiteral("El informe no conoce la variable «%1».").arg(name));

        // Prints as empty text if no handler sets it.
        QVariant value;
        m_report.onGetValue(name, value);
        return value.toString();
    }

    const Report& m_report;
    const Template& m_template;
    PageLayout m_layout;
    // Read once for the run, so that every page shows the same date and time.
    QDateTime m_started = QDateTime::currentDateTime();
    std::optional<qsizetype> m_record; ///< The row that the data band is being filled with.
    int m_pageNumber = 0;
};

} // namespace

PreparedPages preparePages(const Report& report, const PageLayout& layout)
{
    return Preparation(report, layout).run();
}

} // namespace orvalt::report
