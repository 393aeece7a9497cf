/*
 * Finds and adds the objects of a band, which holds memos and pictures by value in two separate
 * vectors.
 */
#include "platform/report/Template.h"

#include "platform/Text.h"

#include <algorithm>

namespace orvalt::report {
namespace {

template <typename T>
ReportObject* findIn(std::vector<T>& views, QStringView name)
{
    const auto found = std::ranges::find_if(views, [name](const T& v) { return sameName(v.name, name); });
    return found == views.end() ? nullptr : &*found;
}

template <typename T>
T& addTo(std::vector<T>& views, const QString& name, const QRectF& box)
{
    // Growing the vector may move its elements, which ends the validity of earlier references and
    // of pointers from findObject().
    T& view = views.emplace_back();
    view.name = name;
    view.box = box;
    return view;
}

} // namespace

ReportObject* Band::findObject(QStringView objectName)
{
    // Memos come first, so a picture that shares a memo's name is not found.
    ReportObject* memo = findIn(memos, objectName);
    return memo ? memo : findIn(pictures, objectName);
}

Memo& Band::addMemo(const QString& memoName, const QRectF& box, const Style& style, const QString& text)
{
    Memo& memo = addTo(memos, memoName, box);
    memo.style = style;
    memo.text = text;
    return memo;
}

Picture& Band::addPicture(const QString& pictureName, const QRectF& box)
{
    return addTo(pictures, pictureName, box);
}

} // namespace orvalt::report
