/*
 * Distributes bands over pages in two steps: blocksOf gathers the items of a band that may not be
 * parted, and paginate puts each block on the last page or on a new one. Items keep the band's
 * coordinates until they are placed, when bandTop shifts them to the page's.
 */
#include "platform/report/Pagination.h"

#include "platform/Exception.h"

#include <algorithm>

namespace orvalt::report {
namespace {

constexpr qreal kTolerance = 0.001; ///< Sums of tenths of a millimetre are not exact.

/// Items that must share a page.
struct Block {
    qreal top = 0;
    qreal bottom = 0;
    QList<Item> items;
};

QList<Block> blocksOf(FilledBand band)
{
    std::ranges::stable_sort(band.items, {}, [](const Item& item) { return item.box.top(); });

    QList<Block> blocks;
    for (const Item& item : std::as_const(band.items)) {
        // After a block that reaches down to 5, an item at 4 overlaps it and joins, while one at 5
        // begins a new block unless a heading came last.
        const bool joinsLast = !blocks.isEmpty() && (item.box.top() < blocks.last().bottom - kTolerance ||
                                                     blocks.last().items.last().style.heading);
        if (!joinsLast)
            blocks << Block{.top = item.box.top()};
        blocks.last().bottom = std::max(blocks.last().bottom, item.box.bottom());
        blocks.last().items << item;
    }
    return blocks;
}

} // namespace

QList<Page> paginate(const QList<FilledBand>& bands, qreal room)
{
    QList<Page> pages(1);
    qreal bandTop = 0; // On the last page; negative for a band that began on an earlier one.
    for (const FilledBand& band : bands) {
        for (const Block& block : blocksOf(band)) {
            if (block.bottom - block.top > room + kTolerance)
                throw Exception(
                    QStringLiteral("El informe no cabe a lo alto con ese papel y esos márgenes."));
            if (bandTop + block.bottom > room + kTolerance) {
                if (!pages.last().isEmpty())
                    pages.emplace_back();
                // Brings the block to the top of the page: for one from 30 to 40 bandTop becomes
                // -30, so it lands at 0 and the band's next block, at 40, lands at 10.
                bandTop = -block.top;
            }
            for (const Item& item : block.items)
                pages.last().emplace_back(item).box.translate(0, bandTop);
        }
        bandTop += band.height;
    }
    return pages;
}

} // namespace orvalt::report
