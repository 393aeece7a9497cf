/*
 * Saves prepared pages to a file and reads them back. Saving turns the items into JSON and puts
 * the signature and a checksum before it; loading checks both in that order, then builds the pages
 * and tests whether their measures can be drawn. The two directions must agree on the keys,
 * because a missing key raises no error on reading but gives zero, false or an empty text.
 */
#include "platform/report/PagesFile.h"

#include "platform/Exception.h"
#include "platform/report/AtomicFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace orvalt::report {
namespace {

// Compared byte for byte, line break included, so after a change here the files already saved are
// refused.
constexpr QByteArrayView kSignature = "Orvalt prepared pages 1\n";
constexpr qreal kLongestSide = 5000;
constexpr int kLargestFont = 200;

// Both directions go through this table, so a flag added here is saved and loaded alike.
constexpr std::pair<QStringView, bool Style::*> kStyleFlags[] = {
    {u"bold", &Style::bold},     {u"italic", &Style::italic},       {u"framed", &Style::framed},
    {u"filled", &Style::filled}, {u"stretched", &Style::stretched}, {u"heading", &Style::heading},
};

// One changed digit would still be valid JSON, and would show a wrong figure as if it were right.
QByteArray checksumLine(const QByteArray& json)
{
    return QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex() + '\n';
}

QJsonObject toJson(const Item& item)
{
    // itemFrom reads the box by position, so this order must stay.
    QJsonObject json{{"box", QJsonArray{item.box.x(), item.box.y(), item.box.width(), item.box.height()}},
                     {"text", item.text},
                     {"points", item.style.points}};
    // Only flags that are set are written; a missing key reads as false.
    for (const auto& [key, flag] : kStyleFlags) {
        if (item.style.*flag)
            json.insert(key, true);
    }
    if (!item.image.isNull()) {
        QBuffer png;
        item.image.save(&png, "PNG");
        json.insert(u"image", QString::fromLatin1(png.data().toBase64()));
    }
    return json;
}

Item itemFrom(const QJsonValue& json)
{
    const QJsonValue box = json[u"box"];
    Item item{.box = {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()},
              .text = json[u"text"].toString(),
              .style = {.points = json[u"points"].toInt()}};
    for (const auto& [key, flag] : kStyleFlags)
        item.style.*flag = json[key].toBool();
    // An item saved without an image has no such key; the data is then empty and the image stays
    // null.
    item.image.loadFromData(QByteArray::fromBase64(json[u"image"].toString().toLatin1()), "PNG");
    return item;
}

PreparedPages pagesFrom(const QJsonDocument& json)
{
    PreparedPages prepared{.title = json[u"title"].toString(),
                           .paper = {json[u"width"].toDouble(), json[u"height"].toDouble()}};
    for (const QJsonValue items : json[u"pages"].toArray()) {
        Page& page = prepared.pages.emplace_back();
        for (const QJsonValue item : items.toArray())
            page << itemFrom(item);
    }
    return prepared;
}

// The checksum proves only that the file is as someone wrote it.
bool isDrawable(const PreparedPages& prepared)
{
    // A square from -5000 to 5000 on both axes, so a box may stick out of the paper, even at
    // negative coordinates.
    const QRectF limits(-kLongestSide, -kLongestSide, 2 * kLongestSide, 2 * kLongestSide);
    const auto isSound = [&limits](const Item& item) {
        // A missing or fractional font size has been read as 0, and is refused here.
        return limits.contains(item.box) && item.style.points > 0 && item.style.points <= kLargestFont;
    };
    // At least one page is required, but a page may be without items.
    return prepared.paper.width() >= 1 && prepared.paper.height() >= 1 &&
           limits.contains(QRectF({}, prepared.paper)) && !prepared.pages.isEmpty() &&
           std::ranges::all_of(prepared.pages,
                               [&isSound](const Page& page) { return std::ranges::all_of(page, isSound); });
}

Exception damaged(const QString& path)
{
    return Exception(QStringLiteral("El archivo «%1» está dañado o no es un informe guardado.").arg(path));
}

} // namespace

void savePages(const PreparedPages& prepared, const QString& path)
{
    QJsonArray pages;
    for (const Page& page : prepared.pages) {
        QJsonArray items;
        for (const Item& item : page)
            items.append(toJson(item));
        pages.append(items);
    }
    const QJsonObject document{{"title", prepared.title},
                               {"width", prepared.paper.width()},
                               {"height", prepared.paper.height()},
                               {"pages", pages}};
    // Serialized once, because the checksum must cover the very bytes that are written.
    const QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Compact);
    writeAtomically(path, kSignature.toByteArray() + checksumLine(json) + json);
}

PreparedPages loadPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("No se pudo leer el archivo «%1»: %2").arg(path, file.errorString()));
    if (file.read(kSignature.size()) != kSignature)
        throw damaged(path);

    // readLine keeps the line break, which checksumLine also adds, so the two lines can be
    // compared whole.
    const QByteArray checksum = file.readLine();
    const QByteArray json = file.readAll();
    if (checksum != checksumLine(json))
        throw damaged(path);

    // Text that does not parse gives a null document, and so a paper of no size and no pages,
    // which isDrawable refuses.
    PreparedPages prepared = pagesFrom(QJsonDocument::fromJson(json));
    if (!isDrawable(prepared))
        throw damaged(path);
    return prepared;
}

} // namespace orvalt::report
